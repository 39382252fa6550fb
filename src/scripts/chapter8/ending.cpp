// The ending (1340..1345): the crystals' light, the allies left behind in
// their own world and the party's records, the transfer into the other
// world, and the epilogue there, after which the game is cleared, may be
// saved and may be ended. Every map is one scene that starts on the tile the
// last one set the party down on; no map gives the player control before the
// epilogue's end.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

// Speakers who are not story members; the first two take their names from proper_names, the others
// take a fixed title string.
const Speaker kBuilder{names::kShipBuilder};
const Speaker kCommander{names::kDragoonCommander};
const Speaker kElderSage{"長老"};
const Speaker kCaptain{"隊長"};
const Speaker kViceCaptain{"副長"};
const Speaker kCastleSoldier{"兵士"};

// kThump goes with every one of WhiteFlashes' flashes; kDarkSound sounds when the master rises and
// at the release in Map1340.
constexpr int kThump = 134;
constexpr int kDarkSound = 188;
// kMageLook is drawn on layer 1 of Map1341's event 31. kShardLook is drawn on layer 2 of each
// member's walker there and on event 33.
constexpr int kMageLook = 5;
constexpr int kShardLook = 1012;
// A figure moved out of the way: no encounter steps, facing kept.
constexpr StepOptions kAside{.no_count = true, .keep_facing = true};

// The master and the four knights, all named from proper_names; only Map1340 speaks through them.
const Speaker kMaster{names::kLeadersChief};
const Speaker kMageSpirit{"魔道士の霊"};
const Speaker kKnight1{names::kAlliesLeader};
const Speaker kKnight2{names::kAllySecond};
const Speaker kKnight3{names::kAllyThird};
const Speaker kKnight4{names::kAllyMage};

// Four white flashes, each with its sound.
void WhiteFlashes(ScriptWriter& w) {
  // Each pass adds three commands, so one call adds twelve, and the ExpectNext checkpoints after a
  // call count on that. In Map1342, commands 4..15 are flashes and ExpectNext(16) follows.
  for (int k = 0; k < 4; ++k) {
    w.Add(FlashColor(5, 255, 255, 255));
    w.Add(Sound(kThump));
    w.Add(Wait(5));
  }
}

// Walkers step together: the first one a step ahead of the others.
void StepTogether(ScriptWriter& w, int direction, std::initializer_list<int> walkers, int speed = 1) {
  // Only the first step is added; every later walker's step is chained to it. A call with {2, 3,
  // 4, 5} therefore adds four commands that move in one frame.
  bool first = true;
  for (const int walker : walkers) {
    if (first) {
      w.Add(WalkerStep(walker, direction, speed));
    } else {
      w.Chain(WalkerStep(walker, direction, speed));
    }
    first = false;
  }
}

// Walkers turn together; the first turn waits, the rest follow in its frame.
void FaceTogether(ScriptWriter& w, int facing, std::initializer_list<int> walkers) {
  // Uses the same add-then-chain pattern as StepTogether, one command per walker.
  bool first = true;
  for (const int walker : walkers) {
    if (first) {
      w.Add(Face(walker, facing));
    } else {
      w.Chain(Face(walker, facing));
    }
    first = false;
  }
}

// A hop on the spot: up and down at speed 8, facing kept.
void Hop(ScriptWriter& w, int walker) {
  // Two commands per hop, neither counting encounter steps; Map1340's four hops of walker 5 add
  // eight commands.
  const StepOptions hop{.no_count = true, .keep_facing = true};
  w.Add(WalkerStep(walker, StepUp, 8, hop));
  w.Add(WalkerStep(walker, StepDown, 8, hop));
}

// The three notices of the cleared game.
void ClearedNotices(ScriptWriter& w) {
  // Three commands. Map1345 plays them at the end of the epilogue and again on the branch at 300
  // of the quit choice.
  w.Add(Message("メニューから　クリアした◆データを　セーブできます。"));
  w.Add(Message("クリアデータを　ロードすると◆城塞の　最深部から◆再開します。"));
  w.Add(Message("タイトルの　ロード画面で◆クリアデータを　選び　左キーで◆引きつぎプレイが　できます。"));
}

// Walkers turn together in one frame with the command after them.
void ChainFaces(ScriptWriter& w, std::initializer_list<std::pair<int, int>> turns) {
  // Every turn, the first included, is chained, so all of them join the command written just
  // before the call. Each still counts as one command.
  for (const auto& [walker, facing] : turns) w.Chain(Face(walker, facing));
}

