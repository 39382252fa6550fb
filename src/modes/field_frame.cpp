/*
 * Runs one field frame and its helpers. FieldFrame first enters any pending map and returns.
 * Otherwise it pans the view, reads input, draws the map layers, wipe, message and caption, and
 * advances the vehicle hop, the walkers and the current event. It then checks for an encounter or
 * the menu before the world wrap and the floor puzzles. State carries across frames in GameVars
 * and FieldState: MapTransitionWipe sets WarpNow at step 15, and a later FieldFrame call turns
 * that into EnterMap. EncounterFlash counts down from 21, and FieldFrame switches to ModeEncounter
 * at 1.
 */
#include "modes/field_frame.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "events/interpreter.h"
#include "events/message_window.h"
#include "events/screen_effects.h"
#include "field/map_draw.h"
#include "field/map_load.h"
#include "field/vehicles.h"
#include "field/walkers.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/field_input.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
constexpr platform::RgbColor kBlack = platform::Rgb(0, 0, 0);

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// World of a map id, the quotient truncated toward zero.
int WorldOf(int16_t id) { return IDiv(id - 101, 25); }

void DrawNumber(platform::Surface& s, int x, int y, int32_t n) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%d", static_cast<int>(n));
  platform::DrawText(s, x, y, text.data());
}

// The vehicle change an event asked for, made while the wipe hides the map.
void ApplyPendingVehicle(Game& g) {
  auto& vars = g.GameVars;
  const int world = WorldOf(g.play.CurrentMapId);
  // The music changes only in worlds 0 and 1; elsewhere the request is left as it was.
  const auto music = [&](int16_t world0, int16_t world1) {
    if (world == 0) g.frame.MusicRequest = world0;
    if (world == 1) g.frame.MusicRequest = world1;
  };
  // An unknown request returns early and stays pending; a handled one is cleared below. Case 2
  // also starts the hop at 9, and case 1 clears it.
  switch (vars[PendingVehicle]) {
    case 1:
      vars[Vehicle] = 0;
      vars[HopCounter] = 0;
      break;
    case 2:
      vars[Vehicle] = 4;
      vars[HopCounter] = 9;
      music(18, 54);
      break;
    case 3: vars[Vehicle] = 0; break;
    case 4:
      vars[Vehicle] = 1;
      music(18, 54);
      break;
    case 5:
      vars[Vehicle] = 3;
      music(30, 97);
      break;
    default: return;
  }
  vars[PendingVehicle] = 0;
}

// Carries out the pending map change and hands over to mode 11.
void EnterMap(Game& g, int16_t map_id) {
  // Clearing the warp target stops the next frame from entering again.
  LoadMap(g, map_id);
  auto& vars = g.GameVars;
  vars[WarpMap] = 0;
  vars[WarpX] = 0;
  vars[WarpY] = 0;
  vars[TouchLatch] = 0;
  g.frame.GameMode = ModeMapEntered;
}

void DrawLayers(Game& g) {
  RunScreenEffects(g, 0);
  DrawMapLayer(g, g.play.CurrentMapId);
  // With no screen effect active, effect layer 1 and the walkers draw under the overhead layer;
  // with one active, the overhead layer goes first and they draw above it.
  if (g.GameVars[ScreenEffectActive] == 0) {
    RunScreenEffects(g, 1);
    DrawEventsAndWalkers(g);
    DrawOverheadLayer(g);
  } else {
    DrawOverheadLayer(g);
    RunScreenEffects(g, 1);
    DrawEventsAndWalkers(g);
  }
  RunScreenEffects(g, 2);
  DrawViewBorder(g);
}

// The world music follows the first party member.
void VaryWorldMusic(Game& g) {
  // A Character(0) from 0 to 3 picks the track within the group; any other value leaves the
  // request as it is.
  const int32_t c = g.party.PartyRecord.Character(0);
  int16_t& music = g.frame.MusicRequest;
  // Only a request already in one of the two four-track groups is replaced by that member's track,
  // and the second group becomes 54 when the later-world flag is 1.
  if (music == 18 || music == 195 || music == 89 || music == 14) {
    static constexpr int16_t kTracks[4] = {89, 18, 195, 14};
    if (c >= 0 && c <= 3) music = kTracks[c];
  }
  if (music == 155 || music == 82 || music == 188 || music == 157) {
    static constexpr int16_t kTracks[4] = {155, 82, 188, 157};
    if (c >= 0 && c <= 3) music = kTracks[c];
    if (g.EventFlags[flags::kLaterWorldTheme] == 1) music = 54;
  }
}

