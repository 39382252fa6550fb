// The cave of the sealed tablet (1150..1160): three cave maps with one of
// the eight dragons, a gold chest, two monster chests and sixteen item
// chests; the tablet room, whose sealed monster, once beaten, opens the
// hidden way and carries the party through five passing maps (1154..1158)
// into the room behind it (1159); and the passage on to the hidden town.
//
// Once the hole behind the tablet is found (flag 82) the stairs of the third
// map lead straight to the room behind it.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

using chapter7::LookWalkable;

// Hidden passages: cells the party may enter whatever the rock.
void Passages(ScriptWriter &w, std::initializer_list<std::pair<int, int>> cells) {
  for (const auto &[x, y] : cells) w.Event(10).At(x, y).Sprite(LookWalkable).Trigger(TriggerStep).Passage(2);
}

constexpr const char *kChestMonster = "たからばこの　中から◆まものが　とびだしてきた！";

void Map1150(ScriptWriter &w) {
  w.Exit(1, Warp(142, 35, 18, FaceDownAlt)).At(23, 5);
  w.Exit(2, Warp(1151, 23, 16, FaceKeep)).At(9, 37);
  w.Exit(3, Warp(1151, 38, 16, FaceKeep)).At(23, 37);
  Passages(w, {{27, 7}, {13, 6}, {41, 9}, {13, 30}});
  // Commands 4..7 are not registered.
  w.JumpTo(8);
  MonsterChest(w, 20, 9, 11, 288, 650, 21, kChestMonster);
  w.ExpectNext(13);
  w.Treasure(22, 37, 9, 7, 651, 22);
  w.Treasure(24, 23, 21, 8, 652, 23);
  w.Treasure(26, 23, 45, 6, 653, 24);
  w.ExpectNext(25);
  chapter7::EightDragonBattle(w, {.event = 43,
                                  .x = 20,
                                  .y = 33,
                                  .look = 74,
                                  .formation = 506,
                                  .flag = flags::kTabletCaveDragon,
                                  .condition = 15});
}

void Map1151(ScriptWriter &w) {
  w.Exit(1, Warp(1150, 9, 36, FaceKeep)).At(23, 15);
  w.Exit(2, Warp(1150, 23, 36, FaceKeep)).At(38, 15);
  w.Exit(3, Warp(1152, 9, 16, FaceKeep)).At(23, 13);
  w.Exit(4, Warp(1152, 23, 16, FaceKeep)).At(38, 13);
  w.Exit(5, Warp(1152, 23, 40, FaceKeep)).At(37, 37);
  Passages(w, {{33, 42}, {27, 48}, {13, 20}, {13, 34}, {41, 33}, {41, 8}, {13, 46}});
  w.ExpectNext(6);
  GoldChest(w, 20, 37, 45, 29999, 654, 21);
  w.ExpectNext(10);
  w.Treasure(22, 20, 44, 23, 655, 22);
  w.Treasure(24, 6, 48, 845, 656, 23);
  w.Treasure(26, 9, 33, 1113, 657, 24);
  w.Treasure(28, 20, 30, 72, 658, 25);
  w.ExpectNext(26);
  MonsterChest(w, 30, 20, 35, 288, 659, 26, kChestMonster);
}