// Where the master fell: the victory, the knights' farewell, the allies, and
// then the master's last act and the white light.
void Map1340(ScriptWriter& w) {
  // Event 1 runs the whole scene while the party is on (18, 28). Commands are numbered from 1,
  // counting every Add, Chain and Last, and ExpectNext(n) states that the next one is number n.
  w.Step(1).At(18, 28);
  // The victory.
  w.Add(ClearFlag(flags::kShardsLaidDown));
  w.Add(ClearFlag(flags::kEpilogueDone));
  w.Add(ResumeMusic());
  w.Add(Music(210));
  w.Add(PanView(0, -16, 0, -1));
  // These eleven turns are chained onto the pan, so they are commands 6..16 and start together
  // with it.
  ChainFaces(w, {{2, FaceUpAlt},
                 {3, FaceUpAlt},
                 {4, FaceUpAlt},
                 {5, FaceUpAlt},
                 {6, FaceDownAlt},
                 {7, FaceDownAlt},
                 {10, FaceRightAlt},
                 {11, FaceRightAlt},
                 {12, FaceLeftAlt},
                 {13, FaceLeftAlt},
                 {14, FaceUpAlt}});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(1), "勝った……！◆ぼくたち　勝ったんだ！"));
  for (const int walker : {3, 4, 5}) {
    w.Add(Face(walker, FaceDownAlt));
    w.Add(Wait(20));
  }
  ChainFaces(w, {{10, FaceDownAlt}, {11, FaceDownAlt}, {12, FaceDownAlt}, {13, FaceDownAlt}});
  Hop(w, 5);
  Hop(w, 5);
  w.Add(Says(Member(4), "やったー！"));
  Hop(w, 5);
  Hop(w, 5);
  w.Add(PanView(0, 16, 0, 1));
  ChainFaces(w, {{2, FaceUpAlt},
                 {3, FaceUpAlt},
                 {4, FaceUpAlt},
                 {5, FaceUpAlt},
                 {10, FaceRightAlt},
                 {11, FaceUpAlt},
                 {12, FaceLeftAlt},
                 {13, FaceUpAlt}});
  // Commands 1..46 so far: five before the turns, eleven turns, one turn, one line, six for the
  // loop, four turns, eight for the hops, one line, the pan and eight turns.
  w.ExpectNext(47);
  // The knights take their leave, the last to speak first to go.
  w.Add(Says(kKnight1, "よく　やったな。"));
  w.Add(Says(kKnight2, "りっぱに　なったね。"));
  w.Add(Says(kKnight3, "もう◆思い残す　ことは　ない。"));
  Talk(w, OpMessage, kKnight4,
       {"わたしたちは◆死者の　世界へ　帰ります。", "この　世界を◆たのみましたよ。", "さようなら。"});
  // Each Blink drives one flag of gone below. With kFourthKnightGone set, condition 1 holds and
  // event 70's invisible layer 1 sits over event 74's look 50 on walker 7, so that figure no
  // longer shows. The knights leave fourth to first.
  Blink(w, flags::kFourthKnightGone, 4, {.wait = 5});
  w.Add(Says(kKnight3, "元気でな。"));
  Blink(w, flags::kThirdKnightGone, 4, {.wait = 5});
  Talk(w, OpMessage, kKnight2, {"泣くんじゃ　ないよ。", "また　いつか　会おう。"});
  Blink(w, flags::kSecondKnightGone, 4, {.wait = 5});
  w.Add(Says(kKnight1, "じゃあな！"));
  Blink(w, flags::kFirstKnightGone, 4, {.wait = 5});
  w.ExpectNext(121);
  // The allies come closer.
  w.Add(PanView(0, -64, 0, -1));
  w.Add(Face(3, FaceDownAlt));
  w.Add(Says(Member(3), "行って◆しまった……。"));
  // Walkers 10 and 11 come forward in pairs, the second step of each pair chained to the first.
  w.Add(WalkerStep(10, StepDown, 1));
  w.Chain(WalkerStep(11, StepRight, 1));
  w.Add(WalkerStep(10, StepDown, 1));
  w.Chain(WalkerStep(11, StepDown, 1));
  w.Add(WalkerStep(10, StepDown, 1));
  w.Chain(WalkerStep(11, StepRight, 1));
  w.Add(Says(kCommander, "みな　ぶじか！"));
  ChainFaces(w, {{2, FaceLeftAlt},
                 {3, FaceLeftAlt},
                 {4, FaceLeftAlt},
                 {5, FaceLeftAlt},
                 {12, FaceLeftAlt},
                 {13, FaceLeftAlt},
                 {14, FaceDownAlt}});
  for (const int direction : {StepRight, StepRight, StepDown}) {
    w.Add(WalkerStep(10, direction, 1));
    w.Chain(WalkerStep(11, direction, 1));
  }
  w.Add(WalkerStep(10, StepRight, 1));
  w.Add(Face(11, FaceUpAlt));
  w.Add(WalkerStep(10, StepRight, 1));
  w.Add(Face(10, FaceUpAlt));
  w.Add(Face(2, FaceDownAlt));
  ChainFaces(w, {{3, FaceDownAlt}, {4, FaceDownAlt}, {5, FaceDownAlt}});
  w.ExpectNext(152);
  // The way out.
  Talk(w, OpMessage, kBuilder, {"みんな◆よかった……！", "さあ　ここから◆出なくちゃ。"});
  // Walker 12, the third ally staged on (23, 18), walks three steps alone, speaks, and walks three
  // more; then walker 13 joins it for two paired steps left.
  for (const int direction : {StepDown, StepLeft, StepDown}) w.Add(WalkerStep(12, direction, 1));
  w.Add(Says(kCaptain, "出口を　さがすぞ。"));
  for (const int direction : {StepDown, StepDown, StepLeft}) w.Add(WalkerStep(12, direction, 1));
  for (int k = 0; k < 2; ++k) {
    w.Add(WalkerStep(12, StepLeft, 1));
    w.Chain(WalkerStep(13, StepLeft, 1));
  }
  w.Add(Face(12, FaceLeftAlt));
  w.Add(Face(14, FaceDownAlt));
  w.Add(Says(kBuilder, "飛空艇は　外よ。"));
  w.Add(WalkerStep(3, StepDown, 1));
  Talk(w, OpMessage, Member(2), {"おわったんだね……。", "なんだか　しんじられない。"});
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Says(Member(1), "帰ろう　みんなで。"));
  w.Add(Face(11, FaceDownAlt));
  w.Add(Says(kElderSage, "うむ。◆長い　旅じゃったな。"));
  w.Add(WalkerStep(13, StepRight, 1));
  w.Add(Face(13, FaceDownAlt));
  w.Add(Wait(5));
  w.Add(Face(13, FaceRightAlt));
  w.Add(Wait(5));
  Hop(w, 13);
  Hop(w, 13);
  w.Add(WalkerStep(13, StepLeft, 4));
  w.Add(Says(kViceCaptain, "おーい！　こっちに◆道が　あるぞ！"));
  ChainFaces(w, {{2, FaceRightAlt},
                 {3, FaceRightAlt},
                 {4, FaceRightAlt},
                 {5, FaceRightAlt},
                 {10, FaceRightAlt},
                 {11, FaceRightAlt},
                 {12, FaceRightAlt},
                 {13, FaceRightAlt},
                 {14, FaceRightAlt}});
  Hop(w, 13);
  w.Add(WalkerStep(13, StepRight, 4));
  w.Add(Face(13, FaceDownAlt));
  Talk(w, OpMessage, kViceCaptain, {"……なんてな。", "こっちの　ほうが◆近いかも　しれねえ。"});
  w.Add(Face(14, FaceDownAlt));
  Talk(w, OpMessage, kBuilder, {"もう◆ふざけないで！", "さ　行きましょ。"});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(1), "うん！"));
  w.Add(Wait(100));
  w.ExpectNext(207);
  // The voice: the master is not done.
  w.Add(HoldMusic());
  w.Add(Message("まだだ……。"));
  // Both moves are chained to the message. Walkers 6 and 7, whose figures are already covered by
  // conditions 4 and 1, slide right at speed 16 without counting steps or turning.
  w.Chain(WalkerStep(6, StepRight, 16, kAside));
  w.Chain(WalkerStep(7, StepRight, 16, kAside));
  w.Add(Wait(30));
  w.Add(Message("！！"));
  w.Add(Wait(30));
  w.Add(PanView(0, 80, 0, 1));
  ChainFaces(w, {{2, FaceUpAlt},
                 {3, FaceUpAlt},
                 {4, FaceUpAlt},
                 {5, FaceUpAlt},
                 {10, FaceUpAlt},
                 {11, FaceUpAlt},
                 {12, FaceUpAlt},
                 {13, FaceUpAlt},
                 {14, FaceUpAlt},
                 {1, FaceDownAlt}});
  w.Add(Sound(kDarkSound));
  w.Add(Music(160));
  w.ExpectNext(227);
  // The master rises.
  Blink(w, flags::kMasterRisen, 4, {.wait = 5});
  w.Add(Says(Member(1), std::string(names::kLeadersChief) + "！"));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Says(kMaster, "この　まま　終わる◆わたしでは　ない……。"));
  w.Add(Wait(20));
  w.Add(Face(1, FaceDown));
  w.Add(Wait(20));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Wait(20));
  w.Add(Says(kMaster, "闇の　力よ……◆すべてを　のみこめ！"));
  w.Chain(Shake(999, 999));
  w.Add(WalkerStep(4, StepUp, 1));
  w.Add(Says(Member(3), "力が◆あふれ出して　いる！"));
  Talk(w, OpMessage, kMaster, {"ふはは……。", "この　世界も◆わたしと　ともに　消える！", "だれにも　止められぬ！"});
  w.Add(Says(Member(1), "させるかーっ！"));
  w.ExpectNext(259);
  // The release: the leader runs at him, and the light takes them both.
  w.Add(Sound(kDarkSound));
  w.Add(StartEffect(1, 1, 45));
  w.Add(PanView(0, 64, 0, 1));
  // Walker 2, the leader staged by event 41 on (18, 19), runs five tiles up at speed 4 and reaches
  // row 14, the tile of events 30..32.
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(2, StepUp, 4));
  // kLightTookMasterAndLeader is condition 6. Event 32's invisible layer 2 covers look 103, and
  // event 45, layered on walker 2 as well, covers the leader, so both go.
  Blink(w, flags::kLightTookMasterAndLeader, 6);
  w.Add(Wait(10));
  w.Add(SetMapDrawMode(2));
  w.Add(Wait(40));
  w.Add(HoldMusic());
  w.Add(LoadPicture(5));
  w.ExpectNext(296);
  // WarpBy(1, dx, dy) lands on the next map shifted by dx, dy. Here there is no shift, so the
  // party arrives on Map1341's (18, 28), where its event 1 waits; Map1342 shifts by 4 to reach
  // (22, 28).
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));

  // The master's stack on (18, 14) is invisible at its base, shows look 103 on layer 1 while
  // condition 5 holds, and is invisible again on layer 2 while condition 6 holds; the topmost
  // present event gives the look.
  w.Event(30).At(18, 14, 0).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1));
  w.Event(31).At(18, 14, 1).Sprite(103).Trigger(WalkerTrigger(9, 1)).Condition(5).Facing(FaceDownAlt);
  w.Event(32).At(18, 14, 2).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1)).Condition(6);
  // Member k stands at members[k] as walker 2 + k, so walker 2 is member 1 on (18, 19) and walker
  // 5 is member 4 on (18, 21).
  const int members[4][2] = {{18, 19}, {17, 20}, {19, 20}, {18, 21}};
  for (int k = 0; k < 4; ++k) StageActor(w, 41 + k, members[k][0], members[k][1], 0, kMemberLooks[k], 2 + k);
  StageActor(w, 45, 18, 19, 1, LookInvisible, 2, 6);
  // Rows are x, y and look. The allies become walkers 10..14, the slots the scene later moves and
  // turns them by.
  const int allies[5][3] = {{13, 18, 15}, {13, 21, 21}, {23, 18, 52}, {23, 21, 51}, {18, 22, 40}};
  for (int k = 0; k < 5; ++k) StageActor(w, 62 + k, allies[k][0], allies[k][1], 0, allies[k][2], 10 + k);
  // Each figure here pairs a base event with an invisible layer 1 behind a knight condition: 71/67
  // with condition 4, 72/68 with 3, 73/69 with 2 and 74/70 with 1.
  StageActor(w, 71, 18, 17, 0, 44, 6);
  StageActor(w, 67, 18, 17, 1, LookInvisible, 6, 4);
  w.Event(72).At(17, 16, 0).Sprite(43).Trigger(TriggerExamine);
  w.Event(68).At(17, 16, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(3);
  w.Event(73).At(19, 16, 0).Sprite(9).Trigger(TriggerExamine);
  w.Event(69).At(19, 16, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(2);
  StageActor(w, 74, 18, 15, 0, 50, 7);
  StageActor(w, 70, 18, 15, 1, LookInvisible, 7, 1);
  // Condition c tests gone[c - 1]: knights fourth to first are conditions 1..4, the master's
  // rising is 5 and the light is 6.
  const int gone[6] = {flags::kFourthKnightGone, flags::kThirdKnightGone, flags::kSecondKnightGone,
                       flags::kFirstKnightGone,  flags::kMasterRisen,     flags::kLightTookMasterAndLeader};
  for (int c = 1; c <= 6; ++c) w.Condition(c, IfFlagSet(gone[c - 1]));
}

// The place of light: the awakening, the mage's spirit, the shard and the
// party's resolve to become the seal.
void Map1341(ScriptWriter& w) {
  w.Step(1).At(18, 28);
  // The awakening.
  w.Add(SetMapDrawMode(1));
  // Stops the shaking that Map1340 started with Shake(999, 999) as the master called on the dark.
  w.Chain(Shake(0, 0));
  for (const int walker : {2, 3, 4, 5}) w.Chain(Face(walker, FaceDownAlt));
  // 1168 + 25 * walker gives 1218, 1243, 1268 and 1293 for walkers 2..5. As each member wakes, its
  // sprite is later set one lower (1217 for walker 2) and then 0.
  for (const int walker : {2, 3, 4, 5}) w.Chain(WalkerSprite(walker, 1168 + 25 * walker));
  w.Chain(Face(1, FaceDownAlt));
  // With speed equal to distance the view jumps 416 up at once, then drifts 288 back down one
  // pixel a frame while the 200-frame wait runs.
  w.Add(PanView(0, -416, 0, -416));
  w.Add(Wait(6));
  w.Add(PanView(0, 288, 0, 1));
  w.Add(Wait(200));
  w.Add(Message("……きこえるか。"));
  w.Add(Wait(30));
  w.Add(Message("目を　さますのだ……。"));
  w.Add(Wait(30));
  w.Add(Message("*1……　*2……◆*3……◆*4……。"));
  w.Add(Wait(15));
  w.Add(WalkerSprite(2, 1217));
  w.Add(Says(Member(1), "う……。◆ここは……？"));
  w.Add(WalkerSprite(2, 0));
  w.Add(Wait(15));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Wait(15));
  w.Add(WalkerSprite(5, 1292));
  w.Add(Wait(15));
  w.Add(WalkerSprite(5, 0));
  w.Add(Wait(15));
  w.Add(WalkerStep(5, StepRight, 1));
  // Each pair moves walker 2 and chains walker 5's step to it: two pairs going apart left and
  // right, then two pairs going down together.
  for (const auto& [leader_way, other_way] :
       {std::pair{StepLeft, StepRight}, {StepLeft, StepRight}, {StepDown, StepDown}, {StepDown, StepDown}}) {
    w.Add(WalkerStep(2, leader_way, 1));
    w.Chain(WalkerStep(5, other_way, 1));
  }
  w.Add(Wait(15));
  w.Add(WalkerSprite(3, 1242));
  w.Add(Wait(5));
  w.Add(WalkerSprite(4, 1267));
  w.Add(Wait(10));
  w.Add(WalkerSprite(3, 0));
  w.Add(WalkerSprite(4, 0));
  w.Add(Says(Member(2), "みんな……　ぶじ？"));
  w.Add(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(Wait(15));
  w.Add(WalkerStep(2, StepRight, 1));
  w.Add(Face(3, FaceRightAlt));
  ChainFaces(w, {{4, FaceLeftAlt}, {5, FaceLeftAlt}});
  w.Add(Says(Member(1), "うん。◆でも　ここは　どこだろう。"));
  w.Add(WalkerStep(2, StepRight, 1));
  ChainFaces(w, {{5, FaceDownAlt}});
  w.Add(Says(Member(4), "まっ白で　何も◆見えないね。"));
  ChainFaces(w, {{2, FaceDownAlt}});
  Talk(w, OpMessage, Member(1), {"さっきの　声は……？", "だれか　いるの？"});
  w.ExpectNext(64);
  // The mage's spirit.
  WhiteFlashes(w);
  // Condition 5 shows kMageLook on layer 1 of (18, 20), over event 30's invisible base.
  w.Add(SetFlag(flags::kMageSpiritShown));
  w.Add(Says(kMageSpirit, "わたしだ。"));
  ChainFaces(w, {{2, FaceUpAlt}, {3, FaceUpAlt}, {4, FaceUpAlt}, {5, FaceUpAlt}});
  w.Add(Says(Member(1), "あなたは……！"));
  ChainFaces(w, {{1, FaceDownAlt}});
  w.Add(Says(kMageSpirit, "かつては◆おまえたちの　敵だった◆者だ。"));
  w.Add(WalkerStep(3, StepRight, 1));
  w.Add(Face(3, FaceUpAlt));
  w.Add(Says(Member(2), "どうして　ここに？"));
  w.Add(Face(4, FaceDownAlt));
  w.Add(Says(Member(3), "ぼくたちは◆死んだのか？"));
  w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "あいつは◆どう　なったの？"));
  w.Add(Says(kMageSpirit, "あの　男は◆消えた。　だが　闇の　力は◆暴走を　はじめて　いる。"));
  ChainFaces(w, {{2, FaceUpAlt}, {3, FaceUpAlt}, {4, FaceUpAlt}, {5, FaceUpAlt}});
  w.Add(Says(kMageSpirit, "このままでは◆すべての　世界が◆のみこまれるだろう。"));
  ChainFaces(w, {{2, FaceDownAlt}});
  Talk(w, OpMessage, Member(1), {"そんな……。", "止める　方法は◆ないの？"});
  w.ExpectNext(102);
  // The shard.
  WhiteFlashes(w);
  w.Add(Face(3, FaceRightAlt));
  ChainFaces(w, {{5, FaceLeftAlt}, {4, FaceLeftAlt}});
  // Condition 6 shows event 33's shard on (17, 24) until the flag is cleared again just before the
  // music changes.
  w.Add(SetFlag(flags::kShardShines));
  w.Add(Says(Member(2), "見て！◆クリスタルの　かけらが◆光ってる！"));
  WhiteFlashes(w);
  for (const int direction : {StepLeft, StepLeft, StepDown}) w.Add(WalkerStep(5, direction, 2));
  w.Add(Says(Member(4), "でも　この　光じゃ◆弱すぎる……。"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Says(Member(1), "みんなの　かけらを◆合わせたら　どうかな。"));
  w.Add(Face(3, FaceRightAlt));
  for (const int direction : {StepLeft, StepDown, StepLeft}) w.Add(WalkerStep(4, direction, 1));
  w.Add(Says(Member(3), "やって◆みよう。"));
  w.Add(ClearFlag(flags::kShardShines));
  w.Add(ResumeMusic());
  w.Add(Music(210));
  w.Add(Face(2, FaceDownAlt));
  ChainFaces(w, {{3, FaceDownAlt}, {4, FaceDownAlt}, {5, FaceDownAlt}});
  w.ExpectNext(149);
  // The resolve.
  for (const int flag : {389, 390, 391, 392}) w.Add(SetFlag(flag));
  w.Add(StartEffect(9, 1, 46));
  w.Add(Wait(200));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Says(Member(1), "……たりない。"));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, Member(1),
       {"かけらの　力だけじゃ◆たりないんだ。", "でも　ひとつ　方法が◆ある。",
        "ぼくたち　自身が◆封印に　なれば　いい。", "そう　すれば◆暴走は　止まる。"});
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Face(5, FaceLeftAlt));
  w.Add(Says(Member(4), "それって……。"));
  w.Add(Face(3, FaceRightAlt));
  w.Add(Says(Member(2), "もう　もどれない　かも◆しれないのね。"));
  w.Add(Face(4, FaceLeftAlt));
  Talk(w, OpMessage, Member(3), {"それでも◆やる　しか　ない。", "世界を　守る　ためだ。"});
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "……わかった。◆わたしも　行くよ。"));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, Member(1),
       {"みんな　ありがとう。", "ここまで　いっしょに◆来て　くれて。", "ひとりじゃ　来られなかった。"});
  w.Add(Face(3, FaceDownAlt));
  Talk(w, OpMessage, Member(2),
       {"わたしも　みんなに◆会えて　よかった。", "旅の　はじめは◆こわかったけど。",
        "いまは　ちっとも◆こわくない。", "だって　みんなが◆いるから。"});
  w.Add(Face(4, FaceDownAlt));
  Talk(w, OpMessage, Member(3), {"ぼくは　ずっと◆ひとりだった。", "でも　今は　ちがう。"});
  w.Add(Face(5, FaceDownAlt));
  Talk(w, OpMessage, Member(4),
       {"ねえ　みんな。", "もし　また　どこかで◆会えたら。", "その　時は　また◆いっしょに　旅しよう。",
        "やくそくだよ！"});
  w.Add(Face(3, FaceRightAlt));
  w.Add(Face(4, FaceLeftAlt));
  Talk(w, OpMessage, Member(1), {"うん　やくそくだ。", "さあ　行こう！"});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Face(3, FaceDownAlt));
  w.Add(Face(4, FaceDownAlt));
  w.Add(Message("*2「うん！」◆*3「ああ！」◆*4「行こう！」"));
  w.Add(HoldMusic());
  WhiteFlashes(w);
  // Condition 7 turns on events 49..52, kShardLook on layer 2 of each member's walker, so every
  // member is then drawn as a shard.
  w.Add(SetFlag(flags::kMembersBecameShards));
  w.Add(Says(kMageSpirit, "光の　戦士たちよ。◆その　勇気を　わたしは◆わすれぬ。"));
  w.ExpectNext(212);
  // No shift: Map1342's event 1 is on (18, 28) as well.
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));

  StageActor(w, 30, 18, 20, 0, LookInvisible, 1);
  StageActor(w, 31, 18, 20, 1, kMageLook, 2, 5);
  // Member k is walker 2 + k twice over: its look on layer 0 (events 41..44) and the shard on
  // layer 2 (events 49..52) behind condition 7.
  const int members[4][2] = {{17, 22}, {15, 24}, {21, 23}, {18, 21}};
  for (int k = 0; k < 4; ++k) {
    StageActor(w, 41 + k, members[k][0], members[k][1], 0, kMemberLooks[k], 2 + k);
    StageActor(w, 49 + k, members[k][0], members[k][1], 2, kShardLook, 2 + k, 7);
  }
  w.Event(32).At(17, 24, 0).Sprite(LookInvisible).Trigger(TriggerExamine);
  w.Event(33).At(17, 24, 1).Sprite(kShardLook).Trigger(TriggerExamine).Condition(6);
  w.Condition(5, IfFlagSet(flags::kMageSpiritShown));
  w.Condition(6, IfFlagSet(flags::kShardShines));
  w.Condition(7, IfFlagSet(flags::kMembersBecameShards));
}

