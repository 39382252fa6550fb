// The ship graveyard: the cliff whose buried cave the engineer blows open
// (563, then 564 with the cave open), and the wrecks 565..571, each block
// also serving the later version of its map (900..906). Inside the wrecks
// the exits follow the world in force (flag 218) and not the id: the second
// world leads on to the 900-series maps. The airship's resting place (572)
// has a file of its own.
#include <string>
#include <utility>

#include "scripts/chapter1/airship_rest.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

constexpr int kLaterVersion = 335;  // 565..572 become 900..907 in the second world
constexpr int16_t LookEngineer = 40;
constexpr int16_t LookWalkOver = 1051;
constexpr int kEngineerSlot = 9;

bool SecondWorld(const ScriptWriter& w) { return w.Flag(flags::kSecondWorld) == 1; }

// A warp to a map of the wrecks and its cell: the first world's map, or its
// later version in the second world.
std::string Wreck(const ScriptWriter& w, int map, const char* rest) {
  return "0" + std::to_string(SecondWorld(w) ? map + kLaterVersion : map) + " " + rest;
}

std::string Engineer(const char* line) { return std::string(names::kShipBuilder) + "「" + line + "」"; }

// The engineer climbs the cliff, sets her charge and blows the cave open.
void Blast(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpPanView, "0000 0048 000 016");
  w.Steps(kEngineerSlot, StepUp, 2, 1);
  w.Wait(20);
  w.Add(OpMessageBottom, "*1「" + std::string(names::kShipBuilder) + "さん！」");
  w.Add(OpPanView, "0048 0048 002 002");
  w.Steps(kEngineerSlot, StepUp, 2, 3);
  w.Face(kEngineerSlot, FaceDown, true);
  w.Wait(24);
  w.Add(OpMessageBottom, Engineer("この　がけの　おくに◆どうくつが　あるはずなの。"));
  w.Add(OpMessageBottom, Engineer("でも　入り口が　岩で◆ふさがってるわね。"));
  w.Add(OpPanView, "-048 -032 -04 -04");
  w.Wait(24);
  w.Add(OpLeaderOverride, "04");
  w.Add(OpMessage, "*4「どうやって　とおるの？」");
  w.Face(kEngineerSlot, FaceUp, true);
  w.Add(OpLeaderOverride, "00");
  w.Add(OpMessageBottom, Engineer("まかせて。◆とっておきが　あるの。"));
  w.Wait(12);
  w.Face(kEngineerSlot, FaceDown, true);
  w.Add(OpMessageBottom, Engineer("みんな　さがってて！"));
  w.Steps(kEngineerSlot, StepUp, 4, 2);
  w.Steps(kEngineerSlot, StepLeft, 4, 2);
  w.Face(kEngineerSlot, FaceRight, true);
  w.Add(OpMessageBottom, Engineer("いくわよ……！"));
  w.Steps(kEngineerSlot, StepDown, 4, 3);
  w.Face(kEngineerSlot, FaceUp, true);
  w.Add(OpFlash, "020");
  w.Add(OpSound, "0803");
  w.Add(OpShake, "020 020");
  w.Wait(10);
  w.Last(OpWarp, "0564 016 021 7 0");
}

// After the blast: the engineer goes ahead into the cave.
void CaveOpen(ScriptWriter& w) {
  w.Face(kEngineerSlot, FaceUp, true);
  w.Face(0, FaceUp, true);
  w.Add(OpSound, "0807");
  w.Add(OpMessageBottom, Engineer("ほら　あいた！"));
  w.Wait(20);
  w.Face(kEngineerSlot, FaceDown, true);
  w.Add(OpMessageBottom, Engineer("この　先が　船の　墓場よ。◆わたしの　船も　きっと　ここに。"));
  w.Steps(kEngineerSlot, StepRight, 2, 2);
  w.Add(OpPanView, "0000 -064 000 -02");
  w.Steps(kEngineerSlot, StepDown, 2, 4);
  w.Add(OpMessageBottom, Engineer("さきに　行ってるわね！"));
  w.Add(OpSetFlag, "0050 1");
  w.Last(OpLockInput, "0");
}

void MapCliff(ScriptWriter& w) {
  w.Exit(1, "0113 086 060 0 1").At(16, 22);
  if (w.MapId() == 563) {
    w.Condition(1, CondFlagSet, "049");
    w.Event(41).At(16, 19).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kEngineerSlot));
    w.Event(42).At(16, 19, 1).Sprite(LookEngineer).Trigger(WalkerTrigger(9, kEngineerSlot)).Condition(1);
    w.Inert(2).At(16, 21);
    w.Event(3).At(16, 21, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(1).Commands();
    Blast(w);
    return;
  }
  w.Condition(1, CondFlagSet, "050");
  w.Event(42).At(14, 16).Sprite(LookEngineer).Trigger(WalkerTrigger(9, kEngineerSlot));
  w.Event(43).At(14, 16, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kEngineerSlot)).Condition(1);
  w.Step(3).At(16, 21);
  CaveOpen(w);
  w.Cover(5, 1).At(16, 21);
  w.Exit(10, Wreck(w, 565, "012 016 0 1")).At(14, 12);
}

