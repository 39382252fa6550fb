// The hall of graves reached from world sector 121 (729): thirteen
// inscriptions, each naming one of the guardians laid to rest there, and an
// unseen knight who tests the party, speaks of his return and grants a job.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookShard = 1012;

void Map729(ScriptWriter& w) {
  w.Exit(1, Warp(121, 76, 84, FaceDownAlt)).At(17, 34);
  // The inscriptions, one guardian each.
  const struct {
    int e, x, y;
  } kGraves[] = {{11, 17, 27}, {12, 14, 24}, {13, 11, 21}, {14, 8, 18},  {15, 23, 15}, {16, 11, 15}, {17, 14, 12},
                 {18, 17, 9},  {19, 20, 12}, {20, 26, 18}, {21, 23, 21}, {22, 20, 24}, {23, 17, 18}};
  w.ExpectNext(2);
  size_t k = 0;
  for (const auto& grave : kGraves) {
    w.Sign(grave.e, {std::string("ここに　ねむる◆「") + names::kGuardians[k++] + "」"}).At(grave.x, grave.y);
  }
  w.ExpectNext(15);
  w.Event(30).At(17, 30).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  TheKnight(w, 146);
  w.ExpectNext(48);
  w.Event(31).At(17, 30, 1).Sprite(LookShard).Trigger(3).Condition(1);
  w.Event(32).At(17, 30, 2).Sprite(LookInvisible).Trigger(3).Condition(2);
  w.Condition(1, IfFlagSet(flags::kKnightBeaten));
  w.Condition(2, IfFlagSet(flags::kKnightsGift));
}

constexpr MapBlock kBlocks[] = {{729, Map729}};

}  // namespace

std::span<const MapBlock> HallOfGravesBlocks() { return kBlocks; }

}  // namespace qrzt
