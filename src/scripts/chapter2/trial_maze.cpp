// The ancients' timed maze behind the riding birds' king: the entrance hall
// (675) with its save point, whose north door starts the thirty-minute
// clock; the floors (676..679, 681), a room that heals the party once (682)
// and the last room (683), whose chest holds the stone, springs a trap,
// stops the clock and sends the party out to the world map. Several chests
// hold a monster that must be beaten first. The clock's end is map 684.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

void Door(ScriptWriter& w, int e, int x, int y, int map, int to_x, int to_y) {
  w.Exit(e, Warp(map, to_x, to_y, FaceKeep)).At(x, y);
}

// The chests with a monster inside: the battle before the item.
const char* const kMonster = "たからばこの　中から◆魔物が　とびだして　きた！";

void Map675(ScriptWriter& w) {
  Door(w, 1, 6, 14, 661, 12, 9);
  Door(w, 2, 12, 14, 661, 18, 9);
  // Into the maze: the clock starts once the party is inside.
  w.Step(3).At(9, 7);
  w.Add(Caption(names::kTrialMaze));
  w.Add(Warp(676, 13, 34, FaceKeep));
  w.Add(Wait(10));
  w.Chain(Music(48));
  w.Add(StartCountdown30());
  w.Last(KeepFieldMusicInBattle(true));
  w.ExpectNext(9);
  w.SavePoint(7).At(9, 10);
}

void Map676(ScriptWriter& w) {
  Door(w, 1, 5, 6, 677, 3, 26);
  Door(w, 2, 17, 5, 677, 15, 26);
  w.ExpectNext(3);
  MonsterChest(w, 20, 3, 38, 101, 884, 1, kMonster, {.item = 7});
  w.ExpectNext(11);
  w.Treasure(22, 35, 30, 23, 885, 2);
}

void Map677(ScriptWriter& w) {
  Door(w, 1, 3, 27, 676, 5, 7);
  Door(w, 2, 15, 27, 676, 17, 6);
  Door(w, 3, 15, 4, 678, 19, 36);
  Door(w, 4, 23, 4, 678, 29, 36);
  w.ExpectNext(5);
  w.Treasure(20, 11, 17, 5, 886, 1);
  MonsterChest(w, 22, 10, 17, 5, 887, 2, kMonster, {.item = 401});
  w.ExpectNext(17);
  MonsterChest(w, 24, 19, 19, 100, 888, 3, kMonster, {.item = 37, .message_first = true});
  w.ExpectNext(25);
  w.Treasure(26, 20, 14, 814, 889, 4);
}

void Map678(ScriptWriter& w) {
  Door(w, 1, 11, 37, 681, 12, 21);
  Door(w, 2, 19, 37, 677, 15, 5);
  Door(w, 3, 29, 37, 677, 23, 5);
  Door(w, 4, 19, 15, 679, 21, 23);
  Door(w, 5, 16, 3, 679, 13, 7);
  Door(w, 6, 25, 2, 679, 24, 8);
  Door(w, 7, 8, 9, 679, 5, 14);
  Door(w, 8, 4, 19, 681, 9, 8);
  w.ExpectNext(9);
  w.Treasure(20, 35, 9, 817, 890, 1);
  w.Treasure(22, 9, 33, 171, 891, 2);
  // The chest of gold: its flag first, then the gold.
  w.Chest(24, 15, 35, 3);
  w.Add(SetFlag(892));
  w.Add(Gold(5000));
  w.Add(Sound(806));
  w.Last(Message(ScriptWriter::GoldObtained(5000)));
  w.Condition(3, IfFlagSet(892));
  w.Treasure(26, 9, 32, 555, 893, 4);
  w.Treasure(28, 12, 33, 834, 894, 5);
  w.ExpectNext(29);
  w.Condition(4, IfFlagSet(893));
  w.Condition(5, IfFlagSet(894));
  // Seven chests lie open from the start.
  w.Event(30)
      .At(15, 36, 1)
      .At(13, 34, 1)
      .At(14, 35, 1)
      .At(15, 33, 1)
      .At(10, 34, 1)
      .At(10, 35, 1)
      .At(10, 33, 1)
      .Sprite(LookChestOpened)
      .Trigger(TriggerExamine);
}