// The crystals' light: the jobs circle in, white flashes, two objects, the
// backdrop changes.
void Map1342(ScriptWriter& w) {
  w.Step(1).At(18, 28);
  w.Add(PanView(0, 144, 0, 1));
  w.Add(StartEffect(1, 1, 47));
  w.Add(Wait(50));
  WhiteFlashes(w);
  // Commands 1..15 are the pan, the effect, the wait and twelve from WhiteFlashes.
  w.ExpectNext(16);
  w.Add(ResumeMusic());
  w.Add(Music(184));
  w.Add(SetFlag(flags::kCrystalLightObjects));
  w.Add(Wait(100));
  WhiteFlashes(w);
  w.ExpectNext(32);
  // Seven pictures, 11..17, each followed by a wait; only the last holds for 200. This loop is
  // commands 32..45.
  for (int picture = 11; picture <= 17; ++picture) {
    w.Add(LoadPicture(picture));
    w.Add(Wait(picture == 17 ? 200 : 10));
  }
  w.ExpectNext(46);
  // Shifts x by 4, from (18, 28) to (22, 28), where Map1343's event 1 stands.
  w.Last(WarpBy(1, 4, 0, FaceKeep, WarpAtOnce));

  w.Event(31).At(18, 12).Sprite(LookInvisible).Trigger(TriggerExamine);
  // Once kCrystalLightObjects is set, which this scene does after its first flashes, condition 1
  // shows look 1031 on (18, 11) and look 1056 on layer 1 of (18, 12).
  w.Event(32).At(18, 11).Sprite(1031).Trigger(TriggerExamine).Condition(1);
  w.Event(33).At(18, 12, 1).Sprite(1056).Trigger(TriggerExamine).Condition(1);
  w.Condition(1, IfFlagSet(flags::kCrystalLightObjects));
}

