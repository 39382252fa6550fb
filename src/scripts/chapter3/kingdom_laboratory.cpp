// The military kingdom's laboratory, entered from the castle courtyard: the
// entrance hall (701) with its transport pads and the tile where the
// spinning trap drops the party (flag 138 holds while the party has landed
// there), the side room (702), the passage (703), the transport hall (704)
// with its ten one-way pads, whose last pad throws the party into the
// spinning trap (706) and back to the entrance hall, and the hall of the
// armoured corps (705), where the corps' second fights the party on the
// doctor's orders and the corps' captain hands over a fragment that gives a
// job (flags 139 to 143).

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookPad = 1051;

// One leg of a transport pad: where it starts and lands, the pan of the
// view that carries the eye across and its wait, and a turn of the leader
// before the pan on some pads.
struct PadLeg {
  int e, x, y;
  int pan_x, pan_y, step_x, step_y, wait;
  int to_x, to_y;
  std::optional<int> facing = std::nullopt;
  // A walker's turn before the input is locked, on one pad.
  std::optional<std::pair<int, int>> turn_first = std::nullopt;
};

// A transport pad: the leader hidden, the view panned to the landing tile,
// the pan undone in the frame of the warp, and the leader shown there.
void Pad(ScriptWriter& w, const PadLeg& p) {
  w.Event(p.e).At(p.x, p.y).Sprite(LookPad).Trigger(TriggerStep).Passage(2).Commands();
  if (p.turn_first) w.Add(Face(p.turn_first->first, p.turn_first->second));
  w.Add(LockInput());
  w.Add(HideLeaderSprite(true));
  if (p.facing) w.Add(Face(0, *p.facing));
  w.Add(PanView(p.pan_x, p.pan_y, p.step_x, p.step_y));
  w.Add(Wait(p.wait));
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(Warp(w.MapId(), p.to_x, p.to_y, FaceKeep, WarpAtOnce));
  w.Add(HideLeaderSprite(false));
  w.Last(UnlockInput());
}

void Map701(ScriptWriter& w) {
  w.Step(1).At(24, 37);
  w.Add(Warp(696, 42, 8, FaceKeep));
  w.Last(Music(114));
  w.Exit(2, Warp(702, 11, 16, FaceKeep)).At(9, 4);
  w.Exit(3, Warp(703, 5, 10, FaceKeep)).At(19, 4);
  w.ExpectNext(5);
  Pad(w, {10, 24, 29, 208, 176, 2, 2, 110, 11, 18});
  Pad(w, {11, 11, 19, -208, -176, -2, -2, 110, 24, 30});
  // The landing: the party has been thrown here by the spinning trap.
  w.ExpectNext(21);
  w.Step(12).At(42, 19).Passage(2);
  w.Add(LockInput());
  w.Add(SetFlag(flags::kLanded));
  w.Add(Sound(803));
  w.Add(Shake(25, 25));
  w.Speech(1, OpMessage, {"いたたた……。"});
  w.Speech(2, OpMessage, {"なんだか　まえにも◆こんな　ことが◆あった　ような……。"});
  w.Add(UnlockInput());
  w.Last(MemberAsLeader(0));
  w.Event(13).At(42, 19, 1).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2).Condition(1);
  w.Condition(1, IfFlagSet(flags::kLanded));
  w.ExpectNext(31);
  Pad(w, {15, 37, 10, 224, 0, 2, 0, 114, 23, 10});
  w.ExpectNext(39);
  w.Treasure(23, 42, 15, 849, 839, 4);
}

void Map702(ScriptWriter& w) {
  w.Exit(1, Warp(701, 9, 5, FaceKeep)).At(11, 17);
  w.ExpectNext(2);
  w.Treasure(11, 11, 10, 221, 840, 3);
  EventWriter marks = w.Event(6).Sprite(LookPad).Trigger(TriggerStep).Passage(2);
  for (int y = 7; y <= 15; ++y) marks.At(2, y);
  for (int x = 2; x <= 4; ++x) marks.At(x, 15);
  w.ExpectNext(6);
  w.Treasure(13, 2, 5, 138, 841, 4);
}

void Map703(ScriptWriter& w) {
  w.Exit(1, Warp(701, 19, 5, FaceKeep)).At(5, 11);
  w.Exit(2, Warp(704, 17, 46, FaceKeep)).At(36, 28);
  w.Exit(3, Warp(704, 14, 30, FaceKeep)).At(21, 18);
  w.Exit(4, Warp(705, 4, 20, FaceKeep)).At(21, 24);
  w.ExpectNext(5);
  w.Treasure(41, 3, 27, 8, 842, 3);
  w.Treasure(43, 16, 19, 23, 843, 4);
}

