// The space a dragon sealed away from the world (881..888): a magic circle
// whose centre leads back, rooms whose doors open by floor switches (one
// switch; two switches and two doors; eight switches and a hidden chest;
// seven switches that toggle each other; five that show one after the
// other), a treasure room, and the dragon, who fights the party and leaves
// a token that gives every member a job. The ids 880 and 889 hold no map.
#include <string>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int16_t LookSwitch = 1115;
constexpr int16_t LookSwitchPressed = 1118;
constexpr int16_t LookPath = 1051;
constexpr int kSwitchSound = 807;

// A closed door two cells tall at (x, y) and (x, y + 1), events e..e + 3:
// the door's halves, and over them the open door while condition c holds;
// the commands written next are those of the open door's lower cell.
void Door(ScriptWriter& w, int e, int x, int y, int c) {
  TwoCellDoor(w, e, e + 1, x, y);
  w.Event(e + 2).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(c);
  w.Event(e + 3).At(x, y + 1, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(c).Commands();
}

// A floor switch, event e on layer 0 of (x, y), whose commands are written
// next, and its pressed look, event e + 1 on the layer above, while
// condition c holds.
void Switch(ScriptWriter& w, int e, int x, int y, int c, int layer = 0) {
  w.Event(e).At(x, y, layer).Sprite(LookSwitch).Trigger(TriggerStep).Passage(2).Commands();
  w.Event(e + 1).At(x, y, layer + 1).Sprite(LookSwitchPressed).Trigger(TriggerStep).Passage(2).Condition(c);
}

// A switch that sets its flag and clicks.
void SimpleSwitch(ScriptWriter& w, int e, int x, int y, int c, int flag) {
  Switch(w, e, x, y, c);
  w.Add(SetFlag(flag));
  w.Last(Sound(kSwitchSound));
}

void Map881(ScriptWriter& w) {
  w.Exit(1, Warp(882, 10, 5, FaceKeep)).At(15, 37);
  // The magic circle, three rows of three; its centre leads back.
  for (int k = 0; k < 9; ++k) {
    const int x = 14 + k % 3, y = 25 + k / 3;
    EventWriter cell = w.Event(12 + k);
    cell.At(x, y)
        .Sprite(static_cast<int16_t>(1013 + k % 3 + 25 * (k / 3)))
        .Trigger(TriggerStep)
        .Condition(0)
        .Passage(2);
    if (k == 4) {
      cell.Commands();
      w.Chain(Music(36));
      w.Last(Warp(534, 11, 12, FaceDown));
    }
  }
}

void Map882(ScriptWriter& w) {
  w.Exit(1, Warp(881, 15, 36, FaceKeep)).At(10, 4);
  Door(w, 11, 17, 7, 1);
  w.Last(Warp(883, 26, 33, FaceKeep));
  SimpleSwitch(w, 21, 19, 21, 1, 320);
  w.Condition(1, IfFlagSet(320));
  w.Treasure(31, 12, 19, 4, 805, 21);
}

void Map883(ScriptWriter& w) {
  w.Exit(1, Warp(882, 17, 9, FaceKeep)).At(26, 34);
  // Through the first door the eight switches beyond are all released.
  Door(w, 11, 26, 17, 1);
  for (int f = 323; f < 330; ++f) w.Chain(ClearFlag(f));
  w.Add(ClearFlag(330));
  w.Last(Warp(885, 12, 17, FaceKeep));
  SimpleSwitch(w, 15, 27, 8, 1, 321);
  w.Condition(1, IfFlagSet(321));
  Door(w, 17, 27, 5, 2);
  w.Last(Warp(884, 7, 14, FaceKeep));
  SimpleSwitch(w, 21, 2, 5, 2, 322);
  w.Condition(2, IfFlagSet(322));
  w.Treasure(31, 21, 8, 262, 806, 11);
  w.Treasure(33, 36, 27, 3, 807, 12);
  // A path over rough ground to the second switch.
  EventWriter path = w.Event(50);
  for (int k = 6; k <= 12; ++k) path.At(2, k).Sprite(LookPath).Trigger(TriggerStep).Passage(2);
  for (int k = 2; k <= 9; ++k) path.At(k, 12).Sprite(LookPath).Trigger(TriggerStep).Passage(2);
}

void Map884(ScriptWriter& w) {
  w.Exit(1, Warp(883, 27, 7, FaceKeep)).At(7, 15);
  w.Treasure(21, 15, 8, 242, 808, 1);
  w.Treasure(23, 14, 9, 84, 809, 2);
  w.Chest(25, 13, 11, 3);
  w.Find(Gold(20000), 810, ScriptWriter::GoldObtained(20000));
  w.Condition(3, IfFlagSet(810));
}

void Map885(ScriptWriter& w) {
  w.Exit(1, Warp(883, 26, 19, FaceKeep)).At(12, 18);
  // Through the door the seven switches beyond are all released.
  Door(w, 11, 15, 5, 1);
  for (int f = 331; f <= 337; ++f) w.Chain(ClearFlag(f));
  w.Last(Warp(886, 29, 46, FaceKeep));
  constexpr std::pair<int, int> kSwitches[] = {{4, 8},  {11, 7},  {17, 15}, {3, 15},
                                               {5, 13}, {13, 11}, {3, 5},   {11, 15}};
  for (int k = 0; k < 8; ++k)
    SimpleSwitch(w, 15 + 2 * k, kSwitches[k].first, kSwitches[k].second, 11 + k, 323 + k);
  // The door opens with all eight pressed.
  for (int k = 0; k < 8; ++k) w.Condition(1 + k, IfFlagSet(323 + k), k < 7 ? 2 + k : 0);
  for (int k = 0; k < 8; ++k) w.Condition(11 + k, IfFlagSet(323 + k));
  // The hidden chest shows only while exactly the first four are pressed.
  w.Condition(20, IfFlagSet(flags::kSealedSpaceHiddenChest), 21);
  for (int k = 0; k < 4; ++k) w.Condition(21 + k, IfFlagSet(323 + k), 22 + k);
  for (int k = 0; k < 4; ++k) w.Condition(25 + k, IfFlagClear(327 + k), k < 3 ? 26 + k : 0);
  w.Event(31).At(17, 5).Sprite(LookInvisible).Trigger(3);
  w.ExpectNext(26);
  w.Event(32).At(17, 5, 1).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(21).Commands();
  w.ItemGet(839, flags::kSealedSpaceHiddenChest, 20);
  w.Event(33).At(17, 5, 2).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(20);
}

// A switch of the seven: it sets its own flag and toggles its neighbours'.
struct ToggleSwitch {
  int e, x, y, flag;
  bool chained;  // whether the first commands run in one frame
  std::initializer_list<int> toggles;
};

void Map886(ScriptWriter& w) {
  w.Exit(1, Warp(885, 15, 7, FaceKeep)).At(29, 47);
  Door(w, 11, 29, 9, 1);
  w.Last(Warp(887, 19, 36, FaceKeep));
  for (int n = 1; n <= 7; ++n) w.Condition(n, IfFlagSet(330 + n), n < 7 ? n + 1 : 0);
  for (int n = 11; n <= 17; ++n) w.Condition(n, IfFlagSet(320 + n));
  const ToggleSwitch kSwitches[] = {{15, 29, 36, 331, false, {333}},
                                    {17, 23, 30, 332, true, {333}},
                                    {19, 29, 30, 333, true, {331, 332, 334, 336}},
                                    {21, 35, 30, 334, true, {333}},
                                    {23, 23, 21, 335, true, {336}},
                                    {25, 29, 24, 336, true, {333, 335, 337}},
                                    {27, 35, 21, 337, true, {336}}};
  for (const ToggleSwitch& s : kSwitches) {
    Switch(w, s.e, s.x, s.y, s.flag - 320);
    // The commands before the last flag run in one frame, but for the
    // first switch's.
    const auto write = [&](const ScriptCommand& command, bool more) {
      if (s.chained && more) {
        w.Chain(command);
      } else {
        w.Add(command);
      }
    };
    write(SetFlag(s.flag), true);
    size_t k = 0;
    for (const int other : s.toggles) write(ToggleFlag(other), ++k < s.toggles.size());
    w.Last(Sound(kSwitchSound));
  }
  w.SavePoint(9).At(29, 14);
  w.ExpectNext(30);
  w.Chest(31, 12, 21, 21);
  for (int k = 0; k < 3; ++k) w.Add(Item(22));
  w.Find(Item(22), 812, "「" + w.ItemName(22) + "」を　４こ◆手に入れた！");
  w.Condition(21, IfFlagSet(812));
  w.Treasure(33, 46, 21, 32, 813, 22);
}

void Map887(ScriptWriter& w) {
  w.Exit(1, Warp(886, 29, 11, FaceKeep)).At(19, 37);
  Door(w, 11, 17, 5, 5);
  w.Last(Warp(888, 10, 15, FaceKeep));
  for (int n = 1; n <= 5; ++n) w.Condition(n, IfFlagSet(338 + n));
  // Each switch after the first shows once the one before is pressed.
  SimpleSwitch(w, 15, 3, 26, 1, 339);
  constexpr std::pair<int, int> kLater[] = {{24, 24}, {3, 14}, {33, 22}, {18, 16}};
  for (int k = 0; k < 4; ++k) {
    const auto [x, y] = kLater[k];
    const int e = 17 + 3 * k;
    w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2);
    Switch(w, e + 1, x, y, k + 2, 1);
    w.Event(e + 1).Condition(k + 1);
    w.Add(SetFlag(340 + k));
    w.Last(Sound(kSwitchSound));
  }
  w.Treasure(31, 3, 28, 57, 814, 21);
  w.Treasure(33, 5, 14, 6, 815, 22);
  w.Treasure(35, 5, 26, 16, 816, 23);
  w.Treasure(37, 54, 15, 72, 817, 24);
}