// The allies left behind, then the four records.
void Map1343(ScriptWriter& w) {
  w.Step(1).At(22, 28);
  w.Add(HideLeaderSprite(true));
  w.Add(SetMapDrawMode(0));
  w.Add(Face(10, FaceDownAlt));
  w.Chain(Face(11, FaceDownAlt));
  w.Chain(Face(12, FaceLeftAlt));
  w.Chain(Face(13, FaceLeftAlt));
  w.Chain(Face(14, FaceUpAlt));
  w.Add(PanView(0, 16, 0, 16));
  // The pans add up to 16 - 11 * 80 - 160 = -1024 pixels. The first twelve each cover their
  // distance in one step, and the last goes one pixel at a time.
  for (int k = 0; k < 11; ++k) w.Add(PanView(0, -80, 0, -80));
  w.Add(PanView(0, -160, 0, -1));
  w.Add(Wait(130));
  w.Add(HideLeaderSprite(true));
  w.Add(Face(10, FaceDownAlt));
  w.Chain(Face(11, FaceDownAlt));
  w.Chain(Face(12, FaceLeftAlt));
  w.Chain(Face(13, FaceLeftAlt));
  w.Chain(Face(14, FaceUpAlt));
  w.Add(Wait(5));
  w.ExpectNext(29);
  w.Add(WalkerStep(10, StepDown, 1));
  Talk(w, OpMessage, kCommander, {"……ここは？", "われらの　世界に◆もどされた　のか。"});
  w.Add(WalkerStep(11, StepRight, 1));
  w.Add(Says(kElderSage, "あの　子らの　すがたが◆見えぬ。"));
  w.Add(WalkerStep(12, StepLeft, 1));
  w.Add(Says(kCaptain, "まさか……。"));
  w.Add(WalkerStep(13, StepDown, 1));
  w.Add(Says(kViceCaptain, "あいつら　どこへ◆行っちまったんだ！"));
  w.Add(WalkerStep(14, StepDown, 1));
  w.Add(WalkerSprite(14, 1317));
  for (const int walker : {10, 11}) w.Chain(Face(walker, FaceDownAlt));
  w.Chain(Face(12, FaceDownAlt));
  w.Chain(Face(13, FaceDownAlt));
  w.Add(Wait(10));
  w.Add(WalkerSprite(14, 1319));
  w.Add(Wait(10));
  w.Add(WalkerSprite(14, 1320));
  w.Add(Wait(10));
  w.Add(WalkerSprite(14, 1317));
  w.Add(Says(kCommander, "どうした？"));
  w.Add(WalkerSprite(14, 0));
  Talk(w, OpMessage, kBuilder, {"聞こえたの……。", "みんなの　声が。◆『ありがとう◆さようなら』って。"});
  w.ExpectNext(54);
  w.Add(WalkerStep(12, StepDown, 1));
  w.Add(Says(kCaptain, "クリスタルの　力で◆暴走を　止めたと　いうのか。"));
  w.Add(Says(kBuilder, "ええ。◆自分たちの　力を　ぜんぶ◆つかって。"));
  w.Add(WalkerStep(11, StepDown, 1));
  Talk(w, OpMessage, kElderSage, {"そうか……。", "あの　子らは◆世界を　すくったのじゃな。"});
  w.Add(WalkerSprite(14, 1317));
  Talk(w, OpMessage, kBuilder, {"でも……。", "もう　会えないの　かな。"});
  w.Add(WalkerSprite(14, 0));
  w.Add(Says(kBuilder, "……ううん。◆きっと　どこかで◆元気に　してる。"));
  w.Add(Says(kCommander, "帰ろう。◆われらの　国へ。"));
  w.Add(WalkerStep(10, StepDown, 1));
  w.Add(Says(kBuilder, "うん。"));
  w.Add(WalkerStep(10, StepDown, 1));
  w.Add(WalkerStep(10, StepDown, 1));
  w.Add(Face(10, FaceRightAlt));
  Talk(w, OpMessage, kCommander, {"あの　者たちに◆はじない　国を　つくろう。", "それが　われらの◆つとめだ。"});
  w.Add(WalkerStep(12, StepDown, 1));
  Talk(w, OpMessage, kCaptain, {"ああ。", "行くぞ。"});
  w.Add(WalkerStep(13, StepDown, 1));
  w.Add(Says(kViceCaptain, "へへっ　まってくれよ！"));
  w.Add(WalkerStep(14, StepUp, 1));
  Talk(w, OpMessage, kBuilder, {"みんな……。", "わたし　飛空艇で◆いつか　会いに　行くよ。"});
  w.Add(Face(14, FaceDownAlt));
  w.Add(Thinks(kBuilder, "ありがとう……。"));
  w.Add(Thinks(kBuilder, "いっしょに　旅が◆できて　よかった。"));
  w.Add(Thinks(kBuilder, "ずっと　ずっと◆わすれないよ。"));
  w.ExpectNext(85);
  w.Add(PanView(0, 800, 0, 8));
  w.Add(Wait(50));
  w.Add(SetMapDrawMode(1));
  w.Add(ResumeMusic());
  w.Add(Music(115));
  // Four effects, 48..51, each followed by Wait(20000): eight commands, 90..97, which is why
  // ExpectNext(98) follows.
  for (int effect = 48; effect <= 51; ++effect) {
    w.Add(StartEffect(9, 1, effect));
    w.Add(Wait(20000));
  }
  w.ExpectNext(98);
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));

  // Rows are event, x, y and look. Slot e - 52 gives walkers 10..14 (62 - 52 = 10), the same slots
  // the allies had in Map1340.
  const int allies[5][4] = {
      {62, 20, 75, 15}, {63, 21, 77, 55}, {64, 24, 79, 52}, {65, 25, 78, 51}, {66, 22, 79, 40}};
  for (const auto& [e, x, y, look] : allies) StageActor(w, e, x, y, 0, look, e - 52);
}