void Map704(ScriptWriter& w) {
  w.Exit(1, Warp(703, 36, 29, FaceKeep)).At(17, 47);
  w.Exit(2, Warp(703, 21, 19, FaceKeep)).At(14, 31);
  w.ExpectNext(3);
  Pad(w, {10, 10, 36, -144, 64, -2, 2, 74, 19, 32});
  Pad(w, {11, 19, 37, 144, 128, 2, 2, 74, 10, 29});
  Pad(w, {12, 29, 34, 0, 304, 0, 2, 154, 29, 15});
  Pad(w, {13, 10, 26, -256, -48, -2, -2, 130, 26, 29});
  Pad(w, {14, 19, 30, -224, 64, -2, 2, 114, 33, 26, FaceRight});
  Pad(w, {15, 19, 21, -112, -128, -2, -2, 66, 26, 29});
  Pad(w, {16, 26, 24, 144, 0, 2, 0, 74, 17, 24});
  Pad(w, {17, 30, 19, -48, -128, -2, -2, 66, 33, 27, FaceRight});
  Pad(w, {18, 23, 5, 192, -256, 2, -2, 130, 11, 21});
  // The last pad carries the party across the hall and into the trap.
  w.ExpectNext(77);
  w.Event(19).At(34, 5).Sprite(LookPad).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(LockInput());
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(464, 16, 2, 2));
  w.Add(Wait(234));
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(Warp(704, 4, 5, FaceKeep, WarpAtOnce));
  w.Add(Wait(2));
  w.Add(Warp(706, 10, 10, FaceKeep, WarpAtOnce));
  w.Add(HideLeaderSprite(false));
  w.Last(UnlockInput());
  w.ExpectNext(87);
  w.Treasure(41, 5, 14, 556, 845, 3);
  w.Treasure(43, 21, 31, 33, 844, 4);
  w.Chest(45, 17, 31, 5);
  w.Find(Gold(7600), 846, w.GoldObtained(7600));
  w.Condition(5, IfFlagSet(846));
  w.ExpectNext(99);
  w.SavePoint(47).At(19, 23);
}

// The corps hall's walkers: the corps' second, its captain and the
// fragment he hands over.
constexpr int kSecond = 1;
constexpr int kCorpsCaptain = 2;
// The scene's kinds of step: plain (turning, blocked by things), kept
// (facing kept, not counted) and the second's start (passing through).
constexpr StepOptions kPlainStep{.no_count = false, .keep_facing = false, .through = false};
constexpr StepOptions kKeptStep{.no_count = true, .keep_facing = true, .through = false};
constexpr StepOptions kStartStep{};
constexpr StepOptions kHopStep{.no_count = true, .keep_facing = true, .through = true};

// The corps' second and captain talking in the bottom window.
struct CorpsLines {
  ScriptWriter& w;
  void Captain(std::string_view line) { w.Add(Says(speakers::kArmouredCaptain, line, OpMessageBottom)); }
  void Second(std::string_view line) { w.Add(Says(speakers::kArmouredSecond, line, OpMessageBottom)); }
  void Stranger(std::string_view line) { w.Add(Says(speakers::kStranger, line, OpMessageBottom)); }
  void Member(int m, std::string_view line) { w.Add(Says(qrzt::Member(m), line, OpMessageBottom)); }
  // The two step past each other: one up at speed 8 (chained), the other
  // down at speed 2.
  void Swap(int up, int down) {
    w.Chain(WalkerStep(up, StepUp, 8, kKeptStep));
    w.Add(WalkerStep(down, StepDown, 2, kKeptStep));
  }
};