void DrawDevelopmentOverlay(Game& g) {
  platform::Surface& s = *g.display.BackBuffer;
  s.fore_color = kWhite;
  if (g.settings.DebugTools == 1) {
    DrawNumber(s, 0, 0, g.play.MapX);
    DrawNumber(s, 0, 20, g.play.MapY);
    DrawNumber(s, 0, 40, g.play.CurrentMapId);
    DrawNumber(s, 0, 80, g.world.EncounterThreshold);
    DrawNumber(s, 0, 100, g.world.EncounterSteps);
    DrawNumber(s, 0, 200, g.battle.EventBattle[2]);
    DrawNumber(s, 0, 220, g.GameVars[ColosseumPrize]);
  }
  // This notice is drawn whenever encounters are off, even without DebugTools.
  if (g.GameVars[NoEncounters] == 1) platform::DrawText(s, 0, 223, "NoEncount  exit:[e]Key ");
}

// Walking over a sector edge asks for the neighbouring sector at once.
void WrapWorldSector(Game& g) {
  auto& vars = g.GameVars;
  PlayState& p = g.play;
  const int16_t id = p.CurrentMapId;
  const auto request = [&](int16_t target) {
    // WarpNow 1 lets the next FieldFrame enter the target directly, without going through
    // MapTransitionWipe.
    vars[WarpNow] = 1;
    vars[SectorFromWorld] = 1;
    vars[WarpX] = p.MapX;
    vars[WarpY] = p.MapY;
    vars[WarpFacing] = g.field.WalkerTable.Facing(0);
    vars[WarpMap] = target;
  };
  // The sector edges are columns and rows 10 and 89: stepping to x 9 places the party at x 89 and
  // asks for the left sector. The edges are checked one after another, so on a corner the vertical
  // request overwrites the horizontal target.
  if (p.MapX < 10) {
    p.MapX = 89;
    request(SectorLeftOf(id));
  }
  if (p.MapX > 89) {
    p.MapX = 10;
    request(SectorRightOf(id));
  }
  if (p.MapY < 10) {
    p.MapY = 89;
    request(SectorUpOf(id));
  }
  if (p.MapY > 89) {
    p.MapY = 10;
    request(SectorDownOf(id));
  }
}

// Acts only with the round-the-world flag set, vehicle 3, map 136 and column 82. Row 46 sets
// kBirdWentRound to 1 unless both CrossingArmed and CrossingLatch are 1 at that moment. A visit to
// row 45 or 47 while the flag is 0 resets the other latch.
void CrossingPuzzle(Game& g) {
  FieldState& f = g.field;
  const PlayState& p = g.play;
  if (g.EventFlags[flags::kBirdRoundTheWorld] != 1 || g.GameVars[Vehicle] != 3 || p.CurrentMapId != 136 ||
      p.MapX != 82)
    return;
  if (p.MapY == 45) {
    f.CrossingLatch = 1;
    if (g.EventFlags[flags::kBirdWentRound] == 0) f.CrossingArmed = 0;
  }
  if (p.MapY == 46) g.EventFlags[flags::kBirdWentRound] = (f.CrossingArmed == 0 || f.CrossingLatch == 0) ? 1 : 0;
  if (p.MapY == 47) {
    f.CrossingArmed = 1;
    if (g.EventFlags[flags::kBirdWentRound] == 0) f.CrossingLatch = 0;
  }
}

// Floor panels on chip set 4: a switch panel starts a count of six, each
// lit panel uses one, any other tile puts every panel back.
void FloorTilePuzzle(Game& g) {
  FieldState& f = g.field;
  const PlayState& p = g.play;
  // The tile is judged only while a step offset stands at ±8 mod 16, that is, halfway through a
  // step.
  const auto half_step = [](int16_t offset) { return Mod(offset, 16) == 8 || Mod(offset, 16) == -8; };
  if (f.ChipsetId != 4 || !(half_step(f.StepOffsetX) || half_step(f.StepOffsetY))) return;
  // A position outside the 100 by 100 tile grid is ignored.
  if (!Table2<int16_t, 100, 100>::InBounds(p.MapX, p.MapY)) return;
  auto& vars = g.GameVars;
  auto& tiles = f.MapTiles;
  int16_t& t = tiles(p.MapX, p.MapY);
  // Tile 103 starts the count and becomes 102. While the count lasts, a 105 becomes 104 and uses
  // one. A reset turns 104 and 102 back into 105 and 103.
  if (t == 103) {
    PlaySound(g, 817);
    vars[FloorPuzzleCount] = kFloorPuzzlePanels;
    t = 102;
  } else if (t == 105 && vars[FloorPuzzleCount] > 0) {
    vars[FloorPuzzleCount] -= 1;
    t = 104;
    // Sound 818 plays while any 105 remains anywhere on the map, and 820 plays when this was the
    // last one.
    const bool left = std::find(tiles.data.begin(), tiles.data.end(), int16_t{105}) != tiles.data.end();
    PlaySound(g, left ? 818 : 820);
  } else if (vars[FloorPuzzleCount] > 0) {
    PlaySound(g, 819);
    vars[FloorPuzzleCount] = 0;
    for (int16_t& chip : tiles.data) {
      if (chip == 104)
        chip = 105;
      else if (chip == 102)
        chip = 103;
    }
  }
}