void Map679(ScriptWriter& w) {
  Door(w, 1, 13, 8, 678, 16, 4);
  Door(w, 2, 24, 9, 678, 25, 3);
  Door(w, 3, 21, 24, 678, 19, 16);
  Door(w, 4, 5, 15, 678, 8, 10);
  w.ExpectNext(5);
  w.Treasure(20, 3, 5, 16, 895, 1);
  w.Treasure(22, 5, 6, 942, 896, 2);
}

void Map681(ScriptWriter& w) {
  Door(w, 1, 9, 7, 678, 4, 18);
  Door(w, 2, 12, 20, 678, 11, 36);
  Door(w, 3, 10, 18, 682, 4, 6);
  w.ExpectNext(4);
  MonsterChest(w, 20, 17, 27, 99, 897, 1, kMonster, {.item = 475});
  w.Condition(1, IfFlagSet(897));
}

// A chest that heals the party, once in the game.
void Map682(ScriptWriter& w) {
  Door(w, 1, 4, 5, 681, 10, 17);
  Door(w, 2, 14, 5, 683, 10, 13);
  w.ExpectNext(3);
  w.Chest(50, 4, 12, 21);
  w.Add(SetFlag(flags::kTrialHealed));
  w.Add(Sound(806));
  w.Add(Wait(5));
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(RecoverParty());
  w.Last(Message("ＨＰと　ＭＰが◆かいふく　した！"));
  w.Condition(21, IfFlagSet(flags::kTrialHealed));
}

// The stone, the trap that closes the walls, and the king's voice that
// sends the party up and out.
void TheStone(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(SetFlag(flags::kTrialStoneTaken));
  w.Add(Sound(806));
  w.Add(Message("「" + std::string(names::kAirshipStone) + "」を手に入れた"));
  w.Add(KeyItem(6));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "やった！◆これで　飛空艇が◆うごかせる！"));
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(40));
  w.Add(Message("な　なに！？"));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Face(0, FaceRightAlt));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "しまった！◆わなだ！"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "かべが　せまって◆くる！"));
  w.Add(KeepFieldMusicInBattle(false));
  w.ExpectNext(21);
  w.Add(Battle(98));
  w.Chain(Music(127));
  w.Add(MemberAsLeader(1));
  w.Add(StopCountdown());
  w.Add(Says(Member(1), "ゆれが……◆とまった？"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "たすかった◆ようだな。"));
  w.Add(Message("どこからか　声が◆きこえて　くる……。"));
  w.Add(MemberAsLeader(0));
  w.Add(Says(speakers::kBirdKing, "みごとだ。◆よくぞ　試練を◆のりこえた。"));
  w.Add(Says(speakers::kBirdKing, "地上へ　おくって◆やろう。"));
  w.Add(UnlockInput());
  w.Last(Warp(119, 47, 45, FaceDownAlt));
}

void Map683(ScriptWriter& w) {
  Door(w, 1, 10, 14, 682, 14, 6);
  w.ExpectNext(2);
  w.Chest(20, 10, 8, 1);
  TheStone(w);
  w.ExpectNext(34);
  w.Condition(1, IfFlagSet(flags::kTrialStoneTaken));
}

constexpr MapBlock kBlocks[] = {
    {675, Map675},  {676, Map676}, {677, Map677}, {678, Map678}, {679, Map679},
    {680, nullptr}, {681, Map681}, {682, Map682}, {683, Map683},
};

}  // namespace

std::span<const MapBlock> TrialMazeBlocks() { return kBlocks; }

}  // namespace qrzt
