// The tower of the royal line in world sector 118 (850..863): the entrance
// hall, seven floors of one plan, the top floor where the king waits, and
// small side rooms with a chest or a save point. On the top floor the king
// fights the party as a monster, then gives it his soul, a summon, and
// vanishes. The ids 851 and 864..869 hold no map.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int kKingsSoul = 966;

void Map850(ScriptWriter& w) {
  w.Exit(1, Warp(118, 56, 39, FaceKeep)).At(8, 24);
  w.Exit(2, Warp(852, 58, 58, FaceKeep)).At(16, 21);
  w.Treasure(31, 2, 18, 7, 984, 1);
}

// The ways of every floor of the plan: up to the floor above, the pair of
// passages across the floor (at once), and down to the floor below.
void FloorWays(ScriptWriter& w) {
  const int floor = w.MapId();
  w.Exit(1, Warp(floor + 1, 55, 56, FaceKeep, WarpAtOnce)).At(30, 12);
  w.Exit(2, Warp(floor, 59, 13, FaceKeep, WarpAtOnce)).At(34, 57);
  w.Exit(3, Warp(floor, 34, 56, FaceKeep, WarpAtOnce)).At(59, 12);
  if (floor == 852) {
    w.Exit(4, Warp(850, 16, 20, FaceKeep)).Area(57, 57, 59, 57);
  } else {
    w.Exit(4, Warp(floor - 1, 30, 13, FaceKeep, WarpAtOnce)).At(55, 57);
  }
}

void Map852(ScriptWriter& w) {
  FloorWays(w);
  w.Treasure(31, 36, 29, 1, 985, 1);
}

void Map853(ScriptWriter& w) {
  FloorWays(w);
  w.Exit(5, Warp(860, 9, 15, FaceKeep)).Area(55, 13, 57, 13);
}

void Map854(ScriptWriter& w) {
  FloorWays(w);
  w.Treasure(31, 28, 29, 1, 986, 1);
  w.Treasure(33, 36, 44, 8, 987, 2);
}

void Map855(ScriptWriter& w) {
  FloorWays(w);
  w.Exit(5, Warp(861, 9, 15, FaceKeep)).Area(55, 13, 57, 13);
}

void Map856(ScriptWriter& w) {
  FloorWays(w);
  w.Exit(5, Warp(862, 9, 15, FaceKeep)).At(32, 13);
  w.Treasure(31, 28, 29, 3, 988, 1);
}

void Map857(ScriptWriter& w) {
  FloorWays(w);
  w.Exit(5, Warp(862, 9, 15, FaceKeep)).At(56, 13);
}

void Map858(ScriptWriter& w) {
  FloorWays(w);
  w.Exit(5, Warp(863, 9, 15, FaceKeep)).At(33, 43);
}