void DrawFloorPuzzleCount(Game& g) {
  const int32_t count = g.GameVars[FloorPuzzleCount];
  if (count <= 0) return;
  DisplayState& d = g.display;
  DrawWindow(g, 190, 213, 264, 225);
  // Draws one 8×8 mark per remaining panel, 10 pixels apart from x 198, so a count of 6 ends at x
  // 248.
  for (int i = 1; i <= count; ++i)
    BltStretch(d.BackBuffer, 188 + 10 * i, 216, 8, 8, d.SystemSheet, 104, 270, 8, 8, 1);
}

}  // namespace

void FieldFrame(Game& g) {
  FieldState& f = g.field;
  EventsState& ev = g.events;
  auto& vars = g.GameVars;
  WalkerTableT& w = f.WalkerTable;

  // A map to enter: after a new game or a load, or a pending change
  // once no event command is current.
  if (f.MapLoaded == 0) {
    EnterMap(g, g.play.CurrentMapId);
    return;
  }
  // A pending warp waits while an event command is current, and until WarpNow is set by wipe step
  // 15 or a sector wrap.
  if (vars[WarpMap] > 0 && ev.EventState.Command() == 0 && vars[WarpNow] == 1) {
    EnterMap(g, Wrap16(vars[WarpMap]));
    w.Facing(0) = Wrap16(vars[WarpFacing]);
    vars[WarpFacing] = 0;
    vars[WarpNow] = 0;
    return;
  }
  // View pan.
  if (vars[PanLeftX] != 0) {
    // For example, 48 left at a step of 4 moves PanX by 4 each frame for 12 frames.
    vars[PanX] += vars[PanStepX];
    vars[PanLeftX] -= vars[PanStepX];
  }
  if (vars[PanLeftY] != 0) {
    vars[PanY] += vars[PanStepY];
    vars[PanLeftY] -= vars[PanStepY];
  }
  // Keys and the leader, then the layers.
  FlushKeys(g);
  FieldInput(g);
  DrawLayers(g);
  // Wipe, message, choice cursor, caption.
  if (g.music.WipeStep > 0) MapTransitionWipe(g);
  if (!g.frame.MessageText.empty()) DrawMessageWindow(g, g.frame.MessageText);
  // The choice cursor appears only once the message reveal reaches 200, 16 pixels lower per
  // answer, starting from y 42.
  if (vars[ChoiceTarget] > 0 && ev.MessageReveal >= 200) {
    BltFastClipped(g.display.BackBuffer, 40, vars[ChoiceAnswer] * 16 + 42, 16, 16, g.display.SystemSheet, 56, 246,
                   1);
  }
  if (!ev.CaptionText.empty() && vars[CaptionPending] == 1) DrawCaptionWindow(g, ev.CaptionText);
  // Vehicle hop.
  if (InRange(vars[HopCounter], 1, kTopHop - 1)) {
    vars[HopCounter] += 1;
  } else if (vars[HopCounter] < 0) {
    vars[HopCounter] += 1;
    if (vars[HopCounter] == 0) {
      ToggleVehicle(g);
      if (f.StepOffsetX == 16 || f.StepOffsetX == -16) {
        f.StepOffsetX = 0;
      } else if (f.StepOffsetY == 16 || f.StepOffsetY == -16) {
        f.StepOffsetY = 0;
      }
    }
  }
  // Wandering walkers.
  for (int slot = 1; slot < kWalkerSlots; ++slot) {
    // Slot 0 is left out; the other slots move while their wander timer is 1 or more.
    if (w.WanderTimer(slot) >= 1) MoveWalker(g, slot, 0);
  }
  // The next command of a running event, the world music, the development overlay.
  if (f.EncounterFlashCount == 0) ContinueEvent(g);
  VaryWorldMusic(g);
  DrawDevelopmentOverlay(g);
  // Random encounters, and the menu key.
  if (f.StepOffsetX == 0 && f.StepOffsetY == 0 && g.world.EncounterSteps >= g.world.EncounterThreshold &&
      f.EncounterFlashCount == 0) {
    f.EncounterFlashCount = 21;
  } else if (g.frame.GameMode == ModeMenu) {
    g.menus.CursorState[0] = 2;
    vars[FieldZoom] = 0;
    return;
  }
  // Count 1 is the last flash frame: the mode switches to the encounter and the zoom is cleared.
  if (f.EncounterFlashCount == 1) {
    f.EncounterFlashCount = 0;
    g.frame.GameMode = ModeEncounter;
    vars[FieldZoom] = 0;
    return;
  }
  if (f.EncounterFlashCount > 1) EncounterFlash(g);
  // World wrapping, the floor puzzles and the looping sounds of the map.
  if (InRange(g.play.CurrentMapId, 101, 200)) WrapWorldSector(g);
  CrossingPuzzle(g);
  FloorTilePuzzle(g);
  DrawFloorPuzzleCount(g);
  if (g.EventFlags[flags::kWorkshopHum] == 1) {
    // While the hum flag is set, sounds 815 and 816 alternate on channel 4, four frames apart.
    const int cycle = g.frame.FrameCycle % 8;
    if (cycle == 1) PlaySoundChannel4(g, 815);
    if (cycle == 5) PlaySoundChannel4(g, 816);
  }
}

