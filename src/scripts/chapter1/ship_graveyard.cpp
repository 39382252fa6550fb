// The ship graveyard: the cliff whose buried cave the engineer blows open
// (563, then 564 with the cave open), and the wrecks 565..571, each block
// also serving the later version of its map (900..906). Inside the wrecks
// the exits follow the world in force (flag 218) and not the id: the second
// world leads on to the 900-series maps. The airship's resting place (572)
// has a file of its own.
#include <string>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int kLaterVersion = 335;  // 565..572 become 900..907 in the second world
constexpr int16_t LookEngineer = 40;
constexpr int16_t LookWalkOver = 1051;
constexpr int kEngineerSlot = 9;

bool SecondWorld(const ScriptWriter& w) { return w.Flag(flags::kSecondWorld) == 1; }

// A warp to a map of the wrecks and its cell: the first world's map, or its
// later version in the second world.
ScriptCommand Wreck(const ScriptWriter& w, int map, int x, int y, int facing) {
  return Warp(SecondWorld(w) ? map + kLaterVersion : map, x, y, facing);
}

// The engineer climbs the cliff, sets her charge and blows the cave open.
void Blast(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(PanView(0, 48, 0, 16));
  w.Steps(kEngineerSlot, StepUp, 2, 1);
  w.Add(Wait(20));
  w.Add(MessageBottom("*1「" + std::string(names::kShipBuilder) + "さん！」"));
  w.Add(PanView(48, 48, 2, 2));
  w.Steps(kEngineerSlot, StepUp, 2, 3);
  w.Chain(Face(kEngineerSlot, FaceDown));
  w.Add(Wait(24));
  w.Add(Says(speakers::kShipBuilder, "この　がけの　おくに◆どうくつが　あるはずなの。", OpMessageBottom));
  w.Add(Says(speakers::kShipBuilder, "でも　入り口が　岩で◆ふさがってるわね。", OpMessageBottom));
  w.Add(PanView(-48, -32, -4, -4));
  w.Add(Wait(24));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "どうやって◆とおるの？"));
  w.Chain(Face(kEngineerSlot, FaceUp));
  w.Add(MemberAsLeader(0));
  w.Add(Says(speakers::kShipBuilder, "まかせて。◆とっておきが　あるの。", OpMessageBottom));
  w.Add(Wait(12));
  w.Chain(Face(kEngineerSlot, FaceDown));
  w.Add(Says(speakers::kShipBuilder, "みんな◆さがってて！", OpMessageBottom));
  w.Steps(kEngineerSlot, StepUp, 4, 2);
  w.Steps(kEngineerSlot, StepLeft, 4, 2);
  w.Chain(Face(kEngineerSlot, FaceRight));
  w.Add(Says(speakers::kShipBuilder, "いくわよ……！", OpMessageBottom));
  w.Steps(kEngineerSlot, StepDown, 4, 3);
  w.Chain(Face(kEngineerSlot, FaceUp));
  w.Add(Flash(20));
  w.Add(Sound(803));
  w.Add(Shake(20, 20));
  w.Add(Wait(10));
  w.Last(Warp(564, 16, 21, FaceUpAlt, WarpAtOnce));
}

// After the blast: the engineer goes ahead into the cave.
void CaveOpen(ScriptWriter& w) {
  w.Chain(Face(kEngineerSlot, FaceUp));
  w.Chain(Face(0, FaceUp));
  w.Add(Sound(807));
  w.Add(Says(speakers::kShipBuilder, "ほら　あいた！", OpMessageBottom));
  w.Add(Wait(20));
  w.Chain(Face(kEngineerSlot, FaceDown));
  w.Add(Says(speakers::kShipBuilder, "この　先が◆船の　墓場よ。◆わたしの　船も　きっと……。", OpMessageBottom));
  w.Steps(kEngineerSlot, StepRight, 2, 2);
  w.Add(PanView(0, -64, 0, -2));
  w.Steps(kEngineerSlot, StepDown, 2, 4);
  w.Add(Says(speakers::kShipBuilder, "さきに◆行ってるわね！", OpMessageBottom));
  w.Add(SetFlag(flags::kEngineerInCave));
  w.Last(UnlockInput());
}

void MapCliff(ScriptWriter& w) {
  w.Exit(1, Warp(113, 86, 60, FaceKeep)).At(16, 22);
  if (w.MapId() == 563) {
    w.Condition(1, IfFlagSet(flags::kBuilderGoneAhead));
    w.Event(41).At(16, 19).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kEngineerSlot));
    w.Event(42).At(16, 19, 1).Sprite(LookEngineer).Trigger(WalkerTrigger(9, kEngineerSlot)).Condition(1);
    w.Inert(2).At(16, 21);
    w.ExpectNext(2);
    w.Event(3).At(16, 21, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(1).Commands();
    Blast(w);
    return;
  }
  w.Condition(1, IfFlagSet(flags::kEngineerInCave));
  w.Event(42).At(14, 16).Sprite(LookEngineer).Trigger(WalkerTrigger(9, kEngineerSlot));
  w.Event(43).At(14, 16, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kEngineerSlot)).Condition(1);
  w.ExpectNext(2);
  w.Step(3).At(16, 21);
  CaveOpen(w);
  w.Cover(5, 1).At(16, 21);
  w.ExpectNext(19);
  w.Exit(10, Wreck(w, 565, 12, 16, FaceKeep)).At(14, 12);
}