void MapCaveMouth(ScriptWriter& w) {
  w.Exit(1, "0564 014 013 0 1").At(12, 17);
  w.Exit(2, Wreck(w, 566, "013 025 0 1")).At(14, 7);
  w.Chest(20, 17, 14, 1);
  w.ItemGet(8, 726, 1);
}

void MapHub(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 568, "014 036 0 1")).At(20, 8);
  w.Exit(2, Wreck(w, 567, "004 005 0 1")).At(21, 20);
  w.Exit(3, Wreck(w, 565, "014 008 0 1")).At(13, 26);
  w.Blocker(89).At(15, 15).At(15, 14);
}

void MapSideRoom(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 566, "021 019 0 1")).At(4, 4);
  w.Chest(20, 11, 14, 1);
  w.ItemGet(811, 727, 1);
}

void MapLargeWreck(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 569, "011 027 2 1")).At(18, 24);
  w.Exit(2, Wreck(w, 569, "027 029 0 1")).At(30, 27);
  w.Exit(3, Wreck(w, 566, "020 009 0 1")).At(14, 37);
  w.SavePoint(4).At(18, 29);
  w.Event(5).Area(31, 24, 34, 24).Sprite(LookWalkOver).Trigger(TriggerStep).Passage(2);
  // Four pieces of one item in one chest, written out by hand.
  w.Chest(20, 5, 34, 1);
  for (int k = 0; k < 4; ++k) w.Add(OpItem, "0010 1 0");
  w.Add(OpSetFlag, "0728 1");
  w.Add(OpSound, "0806");
  w.Last(OpMessage, "「" + w.ItemName(10) + "」を　４つ◆手に入れた");
  w.Condition(1, CondFlagSet, "0728");
  w.Chest(22, 3, 22, 2);
  w.ItemGet(8, 729, 2);
  w.Chest(24, 26, 29, 3);
  w.ItemGet(803, 730, 3);
  w.Chest(26, 36, 26, 4);
  w.ItemGet(2, 731, 4);
}

// The walls inside the wreck, on layer 1.
constexpr std::pair<int, int> kWreckWalls[] = {
    {20, 14}, {21, 14}, {22, 14}, {23, 14}, {24, 14}, {25, 14}, {26, 14}, {22, 13}, {23, 15}, {24, 15},
    {23, 16}, {24, 16}, {21, 19}, {21, 20}, {21, 21}, {21, 22}, {29, 10}, {33, 15}, {33, 20}};

void MapWalledWreck(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 570, "013 027 0 1")).At(31, 9);
  w.Exit(2, Wreck(w, 568, "030 026 0 1")).At(27, 28);
  w.Exit(3, Wreck(w, 568, "018 025 2 1")).At(11, 26);
  // One flag for both worlds' versions of the chest.
  w.Chest(20, 30, 19, 1);
  w.ItemGet(SecondWorld(w) ? 711 : 22, 732, 1);
  EventWriter walls = w.Blocker(89).Layer(1);
  for (const auto& [x, y] : kWreckWalls) walls.At(x, y);
}

void MapPassage(ScriptWriter& w) {
  w.Exit(1, Wreck(w, 571, "011 025 0 1")).At(13, 5);
  w.Exit(2, Wreck(w, 569, "031 010 0 1")).At(13, 28);
}

void MapLastWreck(ScriptWriter& w) {
  w.DoorWarp(1, names::kAirshipRest, "", Wreck(w, 572, "013 026 0 1")).Area(13, 10, 15, 10);
  w.Exit(2, Wreck(w, 570, "013 006 0 1")).At(11, 26);
  if (SecondWorld(w)) w.SavePoint(3).At(19, 18);
  w.Blocker(89).Layer(1).At(15, 22).At(16, 22).At(9, 23);
}

constexpr MapBlock kBlocks[] = {
    {563, MapCliff},         {564, MapCliff},      {565, MapCaveMouth},   {900, MapCaveMouth},
    {566, MapHub},           {901, MapHub},        {567, MapSideRoom},    {902, MapSideRoom},
    {568, MapLargeWreck},    {903, MapLargeWreck}, {569, MapWalledWreck}, {904, MapWalledWreck},
    {570, MapPassage},       {905, MapPassage},    {571, MapLastWreck},   {906, MapLastWreck},
    {572, BuildAirshipRest},
};

}  // namespace

void AreaScript563To572(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