// The zoom rises and falls three times as the count drops: 21→0 to 16→5, 15→4 to 12→1, 11→0 to
// 7→4, and from 6 down to 2 it equals the count.
void EncounterFlash(Game& g) {
  FieldState& f = g.field;
  const int c = f.EncounterFlashCount;
  // The sound plays on the first flash frame only.
  if (c == 21) PlaySound(g, 901);
  int zoom = c;
  if (c >= 16) {
    zoom = 21 - c;
  } else if (c >= 12) {
    zoom = c - 11;
  } else if (c >= 7) {
    zoom = 11 - c;
  }
  g.GameVars[FieldZoom] = zoom;
  f.EncounterFlashCount = static_cast<int16_t>(c - 1);
}

void MapTransitionWipe(Game& g) {
  auto& vars = g.GameVars;
  FieldState& f = g.field;
  platform::Surface& s = *g.display.BackBuffer;
  s.fill_style = platform::FillSolid;
  s.fore_color = kBlack;
  s.fill_color = kBlack;
  int16_t& step = g.music.WipeStep;
  // The step advances before drawing, so a wipe started at 1 first draws step 2.
  step = Wrap16(step + 1);
  const int st = step;
  // A silent wipe skips both sounds and clears itself at step 19, so the setting covers one wipe.
  if (vars[SilentWipe] == 0) {
    if (st == 2) PlaySound(g, 804);
    if (st == 19) PlaySound(g, 805);
  } else if (st == 19) {
    vars[SilentWipe] = 0;
  }
  // Steps 1 to 15 close the bars 8 pixels per step from the top and bottom, and at 15 WarpNow lets
  // FieldFrame enter the new map.
  if (st >= 1 && st <= 15) {
    platform::DrawBox(s, 40, 12, 280, 12 + 8 * st);
    platform::DrawBox(s, 40, 224 - 8 * st, 280, 224);
    if (st == 15) vars[WarpNow] = 1;
  } else if (st >= 16 && st <= 18) {
    platform::DrawBox(s, 40, 12, 280, 224);
  } else if (st >= 19 && st <= 33) {
    platform::DrawBox(s, 40, 12, 280, 132 - 8 * (st - 18));
    platform::DrawBox(s, 40, 104 + 8 * (st - 18), 280, 224);
    if (st == 22) step = 0;
  }
  // Step 13, with the view nearly covered, hides the leader, blanks the tiles, releases a deferred
  // picture and applies a pending vehicle.
  if (st == 13) {
    vars[HideLeader] = 1;
    f.MapTiles.Fill(0);
    if (vars[DeferredPicture] > 0) {
      vars[PictureRequest] = vars[DeferredPicture];
      vars[DeferredPicture] = 0;
    }
    ApplyPendingVehicle(g);
  }
  // Step 21 shows the leader again and queues the caption, if there is one.
  if (st == 21) {
    vars[HideLeader] = 0;
    if (!g.events.CaptionText.empty()) vars[CaptionPending] = 1;
  }
  // The leader is drawn over the bars except during the fully black steps 16 to 18, placed at its
  // tile relative to the view plus 7 and 6 tiles of 16 pixels each.
  if (st < 16 || st > 18) {
    const WalkerTableT& w = f.WalkerTable;
    DrawCharacterSprite(g, Wrap16((w.X(0) - g.play.MapX + 7) * 16 + 40 - w.OffsetX(0) + f.StepOffsetX),
                        Wrap16((w.Y(0) - g.play.MapY + 6) * 16 + 16 - w.OffsetY(0) + f.StepOffsetY), w.Facing(0),
                        w.Sprite(0));
  }
}

}  // namespace qrzt
