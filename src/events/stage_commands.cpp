// The commands that stage a scene: scripted steps of walkers and of the
// leader, facings and looks, waits, shakes, flashes, camera pans, music and
// sound, the picture overlay, the map drawing mode, picture requests and the
// full-screen effects. Most only set a value the field acts on in the
// following frames; the steps, waits and shakes ask for a wait.
#include "events/command_formats.h"
#include "events/commands.h"
#include "events/screen_effects.h"
#include "events/script_faults.h"
#include "events/script_text.h"
#include "field/event_grid.h"
#include "field/leader_steps.h"
#include "field/walkers.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt::commands {

namespace {

bool WalkerSlotOk(const Game& g, int32_t slot) {
  return CommandIndexInTable(g, slot, kWalkerSlots, "walker slot");
}

// Walker slot 0 in a step or route command names the walker of the running
// event: the trigger of the tile's active event, modulo 50.
int32_t RunningEventWalker(Game& g) {
  const auto& state = g.events.EventState;
  const int16_t e = GetActiveEventAt(g, state.TileX(), state.TileY());
  return Mod(g.field.EventTable.EventTriggerOr0(e), 50);
}

// A step takes 16 pixels at the speed's pixels per frame; a speed of 0 or
// less moves nothing and asks for no wait.
int32_t StepWait(int16_t speed) { return speed > 0 ? IDiv(16, speed) : 0; }

// The step flags of a scripted step: no count, keep facing (no turn) and
// through walls.
void SetStepFlags(Game& g, int32_t no_count, int32_t keep_facing, int32_t through) {
  auto& vars = g.GameVars;
  vars[StepNoTurn] = keep_facing;
  vars[StepNoCount] = no_count;
  vars[StepThrough] = through;
  vars[ScriptedMove] = 1;
}

// A walker about to step again: a step still under way is cut short.
void ResetStep(WalkerTableT& w, int32_t slot) {
  w.OffsetX(slot) = 0;
  w.OffsetY(slot) = 0;
  w.WanderTimer(slot) = 3;
}

}  // namespace

int32_t OpWalkerStep(Game& g, std::string_view arg) {
  WalkerTableT& w = g.field.WalkerTable;
  const auto [direction, count, no_count, keep_facing, walker, speed, through] =
      ReadCommandArgs<EventOpCode::OpWalkerStep>(arg);
  int32_t s = walker;
  if (s == 0) s = RunningEventWalker(g);
  if (!WalkerSlotOk(g, s)) return 0;
  if (speed > 0) w.Speed(s) = Wrap16(speed);
  const int32_t wait = StepWait(w.Speed(s));
  // A step to the right still under way leaves the walker's old tile now.
  if (w.OffsetX(s) > 0) ClearEventsAt(g, w.X(s) - 1, w.Y(s));
  ResetStep(w, s);
  SetStepFlags(g, no_count, keep_facing, through);
  if (s != 0) {
    auto& vars = g.GameVars;
    vars[SavedMoveType] = w.MoveType(s);
    MoveWalker(g, s, direction);
    w.MoveType(s) = Wrap16(vars[SavedMoveType]);
  }
  return wait;
}

int32_t OpLeaderStep(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  WalkerTableT& w = g.field.WalkerTable;
  const auto [direction, count, no_count, keep_facing, walker, speed, through] =
      ReadCommandArgs<EventOpCode::OpLeaderStep>(arg);
  if (speed > 0) w.Speed(0) = Wrap16(speed);
  const int32_t wait = StepWait(w.Speed(0));
  ResetStep(w, 0);
  SetStepFlags(g, no_count, keep_facing, through);
  vars[ForcedDirection] = direction;
  vars[ScriptedInput] = 1;
  vars[NoTouchEvents] = 1;
  ScriptedLeaderStep(g);
  vars[NoTouchEvents] = 0;
  vars[ScriptedInput] = 0;
  return wait;
}

int32_t OpWalkerRoute(Game& g, std::string_view arg) {
  WalkerTableT& w = g.field.WalkerTable;
  const auto [walker, mode, position, speed] = ReadCommandArgs<EventOpCode::OpWalkerRoute>(arg);
  int32_t s = walker;
  if (s == 0) s = RunningEventWalker(g);
  if (!WalkerSlotOk(g, s)) return 0;
  SetWalkerRoute(g, s, mode);
  g.field.WalkerRouteState[static_cast<size_t>(s)] = Wrap16(position);
  w.Speed(s) = Wrap16(speed);
  w.WanderTimer(s) = 2;
  w.MoveType(s) = 1;
  return 0;
}

int32_t OpFace(Game& g, std::string_view arg) {
  const auto [s, facing] = ReadCommandArgs<EventOpCode::OpFace>(arg);
  if (!WalkerSlotOk(g, s)) return 0;
  g.field.WalkerTable.Facing(s) = Wrap16(facing);
  g.GameVars[WalkersHeld] = 1;
  return 0;
}

int32_t OpWalkerSprite(Game& g, std::string_view arg) {
  const auto [s, sprite] = ReadCommandArgs<EventOpCode::OpWalkerSprite>(arg);
  if (!WalkerSlotOk(g, s)) return 0;
  // Stored as the look minus 1; 0 puts the walker's own look back.
  int16_t& alt = g.field.WalkerTable.AltSprite(s);
  alt = Wrap16(sprite);
  if (alt > 0) alt = static_cast<int16_t>(alt - 1);
  return 0;
}

int32_t OpHideLeader(Game& g, std::string_view arg) {
  g.GameVars[HideLeader] = ReadCommandArgs<EventOpCode::OpHideLeader>(arg)[0];
  return 0;
}

