/*
 * Writes the last chapter's shared event forms into a ScriptWriter. Each helper opens an event
 * with w.Event and sets its look and trigger; where the event has commands, it appends them with
 * Add, Chain and Last. PartyDouble is StageActor repeated over layers 0..4 of one tile. WarpPad
 * turns its tile distance into a pixel pan.
 */
#include "scripts/chapter8/chapter8_idioms.h"

namespace qrzt::chapter8 {

namespace {

constexpr int32_t kDoubleSlot = 5;
constexpr int32_t kPadStep = 2;  // pixels a frame
constexpr int32_t kTile = 16;    // pixels

// Returns step with the sign of distance; a zero distance counts as positive and gets +step.
int32_t Signed(int32_t step, int32_t distance) { return distance < 0 ? -step : step; }

}  // namespace

EventWriter RefusingRow(ScriptWriter& w, int32_t e, std::string_view thought) {
  EventWriter ev = w.Event(e);
  ev.Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Last(Message(thought));
  return ev;
}

EventWriter WalkableObject(ScriptWriter& w, int32_t e) {
  EventWriter ev = w.Event(e);
  ev.Sprite(LookOpensTile).Trigger(TriggerStep);
  return ev;
}

void StageActor(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t layer, int32_t look, int32_t slot,
                int32_t c) {
  w.Event(e).At(x, y, layer).Sprite(look).Trigger(1900 + slot).Condition(c);
}

void PartyDouble(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t c) {
  StageActor(w, e, x, y, 0, LookInvisible, kDoubleSlot);
  for (int32_t k = 1; k <= 4; ++k) StageActor(w, e + k, x, y, k, kMemberLooks[k - 1], kDoubleSlot, c + k - 1);
  for (int32_t k = 1; k <= 4; ++k) w.Condition(c + k - 1, IfFlagSet(DoubleFlag(k)));
}

void WarpPad(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t to_x, int32_t to_y, int32_t wait) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2).Commands();
  // Tiles become pixels here: a pad at x 10 warping to x 13 gives dx = -48, and Signed then makes
  // the pan step -2.
  const int32_t dx = (x - to_x) * kTile;
  const int32_t dy = (y - to_y) * kTile;
  w.Add(LockInput());
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(dx, dy, Signed(kPadStep, dx), Signed(kPadStep, dy)));
  w.Add(Wait(wait));
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(Warp(w.MapId(), to_x, to_y, FaceKeep, WarpAtOnce));
  w.Add(HideLeaderSprite(false));
  w.Last(UnlockInput());
}

}  // namespace qrzt::chapter8
