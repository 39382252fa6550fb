// The cave where the story begins: the fall (504), the cave the party falls
// into (505, and 506 once the loose rock has moved), the deeper cave with the
// first save point (507) and the crystal's chamber (508). Nothing is tested
// while building: every difference between visits lies in condition rows.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// The recovery point: full recovery, its sound and flash, and the message.
void RecoveryPoint(ScriptWriter& w, int e, int x, int y) {
  w.Event(e).At(x, y).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(RecoverParty());
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Last(Message("ＨＰとＭＰが◆ぜんかいふくした！"));
}

// The ground gives way under the party where the new game puts it.
void Map504(ScriptWriter& w) {
  w.Event(1).At(10, 10).Sprite(LookBlocker).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(LockInput());
  w.Add(Sound(802));
  for (int round = 0; round < 3; ++round) {
    for (const int32_t facing : {FaceLeft, FaceUp, FaceRight, FaceDown}) {
      w.Chain(Face(0, facing));
      w.Add(Wait(3));
    }
  }
  w.Add(Warp(505, 33, 40, FaceDown));
  w.Last(UnlockInput());
}

// The scenes of 505 only: the landing, the ambush, the dead end and the rock.
void CaveScenes(ScriptWriter& w) {
  w.ExpectNext(18);
  w.Step(1).At(33, 40).Passage(2);
  w.Add(LockInput());
  w.Add(SetFlag(flags::kHomeAgain));
  w.Chain(ResumeMusic());
  w.Chain(Music(7));
  w.Add(Sound(803));
  w.Add(Shake(25, 25));
  w.Speech(1, OpMessage, {"いたた……◆みんな　ぶじか？"});
  w.Speech(2, OpMessage, {"地面が　いきなり◆くずれるなんて……。"});
  w.Speech(1, OpMessage, {"とにかく　出口を◆さがそう。"});
  w.Add(UnlockInput());
  w.Last(MemberAsLeader(0));

  w.ExpectNext(32);
  w.Step(3).Area(24, 39, 24, 41).Passage(2);
  w.Add(LockInput());
  w.Speech(1, OpMessage, {"なにか　来る！"});
  w.Add(Battle(5));
  w.Add(SetFlag(flags::kSavingExplained));
  w.Add(Message("ここは　あぶない。いそいで◆ぬけだそう。"));
  w.Add(UnlockInput());
  w.Last(MemberAsLeader(0));

  w.ExpectNext(40);
  w.Step(16).Area(28, 14, 28, 15).Passage(2);
  w.Add(LockInput());
  w.Add(SetFlag(flags::kCaveDeadEndSeen));
  w.Speech(4, OpMessageBottom, {"行き止まりだわ。"});
  w.Speech(3, OpMessageBottom, {"あの岩……◆ちょっと　あやしくないか？"});
  w.Add(UnlockInput());
  w.Last(MemberAsLeader(0));
  w.Condition(7, IfFlagSet(flags::kCaveDeadEndSeen));
  w.Cover(17, 7).Area(28, 14, 28, 15);

  w.ExpectNext(48);
  w.Event(13).At(29, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(20));
  w.Add(Sound(807));
  w.Add(ClearFlag(flags::kHomeAgain));
  w.Add(ClearFlag(flags::kSavingExplained));
  w.Add(ClearFlag(flags::kCaveDeadEndSeen));
  w.Last(Warp(506, 29, 12, FaceKeep, WarpAtOnce));
}

// The cave the party falls into, and the same cave once the rock has moved.
void Map505And506(ScriptWriter& w) {
  w.Cover(2, 1).At(33, 40).Passage(2);
  w.Cover(4, 2).Area(24, 39, 24, 41).Passage(2);
  for (int c = 1; c <= 9; ++c) w.Condition(c, IfFlagSet(c));
  w.Chest(5, 5, 35, 3);
  w.Add(Item(1));
  w.Add(Item(1));
  w.Add(SetFlag(898));
  w.Add(Sound(806));
  w.Last(Message("「" + w.ItemName(1) + "」を２つ　手に入れた"));
  w.Condition(3, IfFlagSet(898));
  w.ExpectNext(6);
  w.Chest(7, 7, 7, 4);
  w.ItemGet(8, 899, 4);
  w.ExpectNext(10);
  w.Chest(9, 7, 8, 5);
  w.ItemGet(102, 700, 5);
  w.ExpectNext(14);
  w.Chest(11, 7, 9, 6);
  w.ItemGet(41, 701, 6);
  if (w.MapId() == 505) CaveScenes(w);
  // The exit and the recovery point follow the scenes' commands in 505.
  w.ExpectNext(w.MapId() == 505 ? 56 : 18);
  w.Exit(14, Warp(507, 9, 23, FaceUp)).Trigger(TriggerExamine).At(40, 2);
  w.ExpectNext(w.MapId() == 505 ? 57 : 19);
  RecoveryPoint(w, 15, 5, 33);
}