// The dragon speaks, fights, turns into its token and back, and leaves the
// token's job.
void DragonsScene(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessageBottom, kSealedDragon,
       {"よくぞ　来た。", "われは　八竜の　ひとつ。", "いにしえに　知恵を◆さずかった　竜だ。",
        "その　知恵を　まもる　ため", "われは　みずから◆この　空間に　身を◆封じたのだ。",
        "知恵を　のぞむなら◆力を　しめせ。", "ゆくぞ！"});
  w.Add(Battle(207));
  Talk(w, OpMessageBottom, kSealedDragon,
       {"見事だ。", "おまえたちに　なら◆わが　知恵を　たくせる。", "うけとるがよい。"});
  w.ExpectNext(14);
  Blink(w, flags::kSealedDragonToken, 3, {.first = 1, .wait_first = true});
  w.Add(MemberAsLeader(3));
  Talk(w, OpMessageBottom, Member(3),
       {"あなたは◆どうなるの？　消えて◆しまうの？", "それで　いいの……？◆ほかに　道は　ないの？"});
  Talk(w, OpMessageBottom, kSealedDragon,
       {"案ずるな。◆われの　知恵は◆おまえたちと　ともに　ある。", "それで　よいのだ。◆さあ　ゆけ。"});
  w.ExpectNext(31);
  Blink(w, flags::kSealedDragonToken, 3, {.wait_first = true});
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessageBottom, Member(4), {"ありがとう。", "この　知恵◆だいじに　つかうよ。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(47);
  w.Add(SetFlag(flags::kSealedDragonJobGiven));
  w.Add(Sound(807));
  w.Add(MessageBottom("しるしが　ひかって　きえた……◆「" + w.JobName(16) + "」の　ジョブを◆さずかった！"));
  w.Add(GrantJobToAll(16));
  w.Add(Wait(30));
  w.Last(UnlockInput());
}

void Map888(ScriptWriter& w) {
  w.Exit(1, Warp(887, 17, 7, FaceKeep)).At(10, 16);
  w.Event(51).At(10, 7).Sprite(1140).Trigger(WalkerTrigger(9, 1));
  w.Event(52).At(10, 7, 1).Sprite(1012).Trigger(TriggerExamine).Condition(1);
  w.Event(53).At(10, 7, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.Cover(42, 2).At(10, 9);
  w.ExpectNext(2);
  w.Event(41).At(10, 9).Sprite(LookInvisible).Trigger(21).Commands();
  DragonsScene(w);
  w.Condition(1, IfFlagSet(flags::kSealedDragonToken));
  w.Condition(2, IfFlagSet(flags::kSealedDragonJobGiven));
}

constexpr MapBlock kBlocks[] = {{880, nullptr}, {881, Map881}, {882, Map882}, {883, Map883}, {884, Map884},
                                {885, Map885},  {886, Map886}, {887, Map887}, {888, Map888}, {889, nullptr}};

}  // namespace

std::span<const MapBlock> SealedDragonSpaceBlocks() { return kBlocks; }

}  // namespace qrzt