// The transfer: the view set over the four members of the next map.
void Map1344(ScriptWriter& w) {
  w.Step(1).At(22, 28);
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(0, 0, 0, 0));
  // Both pans have speed equal to distance; the second sets the view 118 right and 928 down in one
  // step.
  w.Add(PanView(118, 928, 118, 928));
  // Lands on (22, 75) of Map1345, the tile of its step-triggered event 1.
  w.Last(Warp(1345, 22, 75, FaceKeep, WarpAtOnce));
}

// The epilogue, the cleared game and the quit choice.
void Map1345(ScriptWriter& w) {
  w.Event(1).At(22, 75).Sprite(LookSavePoint).Trigger(TriggerStep).Commands();
  // The members wake in another world.
  w.Add(LockInput());
  w.Add(HoldMusic());
  // Same setup as Map1341's awakening: walkers 2..5 face down and take sprites 1218, 1243, 1268
  // and 1293.
  for (const int walker : {2, 3, 4, 5}) w.Chain(Face(walker, FaceDownAlt));
  for (const int walker : {2, 3, 4, 5}) w.Chain(WalkerSprite(walker, 1168 + 25 * walker));
  w.Add(Music(145));
  w.Add(SetMapDrawMode(0));
  w.Add(Wait(15));
  w.Add(WalkerSprite(2, 1217));
  w.Add(Wait(15));
  w.Add(WalkerSprite(2, 0));
  w.Add(Says(Member(1), "う……ん。◆ここは……？"));
  w.Add(Wait(15));
  w.Add(WalkerSprite(3, 1242));
  w.Add(Wait(15));
  w.Add(WalkerSprite(3, 0));
  w.Add(Says(Member(2), "わたしたち……◆生きてるの？"));
  w.Add(Wait(15));
  w.Add(WalkerSprite(5, 1292));
  w.Add(Wait(10));
  w.Add(WalkerSprite(5, 0));
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Wait(5));
    w.Add(Face(5, facing));
  }
  w.Add(Says(Member(4), "見たことの　ない◆場所だね。"));
  w.Add(Wait(10));
  w.Add(WalkerSprite(4, 1267));
  w.Add(Wait(5));
  w.Add(WalkerSprite(4, 0));
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Wait(5));
    w.Add(Face(4, facing));
  }
  w.Add(Says(Member(3), "べつの　世界……◆なのか？"));
  w.Add(Wait(5));
  w.ExpectNext(46);
  // The castle soldier comes down.
  w.Add(Message("おーい！　そこの　者たち！"));
  FaceTogether(w, FaceUpAlt, {2, 3, 4, 5});
  w.Add(PanView(0, 64, 0, 1));
  // Walker 6, the first soldier staged on (15, 10), comes down four, three and two tiles here and
  // one more later, ten in all, ending on row 20.
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(6, StepDown, 1));
  w.Add(PanView(0, -64, 0, -1));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Says(kCastleSoldier, "こんな　ところで◆何を　している？"));
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(2), "え……えっと……。"));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Says(kCastleSoldier, "その　石……◆もしや！"));
  FaceTogether(w, FaceDownAlt, {2, 3, 4, 5});
  w.Add(PanView(0, -48, 0, -1));
  w.Add(Wait(40));
  w.ExpectNext(72);
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Says(Member(2), "クリスタルの　かけらが◆光を　なくしてる。"));
  w.Add(WalkerStep(4, StepDown, 1));
  Talk(w, OpMessage, Member(4), {"力を　ぜんぶ◆つかったから　かな。", "でも　みんな　ぶじで◆よかった。"});
  w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Says(kCastleSoldier, "光の　かけらを　持つ◆四人の　戦士……！"));
  w.Add(Face(2, FaceUpAlt));
  w.Chain(Face(3, FaceUpAlt));
  w.Chain(Face(4, FaceUpAlt));
  w.Chain(Face(5, FaceUpAlt));
  w.Add(Says(kCastleSoldier, "言い伝えの　とおりだ！"));
  w.Add(WalkerStep(3, 7, 1));
  w.Add(Says(Member(2), "あなたは……？"));
  Hop(w, 6);
  Talk(w, OpMessage, kCastleSoldier,
       {"これは　失礼！", "わたしは　この　国の◆城の　兵士です。", "この　国には◆古い　予言が　あります。",
        "光の　戦士が　あらわれ◆世界を　すくうと。"});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(1), "光の　戦士……？"));
  w.Add(Face(4, FaceDownAlt));
  Talk(w, OpMessage, Member(3), {"ぼくたちの◆ことを　言って　いるのか？", "ちょっと　ちがう　気が◆するけど……。"});
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "ふふっ。"));
  w.Add(Face(5, FaceLeftAlt));
  w.Add(Says(Member(4), "でも　わるい　気は◆しないね。"));
  Hop(w, 6);
  w.Add(Says(kCastleSoldier, "ありがとう　ございます！◆これで　国は　すくわれる！"));
  w.ExpectNext(104);
  // The members lay down their shards, and the shards vanish.
  for (int k = 0; k < 4; ++k) StepTogether(w, StepDown, {2, 3, 4, 5});
  // Condition 1 then puts event 56's invisible layer over the look-1183 objects on those tiles, so
  // the shards vanish.
  w.Add(SetFlag(flags::kShardsLaidDown));
  for (int k = 0; k < 3; ++k) StepTogether(w, StepUp, {2, 3, 4, 5});
  w.ExpectNext(133);
  // The second soldier brings word from the castle.
  w.Add(PanView(0, 16, 0, 1));
  StepTogether(w, StepUp, {2, 3, 4, 5, 6});
  w.Add(MessageBottom("たいへんだーっ！"));
  w.Add(PanView(0, 64, 0, 1));
  // Walker 7, the second soldier staged on (16, 6), runs fifteen tiles down, five at speed 16 and
  // ten at speed 4, ending on row 21.
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(7, StepDown, 16));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(7, StepDown, 4));
  w.Add(PanView(0, -32, 0, -1));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(7, StepDown, 4));
  w.Add(Face(6, FaceRightAlt));
  w.Add(Says(kCastleSoldier, "どうした？◆何が　あった？"));
  w.Add(Face(7, FaceLeftAlt));
  Hop(w, 7);
  w.Add(Says(kCastleSoldier, "姫さまが……◆姫さまが　さらわれた！"));
  Hop(w, 6);
  w.Add(Says(kCastleSoldier, "なんだって！？"));
  FaceTogether(w, FaceDownAlt, {2, 3, 4, 5});
  w.Add(Says(Member(1), "みんな　行こう！◆城へ！"));
  w.ExpectNext(171);
  // The group sets out, walker 2 one step ahead.
  w.Add(WalkerStep(2, 7, 1));
  w.Chain(WalkerStep(3, StepUp, 1));
  w.Chain(WalkerStep(4, StepUp, 1));
  w.Chain(WalkerStep(5, StepLeft, 1));
  w.Chain(WalkerStep(6, StepUp, 1));
  w.Chain(WalkerStep(7, StepUp, 1));
  // Ten rounds of six chained steps make sixty commands, 177..236.
  for (int k = 0; k < 10; ++k) StepTogether(w, StepUp, {2, 3, 4, 5, 6, 7});
  w.ExpectNext(237);
  // The closing screen, the cleared game and the menu.
  w.Add(Wait(10));
  w.Add(StartEffect(9, 1, 52));
  w.Add(Wait(100));
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(400));
  w.Add(RecoverParty());
  // Condition 2 follows this flag and brings in event 2, the quit choice on (22, 75).
  w.Add(SetFlag(flags::kEpilogueDone));
  w.Add(MarkGameCleared());
  ClearedNotices(w);
  w.Add(UnlockInput());
  w.Last(OpenFieldMenu());
  // Commands 237..249 close the epilogue: three waits, the effect, the draw mode, the recovery,
  // the flag, the clear mark, three notices, the unlock and the menu.
  w.ExpectNext(250);

  // The quit choice on the party's tile once the epilogue is over.
  w.Event(2).At(22, 75, 1).Sprite(LookSavePoint).Trigger(TriggerStep).Condition(2).Commands();
  // One answer falls through to PrologueMode; the other jumps to the commands written after
  // JumpTo(300), which repeat the notices and reopen the menu.
  w.Add(Choice(300, "ゲームを　終了しますか？◆はい◆いいえ"));
  w.Last(PrologueMode());
  w.JumpTo(300);
  ClearedNotices(w);
  w.Add(UnlockInput());
  w.Last(OpenFieldMenu());

  // Rows are x, y and the look that AltSprite gives member k's event 41 + k.
  const int members[4][3] = {{15, 22, 218}, {14, 21, 243}, {16, 20, 268}, {17, 22, 293}};
  for (int k = 0; k < 4; ++k) {
    StageActor(w, 41 + k, members[k][0], members[k][1], 0, kMemberLooks[k], 2 + k);
    w.Event(41 + k).AltSprite(members[k][2]);
  }
  // The two soldiers: walker 6 on (15, 10) and walker 7 on (16, 6), both look 49.
  StageActor(w, 51, 15, 10, 0, 49, 6);
  StageActor(w, 53, 16, 6, 0, 49, 7);
  const int objects[4][2] = {{15, 26}, {14, 26}, {16, 25}, {17, 26}};
  for (const auto& [x, y] : objects) {
    // The same ids 55 and 56 are written for each of the four tiles: look 1183 on layer 0, covered
    // by an invisible layer 1 while condition 1 holds.
    w.Event(55).At(x, y, 0).Sprite(1183).Trigger(TriggerExamine);
    w.Event(56).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(1);
  }
  const int fence[4][2] = {{22, 74}, {22, 76}, {23, 75}, {21, 75}};
  // The four tiles around (22, 75), above, below, right and left, each get a layer-1 blocker,
  // which keeps the party on the save-point tile.
  for (const auto& [x, y] : fence) w.Event(57).At(x, y, 1).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.Condition(1, IfFlagSet(flags::kShardsLaidDown));
  w.Condition(2, IfFlagSet(flags::kEpilogueDone));
}