// The deeper cave: two chests and the first save point, which explains
// saving once.
void Map507(ScriptWriter& w) {
  w.Condition(2, IfFlagSet(flags::kSavingExplained));
  w.Exit(1, Warp(506, 40, 3, FaceDown)).Trigger(TriggerExamine).At(9, 24);
  w.ExpectNext(2);
  w.Chest(2, 8, 10, 8);
  w.ItemGet(102, 702, 8);
  w.ExpectNext(6);
  w.Chest(4, 27, 20, 9);
  w.ItemGet(552, 703, 9);
  w.ExpectNext(10);
  w.Event(6).At(18, 4).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(Warp(508, 9, 17, FaceUp));
  w.Last(Music(184));
  w.ExpectNext(12);
  w.Event(7).At(16, 10).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(Sound(134));
  w.Add(SetFlag(flags::kSavingExplained));
  w.Last(Message("この光の上では　メニューから◆セーブできます。"));
  w.ExpectNext(15);
  w.SavePoint(8).At(16, 10, 1).Condition(2);
}

// The guardian's challenge before the crystal speaks.
void CrystalApproach(ScriptWriter& w) {
  w.Add(LockInput());
  w.Speech(1, OpMessageBottom, {"あれが……◆クリスタル？"});
  w.Speech(2, OpMessageBottom, {"なんて◆きれいな光……。"});
  w.Add(PanView(0, 48, 0, 2));
  w.Add(MemberAsLeader(0));
  w.Add(MessageBottom("クリスタルに　ちかづく者は◆だれだ！"));
  w.Add(MessageBottom("ここは　とおさぬ！"));
  w.Add(Battle(6));
  w.Add(Wait(1));
  w.Add(MessageBottom("グオォ……◆クリスタルを……たのむ……。"));
}

// The crystal's speech and its four jobs; then the parting, which is all
// the crystal says once it has spoken.
void CrystalSpeech(ScriptWriter& w) {
  for (const char* line :
       {"……光の戦士たちよ……。", "わたしは　風のクリスタル。", "大地のゆれで　わたしの力は◆よわまっています。",
        "このままでは　世界の◆ちょうわが　くずれてしまう。", "ほかの　クリスタルも◆あぶない……。",
        "あなたたちに　わたしの力を◆わけあたえましょう。", "受け取ってください……。"}) {
    w.Add(MessageBottom(line));
  }
  w.Add(PanView(0, -48, 0, -2));
  w.Fanfare(OpMessageBottom,
            "「" + w.JobName(6) + "」「" + w.JobName(7) + "」◆「" + w.JobName(9) + "」「" + w.JobName(10) +
                "」の◆ジョブを　さずかった！",
            {GrantJobToAll(6), GrantJobToAll(7), GrantJobToAll(9), GrantJobToAll(10)});
  w.Add(SetFlag(flags::kWindCrystalSpoken));
}

void CrystalParting(ScriptWriter& w) {
  w.Add(RecoverParty());
  w.Add(MessageBottom("あなたたちの　つかれを◆いやしましょう。"));
  w.Add(UnlockInput());
  w.Add(MessageBottom("出口は　北です。"));
  w.Last(MessageBottom("村の近くまで　道を◆ひらいておきます……。"));
}

void Map508(ScriptWriter& w) {
  w.Condition(10, IfFlagSet(flags::kWindCrystalSpoken));
  w.Condition(11, IfFlagSet(flags::kForestWayKnown));
  w.Condition(12, IfFlagSet(flags::kForestFallen));
  w.Event(1).At(9, 18).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(Warp(507, 18, 5, FaceDown));
  w.Last(Music(7));
  w.ExpectNext(3);
  w.Step(7).At(9, 14);
  w.Cover(8, 10).At(9, 14);
  CrystalApproach(w);
  // The approach runs on into the speech, which runs on into the parting.
  w.ExpectNext(15);
  w.Event(3).At(9, 9).Sprite(1031).Trigger(TriggerExamine).Commands();
  w.Event(4).At(9, 10).Sprite(1056).Trigger(TriggerExamine).Commands();
  CrystalSpeech(w);
  w.ExpectNext(46);
  w.Event(5).At(9, 9, 1).Sprite(1031).Trigger(TriggerExamine).Condition(10).Commands();
  w.Event(6).At(9, 10, 1).Sprite(1056).Trigger(TriggerExamine).Condition(10).Commands();
  CrystalParting(w);
  w.Cover(15, 12).At(9, 9, 2);
  w.Cover(16, 12).At(9, 10, 2);
  w.ExpectNext(51);
  w.Exit(9, Warp(112, 29, 66, FaceDown)).At(9, 3);
  w.Exit(10, Warp(112, 32, 66, FaceDown)).At(9, 3, 1).Condition(11);
}

constexpr MapBlock kBlocks[] = {
    {500, nullptr},      {501, nullptr},      {502, nullptr}, {503, nullptr}, {504, Map504},
    {505, Map505And506}, {506, Map505And506}, {507, Map507},  {508, Map508},  {509, nullptr},
};

}  // namespace

std::span<const MapBlock> StartingCaveBlocks() { return kBlocks; }

}  // namespace qrzt
