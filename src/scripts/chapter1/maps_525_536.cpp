// The cellar under the port town's mansion, where the girl's pet ran: the
// entrance hall with the door that opens after the rescue (525), the rooms
// and junctions on the way down (526..530) and the landing before the pet's
// room (531), the pet's room and its rescue (532, and 533 after it), the
// two rooms of the transport gate (534, 535) and the way out (536). The
// procedure erases the tables but the shop rows itself before every id.
#include "scripts/chapter1/cellar_gate.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

void Map525(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0017");
  w.Condition(3, CondFlagSet, "0018");
  w.Step(1).At(9, 18);
  w.Chain(OpMusic, "141");
  w.Last(OpWarp, "0523 024 005 2 1");
  w.Step(99).At(9, 18, 1).Condition(3);
  w.Chain(OpMusic, "159");
  w.Last(OpWarp, "0524 024 005 2 1");
  w.Step(2).At(9, 4);
  w.Add(OpCaption, names::kCellar);
  w.Last(OpWarp, "0526 013 027 8 1");
  w.Event(4).At(15, 10).Sprite(1052).Trigger(TriggerExamine).Commands();
  w.Last(OpMessage, "とびらは　かたく◆とざされている。");
  w.Event(5).At(15, 9).Sprite(1027).Trigger(TriggerExamine);
  w.Event(6).At(15, 10, 1).Sprite(1052).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(OpSound, "0806");
  w.Add(OpSetFlag, "0017 1");
  w.Last(OpMessage, "とびらが　ひらいた！");
  w.Step(3).At(15, 9, 2).At(15, 10, 2).Condition(1);
  w.Add(OpCaption, names::kTransportGate);
  w.Last(OpWarp, "0534 011 015 8 1");
  w.Event(7).At(9, 10).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(OpSound, "0134");
  w.Last(OpSetFlag, "0002 1");
}

void Map526(ScriptWriter& w) {
  w.Exit(1, "0525 009 005 2 1").At(13, 28);
  w.Exit(2, "0527 019 026 8 1").At(24, 5);
  w.Chest(3, 3, 9, 1);
  w.ItemGet(802, 710, 1);
  w.Chest(5, 27, 27, 2);
  w.ItemGet(8, 711, 2);
}

void Map527(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0712");
  w.Exit(1, "0526 024 006 2 1").At(19, 27);
  w.Exit(2, "0528 011 014 8 1").At(25, 4);
  w.Exit(3, "0529 009 005 2 1").At(3, 26);
  w.Chest(4, 12, 28, 1);
  w.Find(OpGold, "0 00000800", 712, ScriptWriter::GoldObtained(800));
}

void Map528(ScriptWriter& w) {
  w.Exit(1, "0527 025 005 2 1").At(11, 15);
  w.Chest(2, 3, 5, 1);
  w.ItemGet(171, 713, 1);
  w.Chest(4, 3, 9, 2);
  w.ItemGet(22, 714, 2);
}

void Map529(ScriptWriter& w) {
  w.Exit(1, "0527 003 025 0 1").At(9, 4);
  w.Exit(2, "0530 010 014 8 1").At(9, 15);
  w.Exit(3, "0531 010 005 2 1").At(10, 18);
}

void Map530(ScriptWriter& w) {
  w.Exit(1, "0529 009 016 2 1").At(10, 15);
  w.SavePoint(2).At(10, 10, 1);
}

void Map531(ScriptWriter& w) {
  w.Exit(1, "0529 010 017 8 1").At(10, 4);
  w.Exit(2, "0532 009 004 2 1").At(10, 17);
  w.Exit(3, "0533 009 004 2 1").At(10, 17, 1).Condition(1);
  w.Condition(1, CondFlagSet, "0018");
}

constexpr MapBlock kBlocks[] = {{525, Map525},   {526, Map526}, {527, Map527}, {528, Map528},
                                {529, Map529},   {530, Map530}, {531, Map531}, {532, PetsRoom},
                                {533, PetsRoom}, {534, Map534}, {535, Map535}, {536, Map536}};

}  // namespace

void AreaScript525To536(Game& g, int16_t map_id) {
  ScriptWriter(g, map_id).EraseTables(false);
  BuildMapBlock(g, map_id, kBlocks);
}

}  // namespace qrzt