// 1346..1399 stay empty.
constexpr MapBlock kBlocks[] = {
    {1340, Map1340}, {1341, Map1341}, {1342, Map1342}, {1343, Map1343}, {1344, Map1344}, {1345, Map1345},
    {1346, nullptr}, {1347, nullptr}, {1348, nullptr}, {1349, nullptr}, {1350, nullptr}, {1351, nullptr},
    {1352, nullptr}, {1353, nullptr}, {1354, nullptr}, {1355, nullptr}, {1356, nullptr}, {1357, nullptr},
    {1358, nullptr}, {1359, nullptr}, {1360, nullptr}, {1361, nullptr}, {1362, nullptr}, {1363, nullptr},
    {1364, nullptr}, {1365, nullptr}, {1366, nullptr}, {1367, nullptr}, {1368, nullptr}, {1369, nullptr},
    {1370, nullptr}, {1371, nullptr}, {1372, nullptr}, {1373, nullptr}, {1374, nullptr}, {1375, nullptr},
    {1376, nullptr}, {1377, nullptr}, {1378, nullptr}, {1379, nullptr}, {1380, nullptr}, {1381, nullptr},
    {1382, nullptr}, {1383, nullptr}, {1384, nullptr}, {1385, nullptr}, {1386, nullptr}, {1387, nullptr},
    {1388, nullptr}, {1389, nullptr}, {1390, nullptr}, {1391, nullptr}, {1392, nullptr}, {1393, nullptr},
    {1394, nullptr}, {1395, nullptr}, {1396, nullptr}, {1397, nullptr}, {1398, nullptr}, {1399, nullptr}};

}  // namespace

// Returns the whole table: the six scripted maps plus 1346..1399 with nullptr, sixty entries in
// all.
std::span<const MapBlock> EndingBlocks() { return kBlocks; }

}  // namespace qrzt