void Map1152(ScriptWriter &w) {
  w.Exit(1, Warp(1151, 23, 12, FaceKeep)).At(9, 15);
  w.Exit(2, Warp(1151, 38, 12, FaceKeep)).At(23, 15);
  w.Exit(3, Warp(1151, 37, 36, FaceKeep)).At(23, 39);
  w.Exit(4, Warp(1153, 18, 29, FaceKeep)).At(37, 29);
  w.Exit(5, Warp(1159, 18, 29, FaceKeep)).At(37, 29, 1).Condition(1);
  Passages(w, {{41, 33}, {13, 34}});
  w.ExpectNext(6);
  w.SavePoint(11).At(23, 44);
  w.ExpectNext(7);
  w.Treasure(20, 23, 32, 180, 660, 21);
  w.Treasure(22, 9, 45, 3, 661, 22);
  w.Treasure(24, 6, 6, 62, 662, 23);
  w.Treasure(26, 12, 6, 1115, 663, 24);
  w.Treasure(28, 12, 12, 7, 664, 25);
  w.Treasure(30, 6, 12, 42, 665, 26);
  w.Treasure(32, 37, 20, 269, 666, 27);
  w.Treasure(34, 23, 23, 839, 667, 28);
  w.Treasure(36, 37, 45, 2, 668, 29);
  w.Condition(1, IfFlagSet(flags::kHoleFound));
}

// The tablet: a voice, the monster sealed in it, and once beaten the way
// it opens; the party is carried on from the cell below the tablet.
void Map1153(ScriptWriter &w) {
  const Speaker sealed{names::kTabletMonster};
  w.Exit(1, Warp(1152, 37, 30, FaceKeep)).At(18, 30);
  w.ExpectNext(2);
  w.Event(2).At(18, 15).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Message("古い　石板が　ある。◆なにか　きざまれている……"));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("「……だれだ……」"));
  w.Add(Message("どこからか　声が◆きこえてくる……"));
  w.Add(Face(0, FaceUpAlt));
  Talk(w, OpMessage, sealed,
       {"わが　ねむりを◆さますのは　だれだ。", "この　石板に　封じられて◆千年……。", "ちからを　しめせ！"});
  w.ExpectNext(11);
  w.Add(Battle(355));
  w.Add(Says(sealed, "みごとだ……。◆かくされた　道を◆おしえて　やろう。"));
  w.Add(LearnTechnique(35));
  w.Add(Sound(803));
  w.Add(Shake(20, 20));
  w.Add(PanView(0, 96, 0, 1));
  w.Add(Wait(40));
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
}

// The passing maps: the party, standing on the event, is carried on to the
// next id at once, after a short look.
void PassingMap(ScriptWriter &w, int frames) {
  w.Step(1).At(18, 16);
  w.Add(Wait(frames));
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
}
void Map1154To1157(ScriptWriter &w) { PassingMap(w, 2); }
void Map1158(ScriptWriter &w) { PassingMap(w, 35); }

void Map1159(ScriptWriter &w) {
  w.Exit(1, Warp(1152, 37, 30, FaceKeep)).At(18, 30);
  w.Exit(2, Warp(1160, 9, 36, FaceKeep)).At(18, 6);
  w.ExpectNext(3);
  w.Event(3).At(18, 16).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(Sound(806));
  w.Add(MessageBottom("かべに　大きな　あなが◆あいている！"));
  w.Add(PanView(0, -96, 0, -2));
  w.Add(Wait(48));
  w.Add(SetFlag(flags::kHoleFound));
  w.Last(UnlockInput());
  w.Event(4).At(18, 16, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(1);
  w.Condition(1, IfFlagSet(flags::kHoleFound));
}

void Map1160(ScriptWriter &w) {
  w.Exit(1, Warp(1159, 18, 7, FaceKeep)).At(9, 37);
  w.ExpectNext(2);
  w.Step(2).At(9, 5);
  w.Add(Caption(names::kHiddenTown));
  w.Add(Warp(1161, 19, 22, FaceKeep));
  w.Last(Music(110));
}

constexpr MapBlock kBlocks[] = {{1150, Map1150},       {1151, Map1151},       {1152, Map1152},
                                {1153, Map1153},       {1154, Map1154To1157}, {1155, Map1154To1157},
                                {1156, Map1154To1157}, {1157, Map1154To1157}, {1158, Map1158},
                                {1159, Map1159},       {1160, Map1160}};

}  // namespace

std::span<const MapBlock> TabletCaveBlocks() { return kBlocks; }

}  // namespace qrzt
