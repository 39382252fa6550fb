// The commands that stage a scene: scripted steps of walkers and of the
// leader, facings and looks, waits, shakes, flashes, camera pans, music and
// sound, the picture overlay, the map drawing mode, picture requests and the
// full-screen effects. Most only set a value the field acts on in the
// following frames; the steps, waits and shakes ask for a wait.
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

constexpr int32_t kLastingShake = 999;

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

// The step flags of a scripted step: columns 6 (no count), 8 (no turn) and
// 16 (through walls).
void SetStepFlags(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  vars[StepNoTurn] = ArgField(arg, 8, 1);
  vars[StepNoCount] = ArgField(arg, 6, 1);
  vars[StepThrough] = ArgField(arg, 16, 1);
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
  int32_t s = ArgField(arg, 10, 2);
  if (s == 0) s = RunningEventWalker(g);
  if (!WalkerSlotOk(g, s)) return 0;
  const int32_t speed = ArgField(arg, 13, 2);
  if (speed > 0) w.Speed(s) = Wrap16(speed);
  const int32_t wait = StepWait(w.Speed(s));
  // A step to the right still under way leaves the walker's old tile now.
  if (w.OffsetX(s) > 0) ClearEventsAt(g, w.X(s) - 1, w.Y(s));
  ResetStep(w, s);
  SetStepFlags(g, arg);
  if (s != 0) {
    auto& vars = g.GameVars;
    vars[SavedMoveType] = w.MoveType(s);
    MoveWalker(g, s, ArgField(arg, 1, 1));
    w.MoveType(s) = Wrap16(vars[SavedMoveType]);
  }
  return wait;
}

int32_t OpLeaderStep(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  WalkerTableT& w = g.field.WalkerTable;
  const int32_t speed = ArgField(arg, 13, 2);
  if (speed > 0) w.Speed(0) = Wrap16(speed);
  const int32_t wait = StepWait(w.Speed(0));
  ResetStep(w, 0);
  SetStepFlags(g, arg);
  vars[ForcedDirection] = ArgField(arg, 1, 1);
  vars[ScriptedInput] = 1;
  vars[NoTouchEvents] = 1;
  ScriptedLeaderStep(g);
  vars[NoTouchEvents] = 0;
  vars[ScriptedInput] = 0;
  return wait;
}

int32_t OpWalkerRoute(Game& g, std::string_view arg) {
  WalkerTableT& w = g.field.WalkerTable;
  int32_t s = ArgField(arg, 1, 2);
  if (s == 0) s = RunningEventWalker(g);
  if (!WalkerSlotOk(g, s)) return 0;
  SetWalkerRoute(g, s, ArgField(arg, 3, 4));
  g.field.WalkerRouteState[static_cast<size_t>(s)] = Wrap16(ArgField(arg, 8, 2));
  w.Speed(s) = Wrap16(ArgField(arg, 11, 2));
  w.WanderTimer(s) = 2;
  w.MoveType(s) = 1;
  return 0;
}

int32_t OpFace(Game& g, std::string_view arg) {
  const int32_t s = ArgField(arg, 1, 2);
  if (!WalkerSlotOk(g, s)) return 0;
  g.field.WalkerTable.Facing(s) = Wrap16(ArgField(arg, 4, 1));
  g.GameVars[WalkersHeld] = 1;
  return 0;
}

int32_t OpWalkerSprite(Game& g, std::string_view arg) {
  const int32_t s = ArgField(arg, 1, 2);
  if (!WalkerSlotOk(g, s)) return 0;
  // Stored as the look minus 1; 0 puts the walker's own look back.
  int16_t& alt = g.field.WalkerTable.AltSprite(s);
  alt = Wrap16(ArgField(arg, 4, 4));
  if (alt > 0) alt = static_cast<int16_t>(alt - 1);
  return 0;
}

int32_t OpHideLeader(Game& g, std::string_view arg) {
  g.GameVars[HideLeader] = ArgField(arg, 1, 1);
  return 0;
}

int32_t OpLeaderOverride(Game& g, std::string_view arg) {
  g.GameVars[LeaderOverride] = ArgField(arg, 1, 2);
  return 0;
}