int32_t OpLeaderOverride(Game& g, std::string_view arg) {
  g.GameVars[LeaderOverride] = ReadCommandArgs<EventOpCode::OpLeaderOverride>(arg)[0];
  return 0;
}

int32_t OpWait(Game& g, std::string_view arg) {
  g.GameVars[WalkersHeld] = 1;
  return ReadCommandArgs<EventOpCode::OpWait>(arg)[0];
}

int32_t OpShake(Game& g, std::string_view arg) {
  const auto [x, y] = ReadCommandArgs<EventOpCode::OpShake>(arg);
  g.GameVars[FieldQuakeX] = x;
  g.GameVars[FieldQuakeY] = y;
  if (x >= kLastingQuake || y >= kLastingQuake) return 0;
  return IDiv(x + y, 2);
}

int32_t OpFlash(Game& g, std::string_view arg) {
  g.GameVars[FieldFlashCount] = ReadCommandArgs<EventOpCode::OpFlash>(arg)[0];
  return 0;
}

int32_t OpFlashColor(Game& g, std::string_view arg) {
  const auto [count, red, green, blue] = ReadCommandArgs<EventOpCode::OpFlashColor>(arg);
  g.GameVars[FieldFlashCount] = count;
  g.GameVars[FieldFlashColor] = red + 256 * green + 65536 * blue;
  return 0;
}

int32_t OpPanView(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  const auto [x, y, step_x, step_y] = ReadCommandArgs<EventOpCode::OpPanView>(arg);
  vars[PanLeftX] = x;
  vars[PanLeftY] = y;
  vars[PanStepX] = step_x;
  vars[PanStepY] = step_y;
  // A distance without a step is covered in one frame.
  if (vars[PanStepX] == 0 && vars[PanLeftX] != 0) vars[PanStepX] = vars[PanLeftX];
  if (vars[PanStepY] == 0 && vars[PanLeftY] != 0) vars[PanStepY] = vars[PanLeftY];
  if (vars[PanLeftX] == 0 && vars[PanLeftY] == 0) {
    vars[PanX] = 0;
    vars[PanY] = 0;
  }
  return 0;
}

int32_t OpSound(Game& g, std::string_view arg) {
  PlaySound(g, Wrap16(ReadCommandArgs<EventOpCode::OpSound>(arg)[0]));
  return 0;
}

int32_t OpMusic(Game& g, std::string_view arg) {
  g.frame.MusicRequest = Wrap16(ReadCommandArgs<EventOpCode::OpMusic>(arg)[0]);
  return 0;
}

int32_t OpHoldMusic(Game& g, std::string_view arg) {
  FrameState& f = g.frame;
  const int32_t hold = ReadCommandArgs<EventOpCode::OpHoldMusic>(arg)[0];
  if (hold == 0) {
    f.SavedMusic = f.MusicRequest;
    f.SavedMusicPos = MusicPosition(g);
    f.MusicRequest = 0;
  }
  if (hold == 1) {
    f.MusicRequest = f.SavedMusic;
    g.music.MusicResume = f.SavedMusicPos;
    g.music.MusicLoaded = 0;
    int16_t track = f.SavedMusic;
    PlayMusic(g, track);
  }
  return 0;
}

int32_t OpKeepFieldMusic(Game& g, std::string_view arg) {
  g.GameVars[KeepFieldMusic] = 1;
  if (ReadCommandArgs<EventOpCode::OpKeepFieldMusic>(arg)[0] == 0) g.GameVars[KeepFieldMusic] = 0;
  return 0;
}

int32_t OpShowOverlay(Game& g, std::string_view arg) {
  EventsState& e = g.events;
  const auto [picture, x, y, source_x, source_y, width, height] = ReadCommandArgs<EventOpCode::OpShowOverlay>(arg);
  e.OverlayPicture = Wrap16(picture);
  if (e.OverlayPicture > 0) {
    e.OverlayX = Wrap16(x);
    e.OverlayY = Wrap16(y);
    e.OverlaySrcX = Wrap16(source_x);
    e.OverlaySrcY = Wrap16(source_y);
    e.OverlayWidth = Wrap16(width);
    e.OverlayHeight = Wrap16(height);
  }
  return 0;
}

int32_t OpMoveOverlay(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  const auto [x, y, step_x, step_y] = ReadCommandArgs<EventOpCode::OpMoveOverlay>(arg);
  vars[OverlayMoveX] = x;
  vars[OverlayMoveY] = y;
  vars[OverlayStepX] = step_x;
  vars[OverlayStepY] = step_y;
  return 0;
}

int32_t OpMapDrawMode(Game& g, std::string_view arg) {
  g.GameVars[MapDrawMode] = ReadCommandArgs<EventOpCode::OpMapDrawMode>(arg)[0];
  return 0;
}

int32_t OpNoWorldView(Game& g, std::string_view arg) {
  g.GameVars[NoWorldView] = ReadCommandArgs<EventOpCode::OpNoWorldView>(arg)[0];
  return 0;
}

int32_t OpDeferPicture(Game& g, std::string_view arg) {
  g.GameVars[DeferredPicture] = ReadCommandArgs<EventOpCode::OpDeferPicture>(arg)[0];
  return 0;
}

int32_t OpLoadPicture(Game& g, std::string_view arg) {
  g.GameVars[PictureRequest] = ReadCommandArgs<EventOpCode::OpLoadPicture>(arg)[0];
  return 0;
}

int32_t OpStartEffect(Game& g, std::string_view arg) {
  const auto [slot, layer, effect] = ReadCommandArgs<EventOpCode::OpStartEffect>(arg);
  if (!CommandIndexInTable(g, slot, kEffectSlots, "effect slot")) return 0;
  StartScreenEffect(g, slot, layer, effect);
  return 0;
}

}  // namespace qrzt::commands