void CorpsScene(ScriptWriter& w) {
  CorpsLines s{w};
  w.Add(LockInput());
  w.Steps(kSecond, StepDown, 2, 2, kStartStep);
  w.Steps(kSecond, StepLeft, 2, 4, kPlainStep);
  w.Steps(kSecond, StepDown, 2, 1, kPlainStep);
  s.Stranger("*1　よくぞ◆ここまで　来たな。");
  w.Add(MemberAsLeader(1));
  s.Member(1, "だれだ！");
  s.Stranger("あやしい　者では◆ない。");
  w.Add(MemberAsLeader(0));
  s.Stranger("だが　博士の　命令だ。◆ここは　とおさん！");
  w.Add(Battle(118));
  w.Add(Face(kCorpsCaptain, FaceDownAlt));
  w.Add(SetFlag(flags::kCorpsSecondBeaten));
  w.Chain(Music(26));
  s.Captain("そこまでだ。");
  s.Captain("わが隊　さいこうの◆機械が　やぶれたか。");
  w.Add(MemberAsLeader(1));
  s.Member(1, "博士は◆どこに　いる？");
  w.Add(WalkerStep(kCorpsCaptain, StepDown, 2, kKeptStep));
  s.Captain("わたしは　" + std::string(names::kArmouredCorps) + "の◆隊長　" + names::kArmouredCaptain + "だ。");
  s.Captain("わが隊は　機械の◆兵を　あやつる。");
  s.Captain("だが　その　機械は◆すべて　博士の　もの。");
  s.Swap(kCorpsCaptain, kSecond);
  s.Second("ほんとうの　隊の◆あるじは　博士なのだ。");
  s.Swap(kSecond, kCorpsCaptain);
  s.Captain("博士は　クリスタルで◆新しい　兵器を◆つくって　いる。");
  s.Captain("わたしたちは　それを◆とめられなかった。");
  s.Captain("王も　知らぬことだ。");
  w.Add(MemberAsLeader(2));
  s.Member(2, "そんな　ことって……");
  s.Member(2, "止めなきゃ！");
  w.Add(MemberAsLeader(0));
  s.Captain("わかって　いる。");
  s.Captain("だが　わたしは　もう◆博士には　したがえぬ。");
  s.Captain("かといって◆さからう　力も　ない。");
  s.Swap(kCorpsCaptain, kSecond);
  s.Second("隊長……。");
  s.Second("わたしは　どこまでも◆ついて　いきます。");
  s.Swap(kSecond, kCorpsCaptain);
  s.Captain("わたしは　この国を◆はなれる。");
  s.Captain("機械の　兵を◆つくる　ために◆剣を　とったのでは　ない。");
  s.Captain("おまえは　残れ。");
  w.Chain(WalkerStep(kCorpsCaptain, StepUp, 8, kKeptStep));
  w.Add(Face(kSecond, FaceLeftAlt));
  s.Second("そんな！");
  s.Second("わたしも　行きます！");
  w.Add(Face(kSecond, FaceDownAlt));
  s.Second("いえ……。");
  s.Second("隊は　わたしが◆ひきいて　みせます。");
  s.Captain("たのんだぞ。");
  w.Add(Face(kCorpsCaptain, FaceRightAlt));
  s.Captain("……。");
  w.Add(Face(kSecond, FaceLeftAlt));
  s.Second("隊長！");
  s.Captain("……やはり　いっしょに◆来るか。");
  w.Add(WalkerStep(kSecond, StepUp, 8, kHopStep));
  w.Add(WalkerStep(kSecond, StepDown, 8, kHopStep));
  s.Second("はい！！");
  w.Add(Face(kCorpsCaptain, FaceDownAlt));
  s.Captain("しかたの　ない◆やつだ。");
  w.Add(Face(0, FaceDown));
  w.Add(Face(kSecond, FaceDownAlt));
  s.Second("うっ……うう……。");
  s.Captain("なくな。");
  w.Add(MemberAsLeader(4));
  s.Member(4, "いい人たちですね。");
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(0));
  w.Add(Face(kCorpsCaptain, FaceRightAlt));
  s.Captain("行くぞ。");
  w.Add(Face(kSecond, FaceDownAlt));
  s.Second("はっ！");
  w.Chain(WalkerStep(kSecond, StepRight, 2, kPlainStep));
  w.Add(WalkerStep(kCorpsCaptain, StepDown, 2, kPlainStep));
  for (int pair = 0; pair < 5; ++pair) {
    w.Chain(WalkerStep(kSecond, StepRight, 2, kPlainStep));
    w.Add(WalkerStep(kCorpsCaptain, StepRight, 2, kPlainStep));
  }
  w.Chain(WalkerStep(kSecond, StepRight, 2, kPlainStep));
  w.Steps(kSecond, StepRight, 2, 2, kPlainStep);
  w.Steps(kSecond, StepDown, 2, 2, kPlainStep);
  w.Add(SetFlag(flags::kCorpsSecondGone));
  w.Add(Face(kCorpsCaptain, FaceLeftAlt));
  s.Captain("そうだ◆わすれて　いた。");
  w.Add(Face(0, FaceRightAlt));
  w.Add(MemberAsLeader(1));
  s.Member(1, "なにを　ですか？");
  s.Captain("博士は　クリスタルの◆力を　ひとつに◆あつめる　つもりだ。");
  s.Captain("気を　つけろ。");
  s.Member(1, "わかりました。");
  w.Steps(kCorpsCaptain, StepLeft, 2, 3, kPlainStep);
  w.Add(Face(kCorpsCaptain, FaceDown));
  s.Captain("これを　うけとれ。");
  w.Add(SetFlag(flags::kAdviserShown));
  s.Member(1, "これは……◆クリスタルの　かけら！");
  w.Add(Face(kCorpsCaptain, FaceLeft));
  s.Captain("きみたちが　もつ◆ものと　おなじ　かけらだ。");
  s.Member(2, "ありがとう◆ございます。");
  w.Add(ClearFlag(flags::kAdviserShown));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "あたらしい　ジョブ◆「" + w.JobName(17) + "」が◆つかえるように　なった！",
            {GrantJobToAll(17)});
  w.Add(Face(0, FaceRightAlt));
  s.Captain("では　さらばだ。");
  s.Captain("また　どこかで◆会おう。");
  s.Captain("ぶじを　いのる。");
  w.Add(MemberAsLeader(0));
  w.Steps(kCorpsCaptain, StepRight, 2, 7, kPlainStep);
  w.Steps(kCorpsCaptain, StepDown, 2, 2, kPlainStep);
  w.Add(SetFlag(flags::kCorpsCaptainGone));
  w.Add(Wait(5));
  w.Chain(Music(112));
  w.Last(UnlockInput());
}