void MapCaveMouth(ScriptWriter& w) {
  w.Exit(1, Warp(564, 14, 13, FaceKeep)).At(12, 17);
  w.Exit(2, Wreck(w, 566, 13, 25, FaceKeep)).At(14, 7);
  w.ExpectNext(3);
  w.Chest(20, 17, 14, 1);
  w.ItemGet(8, 726, 1);
}

void MapHub(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 568, 14, 36, FaceKeep)).At(20, 8);
  w.Exit(2, Wreck(w, 567, 4, 5, FaceKeep)).At(21, 20);
  w.Exit(3, Wreck(w, 565, 14, 8, FaceKeep)).At(13, 26);
  w.Blocker(89).At(15, 15).At(15, 14);
}

void MapSideRoom(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 566, 21, 19, FaceKeep)).At(4, 4);
  w.ExpectNext(2);
  w.Chest(20, 11, 14, 1);
  w.ItemGet(811, 727, 1);
}

void MapLargeWreck(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 569, 11, 27, FaceDown)).At(18, 24);
  w.Exit(2, Wreck(w, 569, 27, 29, FaceKeep)).At(30, 27);
  w.Exit(3, Wreck(w, 566, 20, 9, FaceKeep)).At(14, 37);
  w.SavePoint(4).At(18, 29);
  w.Event(5).Area(31, 24, 34, 24).Sprite(LookWalkOver).Trigger(TriggerStep).Passage(2);
  // Four pieces of one item in one chest, written out by hand.
  w.ExpectNext(5);
  w.Chest(20, 5, 34, 1);
  for (int k = 0; k < 4; ++k) w.Add(Item(10));
  w.Add(SetFlag(728));
  w.Add(Sound(806));
  w.Last(Message("「" + w.ItemName(10) + "」を　４つ◆手に入れた"));
  w.Condition(1, IfFlagSet(728));
  w.ExpectNext(12);
  w.Chest(22, 3, 22, 2);
  w.ItemGet(8, 729, 2);
  w.ExpectNext(16);
  w.Chest(24, 26, 29, 3);
  w.ItemGet(803, 730, 3);
  w.ExpectNext(20);
  w.Chest(26, 36, 26, 4);
  w.ItemGet(2, 731, 4);
}

// The walls inside the wreck, on layer 1.
constexpr std::pair<int, int> kWreckWalls[] = {
    {20, 14}, {21, 14}, {22, 14}, {23, 14}, {24, 14}, {25, 14}, {26, 14}, {22, 13}, {23, 15}, {24, 15},
    {23, 16}, {24, 16}, {21, 19}, {21, 20}, {21, 21}, {21, 22}, {29, 10}, {33, 15}, {33, 20}};

void MapWalledWreck(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 570, 13, 27, FaceKeep)).At(31, 9);
  w.Exit(2, Wreck(w, 568, 30, 26, FaceKeep)).At(27, 28);
  w.Exit(3, Wreck(w, 568, 18, 25, FaceDown)).At(11, 26);
  // One flag for both worlds' versions of the chest.
  w.ExpectNext(4);
  w.Chest(20, 30, 19, 1);
  w.ItemGet(SecondWorld(w) ? 711 : 22, 732, 1);
  EventWriter walls = w.Blocker(89).Layer(1);
  for (const auto& [x, y] : kWreckWalls) walls.At(x, y);
}

void MapPassage(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 571, 11, 25, FaceKeep)).At(13, 5);
  w.Exit(2, Wreck(w, 569, 31, 10, FaceKeep)).At(13, 28);
}

void MapLastWreck(ScriptWriter& w) {
  w.DoorWarp(1, names::kAirshipRest, std::nullopt, Wreck(w, 572, 13, 26, FaceKeep)).Area(13, 10, 15, 10);
  w.ExpectNext(3);
  w.Exit(2, Wreck(w, 570, 13, 6, FaceKeep)).At(11, 26);
  if (SecondWorld(w)) w.SavePoint(3).At(19, 18);
  w.Blocker(89).Layer(1).At(15, 22).At(16, 22).At(9, 23);
}

// The later versions' 907..909 (the second world's resting place and the
// ids after it) are left empty here.
constexpr MapBlock kBlocks[] = {
    {563, MapCliff},       {564, MapCliff},       {565, MapCaveMouth}, {900, MapCaveMouth},  {566, MapHub},
    {901, MapHub},         {567, MapSideRoom},    {902, MapSideRoom},  {568, MapLargeWreck}, {903, MapLargeWreck},
    {569, MapWalledWreck}, {904, MapWalledWreck}, {570, MapPassage},   {905, MapPassage},    {571, MapLastWreck},
    {906, MapLastWreck},   {907, nullptr},        {908, nullptr},      {909, nullptr},
};

}  // namespace

std::span<const MapBlock> ShipGraveyardBlocks() { return kBlocks; }

}  // namespace qrzt
