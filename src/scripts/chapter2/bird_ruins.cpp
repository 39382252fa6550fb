// The riding birds' ruins: the outer area (650), left to the world map by a
// row of four tiles, and the halls and small rooms (651..660, 662) that lead
// to the king's chamber (661, a file of its own). The rooms hold nine
// chests and a floor tile that chimes; only the outer area's way out looks
// at the story: to the first world's sector or the second's.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookDecoration = 1051;

// A chest: closed event e on layer 0, its item-get run, and the opened
// event `opened` over it once the flag is set.
void Chest(ScriptWriter& w, int e, int opened, int x, int y, int item, int flag, int c) {
  w.Event(e).At(x, y, 0).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
  w.ItemGet(item, flag, c);
  w.Event(opened).At(x, y, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(c);
}

void Map650(ScriptWriter& w) {
  const ScriptCommand out =
      w.Flag(flags::kSecondWorld) == 0 ? Warp(119, 47, 45, FaceDownAlt) : Warp(142, 26, 44, FaceDownAlt);
  w.Exit(1, out).Area(15, 26, 18, 26);
  w.Exit(2, Warp(651, 15, 26, FaceKeep)).At(13, 15);
  w.Exit(3, Warp(662, 9, 12, FaceKeep)).At(22, 12);
}

void Map651(ScriptWriter& w) {
  w.Exit(1, Warp(650, 13, 16, FaceKeep)).At(15, 27);
  w.Exit(2, Warp(652, 9, 12, FaceKeep)).At(5, 4);
  w.Exit(3, Warp(655, 13, 36, FaceKeep)).At(24, 4);
  Chest(w, 11, 12, 24, 14, 454, 875, 3);
}

void Map652(ScriptWriter& w) {
  w.Exit(1, Warp(651, 5, 5, FaceKeep)).At(9, 13);
  Chest(w, 11, 12, 9, 6, 8, 879, 3);
}

void Map653(ScriptWriter& w) {
  w.Exit(1, Warp(655, 5, 25, FaceKeep)).At(9, 13);
  Chest(w, 11, 12, 5, 5, 12, 880, 3);
  Chest(w, 13, 14, 14, 6, 10, 881, 4);
}

void Map654(ScriptWriter& w) { w.Exit(1, Warp(655, 16, 20, FaceKeep)).At(9, 13); }

void Map655(ScriptWriter& w) {
  w.Exit(1, Warp(651, 24, 5, FaceKeep)).At(13, 37);
  w.Exit(2, Warp(653, 9, 12, FaceKeep)).At(5, 24);
  w.Exit(3, Warp(654, 9, 12, FaceKeep)).At(16, 19);
  w.Exit(4, Warp(656, 9, 12, FaceKeep)).At(4, 9);
  w.Exit(5, Warp(657, 9, 12, FaceKeep)).At(37, 18);
  w.Exit(6, Warp(658, 11, 23, FaceKeep)).At(23, 22);
  w.Exit(7, Warp(658, 26, 10, FaceKeep)).At(30, 16);
  Chest(w, 11, 12, 21, 17, 815, 876, 3);
}

void Map656(ScriptWriter& w) {
  w.Exit(1, Warp(655, 4, 10, FaceKeep)).At(9, 13);
  Chest(w, 11, 12, 10, 8, 34, 882, 3);
}

void Map657(ScriptWriter& w) {
  w.Exit(1, Warp(655, 37, 19, FaceKeep)).At(9, 13);
  w.Exit(2, Warp(659, 13, 17, FaceKeep)).At(9, 4);
}

void Map658(ScriptWriter& w) {
  w.Exit(1, Warp(655, 23, 23, FaceKeep)).At(11, 24);
  w.Exit(2, Warp(655, 30, 15, FaceKeep)).At(26, 9);
  Chest(w, 11, 12, 4, 26, 31, 877, 3);
}

void Map659(ScriptWriter& w) {
  w.Exit(1, Warp(657, 9, 5, FaceKeep)).At(13, 18);
  w.Exit(2, Warp(660, 15, 27, FaceKeep)).Area(7, 2, 9, 2);
  w.SavePoint(7).At(8, 11);  // a floor tile that chimes when walked over
}

void Map660(ScriptWriter& w) {
  w.Exit(1, Warp(659, 8, 3, FaceKeep)).Area(14, 28, 16, 28);
  w.Exit(2, Warp(661, 15, 27, FaceKeep)).Area(14, 2, 16, 2);
  Chest(w, 11, 13, 27, 16, 826, 878, 3);
  w.Event(6).Area(20, 17, 26, 17).Sprite(LookDecoration).Trigger(TriggerStep);
}

void Map662(ScriptWriter& w) {
  w.Exit(1, Warp(650, 22, 13, FaceKeep)).At(9, 13);
  Chest(w, 11, 12, 9, 6, 7, 883, 3);
}

constexpr MapBlock kBlocks[] = {
    {650, Map650},  {651, Map651},  {652, Map652},  {653, Map653},  {654, Map654},  {655, Map655},  {656, Map656},
    {657, Map657},  {658, Map658},  {659, Map659},  {660, Map660},  {662, Map662},  {663, nullptr}, {664, nullptr},
    {665, nullptr}, {666, nullptr}, {667, nullptr}, {668, nullptr}, {669, nullptr},
};

}  // namespace

std::span<const MapBlock> BirdRuinsBlocks() { return kBlocks; }

}  // namespace qrzt