void Map705(ScriptWriter& w) {
  w.Exit(1, Warp(703, 21, 23, FaceKeep)).At(4, 19);
  w.Exit(2, Warp(707, 12, 27, FaceKeep)).At(20, 7);
  w.ExpectNext(3);
  Pad(w, {10, 16, 22, 0, 128, 0, 2, 66, 16, 14, std::nullopt, std::pair{kSecond, FaceDownAlt}});
  Pad(w, {11, 24, 14, 80, -160, 2, -2, 82, 19, 24, FaceLeftAlt});
  // The walkers' stacks: the second until he has walked off, the captain
  // from the battle until he has left, the fragment while it is handed over.
  const int16_t second = WalkerTrigger(9, kSecond);
  const int16_t captain = WalkerTrigger(9, kCorpsCaptain);
  const int16_t fragment = WalkerTrigger(9, 3);
  w.Event(21).At(20, 8, 0).Sprite(51).Trigger(second);
  w.Event(22).At(20, 8, 1).Sprite(LookInvisible).Trigger(second).Condition(1);
  w.Event(23).At(15, 11, 0).Sprite(LookInvisible).Trigger(captain);
  w.Event(24).At(15, 11, 1).Sprite(52).Trigger(captain).Condition(2);
  w.Event(25).At(15, 11, 2).Sprite(LookInvisible).Trigger(captain).Condition(3);
  w.Event(26).At(17, 13, 0).Sprite(LookInvisible).Trigger(fragment);
  w.Event(27).At(17, 13, 1).Sprite(1012).Trigger(fragment).Condition(4);
  w.ExpectNext(21);
  w.Step(31).At(16, 13);
  CorpsScene(w);
  w.Inert(32).At(16, 13, 1).Condition(1);
  w.ExpectNext(176);
  w.SavePoint(47).At(18, 25);
  w.Condition(1, IfFlagSet(flags::kCorpsSecondGone));
  w.Condition(2, IfFlagSet(flags::kCorpsSecondBeaten));
  w.Condition(3, IfFlagSet(flags::kCorpsCaptainGone));
  w.Condition(4, IfFlagSet(flags::kAdviserShown));
}

// The spinning trap: the leader turns about on the spot and the party is
// thrown back to the entrance hall, where it lands once more.
void Map706(ScriptWriter& w) {
  w.ExpectNext(0);
  w.Step(20).At(10, 10).Passage(2);
  w.Add(LockInput());
  w.Add(Sound(802));
  for (int round = 0; round < 3; ++round) {
    for (const int facing : {FaceLeft, FaceUp, FaceRight, FaceDown}) {
      w.Chain(Face(0, facing));
      w.Add(Wait(3));
    }
  }
  w.Add(Warp(701, 42, 19, FaceDown));
  w.Add(ClearFlag(flags::kLanded));
  w.Last(UnlockInput());
}

constexpr MapBlock kBlocks[] = {{701, Map701}, {702, Map702}, {703, Map703},
                                {704, Map704}, {705, Map705}, {706, Map706, 0}};

}  // namespace

std::span<const MapBlock> KingdomLaboratoryBlocks() { return kBlocks; }

}  // namespace qrzt