int32_t OpWait(Game& g, std::string_view arg) {
  g.GameVars[WalkersHeld] = 1;
  return ArgField(arg, 1, 5);
}

int32_t OpShake(Game& g, std::string_view arg) {
  const int32_t x = ArgField(arg, 1, 3);
  const int32_t y = ArgField(arg, 5, 3);
  g.GameVars[FieldQuakeX] = x;
  g.GameVars[FieldQuakeY] = y;
  if (x >= kLastingShake || y >= kLastingShake) return 0;
  return IDiv(x + y, 2);
}

int32_t OpFlash(Game& g, std::string_view arg) {
  g.GameVars[FieldFlashCount] = ArgField(arg, 1, 3);
  return 0;
}

int32_t OpFlashColor(Game& g, std::string_view arg) {
  g.GameVars[FieldFlashCount] = ArgField(arg, 1, 3);
  g.GameVars[FieldFlashColor] = ArgField(arg, 5, 3) + 256 * ArgField(arg, 9, 3) + 65536 * ArgField(arg, 13, 3);
  return 0;
}

int32_t OpPanView(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  vars[PanLeftX] = ArgField(arg, 1, 4);
  vars[PanLeftY] = ArgField(arg, 6, 4);
  vars[PanStepX] = ArgField(arg, 10, 4);
  vars[PanStepY] = ArgField(arg, 14, 4);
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
  PlaySound(g, Wrap16(ArgField(arg, 1, 4)));
  return 0;
}

int32_t OpMusic(Game& g, std::string_view arg) {
  g.frame.MusicRequest = Wrap16(ArgField(arg, 1, 3));
  return 0;
}

int32_t OpHoldMusic(Game& g, std::string_view arg) {
  FrameState& f = g.frame;
  const int32_t hold = ArgField(arg, 1, 1);
  if (hold == 0) {
    f.SavedMusic = f.MusicRequest;
    f.SavedMusicPos = MTGetPlayCount(g);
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
  if (ArgField(arg, 1, 1) == 0) g.GameVars[KeepFieldMusic] = 0;
  return 0;
}

int32_t OpShowOverlay(Game& g, std::string_view arg) {
  EventsState& e = g.events;
  e.OverlayPicture = Wrap16(ArgField(arg, 1, 3));
  if (e.OverlayPicture > 0) {
    e.OverlayX = Wrap16(ArgField(arg, 5, 3));
    e.OverlayY = Wrap16(ArgField(arg, 9, 3));
    e.OverlaySrcX = Wrap16(ArgField(arg, 13, 3));
    e.OverlaySrcY = Wrap16(ArgField(arg, 17, 3));
    e.OverlayWidth = Wrap16(ArgField(arg, 21, 3));
    e.OverlayHeight = Wrap16(ArgField(arg, 25, 3));
  }
  return 0;
}

int32_t OpMoveOverlay(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  vars[OverlayMoveX] = ArgField(arg, 1, 4);
  vars[OverlayMoveY] = ArgField(arg, 6, 4);
  vars[OverlayStepX] = ArgField(arg, 11, 3);
  vars[OverlayStepY] = ArgField(arg, 15, 3);
  return 0;
}

int32_t OpMapDrawMode(Game& g, std::string_view arg) {
  g.GameVars[MapDrawMode] = ArgField(arg, 1, 2);
  return 0;
}

int32_t OpNoWorldView(Game& g, std::string_view arg) {
  g.GameVars[NoWorldView] = ArgField(arg, 1, 1);
  return 0;
}

int32_t OpDeferPicture(Game& g, std::string_view arg) {
  g.GameVars[DeferredPicture] = ArgWhole(arg);
  return 0;
}

int32_t OpLoadPicture(Game& g, std::string_view arg) {
  g.GameVars[PictureRequest] = ArgWhole(arg);
  return 0;
}

int32_t OpStartEffect(Game& g, std::string_view arg) {
  const int32_t slot = ArgField(arg, 1, 2);
  if (!CommandIndexInTable(g, slot, kEffectSlots, "effect slot")) return 0;
  StartScreenEffect(g, slot, ArgField(arg, 4, 1), ArgField(arg, 6, 3));
  return 0;
}

}  // namespace qrzt::commands