// The king walks down to the party, fights it, gives it his soul and
// vanishes.
void KingsScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(PanView(0, 48, 0, 1));
  w.Add(Wait(32));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessageBottom, Member(1), {"あれは……", "王さま……？"});
  w.Add(Wait(32));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(1, StepRight, 1));
  w.Add(WalkerStep(1, StepRight, 1));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.ExpectNext(23);
  Talk(w, OpMessage, kTowerKing,
       {"よくぞ　来た。◆わが　一族の　血には◆さだめが　ある。",
        "この　塔を　まもり◆力を　ためす　ことだ。◆たとえ　魔物と　なっても。"});
  Talk(w, OpMessage, Member(1), {"魔物……？◆王さま　いったい◆なにを……！"});
  Talk(w, OpMessage, kTowerKing, {"ことばは　いらぬ。◆王家の　血に　かけて◆おまえたちを　ためそう！"});
  w.Add(MessageIn(OpMessage, "　手かげんは　せぬぞ。"));
  w.Add(MessageIn(OpMessage, "　さあ◆かかって　まいれ！"));
  w.ExpectNext(29);
  w.Add(Battle(202));
  w.Chain(Music(144));
  Talk(w, OpMessage, kTowerKing, {"見事だ……。◆よくぞ　わしを　こえた。"});
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessage, Member(2), {"王さま！◆どうして　こんな◆ことを……！"});
  Talk(w, OpMessage, kTowerKing,
       {"わしは　とうに◆この世の　者では　ない。◆たましいだけが　のこった。",
        "この　塔で　力を◆まもって　きたのだ。", "王家の　さだめだ。", "だが　それも◆もう　おわる。",
        "おまえたちの　力は◆しかと　見とどけた。",
        "わが　たましいを◆おまえたちに　たくそう。◆世界を　すくう　ために。",
        "つかって　くれ。◆えんりょは　いらぬ。", "さあ……。", "うけとるがよい。"});
  Talk(w, OpMessage, Member(2), {"王さま……。◆ありがとう　ございます。"});
  Talk(w, OpMessage, kTowerKing, {"民を　たのんだぞ。◆世界を……。"});
  w.Add(MessageIn(OpMessage, "　さらばだ……◆勇者たちよ。"));
  // The king blinks out and stays gone.
  w.ExpectNext(46);
  Blink(w, flags::kTowerKingGone, 6);
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"王さま……。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(73);
  w.Add(Item(kKingsSoul));
  w.Add(SetFlag(flags::kKingsSoulTaken));
  w.Add(Wait(10));
  w.Add(Message("王の　たましい◆「" + w.ItemName(kKingsSoul) + "」を◆手に入れた！"));
  w.Add(PanView(0, -16, 0, -1));
  w.Chain(Music(66));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"王さまの　思い……◆むだには　しない。◆かならず　世界を　すくおう。"});
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessage, Member(2), {"城に　もどって◆このことを　つたえましょう。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(84);
  w.Last(UnlockInput());
}

void Map859(ScriptWriter& w) {
  w.Exit(1, Warp(859, 59, 13, FaceKeep, WarpAtOnce)).At(34, 57);
  w.Exit(3, Warp(859, 34, 56, FaceKeep, WarpAtOnce)).At(59, 12);
  w.Exit(4, Warp(858, 30, 13, FaceKeep, WarpAtOnce)).At(55, 57);
  w.Treasure(31, 36, 29, 6, 989, 1);
  // Arriving from the floor below turns the king toward the party.
  w.ExpectNext(8);
  w.Step(5).At(55, 56);
  w.Last(Face(1, FaceUpAlt));
  w.Event(41).At(32, 10).Sprite(20).Trigger(WalkerTrigger(9, 1));
  w.Event(42).At(32, 10, 1).Sprite(LookInvisible).Trigger(3).Condition(3);
  w.Event(44).At(34, 14, 1).Sprite(LookInvisible).Trigger(3).Condition(3);
  w.Step(43).At(34, 14);
  KingsScene(w);
  w.Condition(3, IfFlagSet(flags::kTowerKingGone));
}

// A side room with a chest, whose way out leads to (56, 14) of the floor.
void SideRoom(ScriptWriter& w, int floor, int item, int flag) {
  w.Exit(1, Warp(floor, 56, 14, FaceKeep)).At(9, 16);
  w.Treasure(31, 9, 6, item, flag, 1);
}

void Map860(ScriptWriter& w) { SideRoom(w, 853, 212, 991); }
void Map861(ScriptWriter& w) { SideRoom(w, 855, 226, 992); }
// Entered from floors 856 and 857 alike, it always leads back to 857.
void Map862(ScriptWriter& w) { SideRoom(w, 857, 429, 993); }

void Map863(ScriptWriter& w) {
  w.Exit(1, Warp(858, 33, 44, FaceKeep)).At(9, 16);
  w.SavePoint(11).At(9, 6);
}

constexpr MapBlock kBlocks[] = {{850, Map850},  {851, nullptr}, {852, Map852},  {853, Map853},  {854, Map854},
                                {855, Map855},  {856, Map856},  {857, Map857},  {858, Map858},  {859, Map859},
                                {860, Map860},  {861, Map861},  {862, Map862},  {863, Map863},  {864, nullptr},
                                {865, nullptr}, {866, nullptr}, {867, nullptr}, {868, nullptr}, {869, nullptr}};

}  // namespace

std::span<const MapBlock> RoyalTowerBlocks() { return kBlocks; }

}  // namespace qrzt
