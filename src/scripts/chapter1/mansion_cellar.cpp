// The cellar under the port town's mansion, where the girl's pet ran: the
// entrance hall with the door that opens after the rescue (525), the rooms
// and junctions on the way down (526..530) and the landing before the pet's
// room (531), the pet's room and its rescue (532, and 533 after it), the
// two rooms of the transport gate (534, 535) and the way out (536). The
// procedure erases the tables but the shop rows itself before every id.
#include "frame/story_flags.h"
#include "scripts/chapter1/cellar_gate.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

void Map525(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kCellarDoorOpened));
  w.Condition(3, IfFlagSet(flags::kPetRescued));
  w.Step(1).At(9, 18);
  w.Chain(Music(141));
  w.Last(Warp(523, 24, 5, FaceDown));
  w.ExpectNext(3);
  w.Step(99).At(9, 18, 1).Condition(3);
  w.Chain(Music(159));
  w.Last(Warp(524, 24, 5, FaceDown));
  w.ExpectNext(5);
  w.Step(2).At(9, 4);
  w.Add(Caption(names::kCellar));
  w.Last(Warp(526, 13, 27, FaceUp));
  w.Event(4).At(15, 10).Sprite(1052).Trigger(TriggerExamine).Commands();
  w.Last(Message("とびらは　かたく◆とざされている。"));
  w.Event(5).At(15, 9).Sprite(1027).Trigger(TriggerExamine);
  w.ExpectNext(8);
  w.Event(6).At(15, 10, 1).Sprite(1052).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(Sound(806));
  w.Add(SetFlag(flags::kCellarDoorOpened));
  w.Last(Message("とびらが　ひらいた！"));
  w.ExpectNext(11);
  w.Step(3).At(15, 9, 2).At(15, 10, 2).Condition(1);
  w.Add(Caption(names::kTransportGate));
  w.Last(Warp(534, 11, 15, FaceUp));
  w.ExpectNext(13);
  w.Event(7).At(9, 10).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(Sound(134));
  w.Last(SetFlag(flags::kSavingExplained));
}

void Map526(ScriptWriter& w) {
  w.Exit(1, Warp(525, 9, 5, FaceDown)).At(13, 28);
  w.Exit(2, Warp(527, 19, 26, FaceUp)).At(24, 5);
  w.ExpectNext(3);
  w.Chest(3, 3, 9, 1);
  w.ItemGet(802, 710, 1);
  w.ExpectNext(7);
  w.Chest(5, 27, 27, 2);
  w.ItemGet(8, 711, 2);
}

void Map527(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(712));
  w.Exit(1, Warp(526, 24, 6, FaceDown)).At(19, 27);
  w.Exit(2, Warp(528, 11, 14, FaceUp)).At(25, 4);
  w.Exit(3, Warp(529, 9, 5, FaceDown)).At(3, 26);
  w.ExpectNext(4);
  w.Chest(4, 12, 28, 1);
  w.Find(Gold(800), 712, ScriptWriter::GoldObtained(800));
}

void Map528(ScriptWriter& w) {
  w.Exit(1, Warp(527, 25, 5, FaceDown)).At(11, 15);
  w.ExpectNext(2);
  w.Chest(2, 3, 5, 1);
  w.ItemGet(171, 713, 1);
  w.ExpectNext(6);
  w.Chest(4, 3, 9, 2);
  w.ItemGet(22, 714, 2);
}

void Map529(ScriptWriter& w) {
  w.Exit(1, Warp(527, 3, 25, FaceKeep)).At(9, 4);
  w.Exit(2, Warp(530, 10, 14, FaceUp)).At(9, 15);
  w.Exit(3, Warp(531, 10, 5, FaceDown)).At(10, 18);
}

void Map530(ScriptWriter& w) {
  w.Exit(1, Warp(529, 9, 16, FaceDown)).At(10, 15);
  w.SavePoint(2).At(10, 10, 1);
}

void Map531(ScriptWriter& w) {
  w.Exit(1, Warp(529, 10, 17, FaceUp)).At(10, 4);
  w.Exit(2, Warp(532, 9, 4, FaceDown)).At(10, 17);
  w.Exit(3, Warp(533, 9, 4, FaceDown)).At(10, 17, 1).Condition(1);
  w.Condition(1, IfFlagSet(flags::kPetRescued));
}

constexpr MapBlock kBlocks[] = {{525, Map525},   {526, Map526}, {527, Map527}, {528, Map528},
                                {529, Map529},   {530, Map530}, {531, Map531}, {532, PetsRoom},
                                {533, PetsRoom}, {534, Map534}, {535, Map535}, {536, Map536}};

}  // namespace

std::span<const MapBlock> MansionCellarBlocks() { return kBlocks; }

}  // namespace qrzt
