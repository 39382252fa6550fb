#include "frame/frame_loop.h"

#include <array>
#include <string>

#include "battle/engine/battle_main.h"
#include "field/encounter.h"
#include "field/world_view.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/headless.h"
#include "frame/music.h"
#include "frame/shutdown.h"
#include "frame/story_flags.h"
#include "frame/title.h"
#include "menus/colosseum.h"
#include "menus/field_menu.h"
#include "menus/name_entry.h"
#include "menus/rest_scene.h"
#include "menus/save_screen.h"
#include "modes/carry_over.h"
#include "modes/countdown.h"
#include "modes/encounter_frame.h"
#include "modes/field_frame.h"
#include "platform/keyboard.h"
#include "ui/keys.h"
#include "ui/party_pictures.h"

namespace qrzt {

namespace {

using platform::VkEscape;

using Handler = void (*)(Game&);

// What runs at fixed places of every frame besides the mode's handler: the
// countdown of a timed stretch.
struct FrameHooks {
  Handler second;       // once a second of frame time has passed, before the handler
  Handler after_field;  // after a field frame
  Handler overlay;      // over every mode, after the music
};
constexpr FrameHooks kHooks = {CountdownSecond, RequestTimeOverMap, DrawCountdown};

void FieldModeFrame(Game& g) {
  DisplayState& d = g.display;
  d.BackBuffer->font = d.PictureFont.get();
  FieldFrame(g);
  d.BackBuffer->font = d.FormFont.get();
  kHooks.after_field(g);
}

void ShopFrame(Game& g) { ShopScreen(g, g.GameVars[ShopRequest]); }

void CarryOverFrame(Game& g) {
  g.frame.ScreenTimer = 0;
  CarryOverMenu(g);
}

void CarryOverStartFrame(Game& g) {
  g.frame.ScreenTimer = 0;
  g.frame.CarryOverOptions.fill(1);
  g.frame.GameMode = ModeCarryOver;
}

void TitleFrame(Game& g) {
  FrameState& f = g.frame;
  f.ScreenTimer += 1;
  if (f.ScreenTimer == 100) f.ScreenTimer = 99;
  if (f.ScreenTimer > 5) SaveLoadMenu(g, 0);
}

void TitleStartFrame(Game& g) {
  g.frame.ScreenTimer = 0;
  ScanSaveSlots(g);
  g.frame.GameMode = ModeTitle;
  g.menus.CursorState[0] = 0;
}

void PrologueFrame(Game& g) {
  FrameState& f = g.frame;
  DisplayState& d = g.display;
  f.ScreenTimer += 1;
  if (f.ScreenTimer == 30000) f.ScreenTimer = 0;
  d.BackBuffer->font = d.PictureFont.get();
  PrologueScreen(g, f.ScreenTimer);
  d.BackBuffer->font = d.FormFont.get();
}

constexpr int kLowestMode = -1;
constexpr int kHighestMode = 99;

// The handler of each game mode; modes without one only run the rest of the frame.
constexpr std::array<Handler, kHighestMode - kLowestMode + 1> MakeDispatchTable() {
  std::array<Handler, kHighestMode - kLowestMode + 1> t{};
  const auto set = [&t](int mode, Handler h) { t[static_cast<size_t>(mode - kLowestMode)] = h; };
  set(ModeEncounter, EncounterFrame);
  set(ModeField, FieldModeFrame);
  for (int m : {ModeBattleOpening, ModeBattleFill, ModeBattle, ModeBattleForcedEnd, ModeBattleEscaped,
                ModeBattleLost, ModeBattleWon, ModeBattleOver})
    set(m, BattleMain);
  set(ModeMenu, StatusCommand);
  set(ModeMapEntered, MapEnteredFrame);
  set(ModeShop, ShopFrame);
  set(ModeRestStart, RestStartFrame);
  set(ModeRest, RestFrame);
  set(ModeRenameMenu, RenameMenuFrame);
  set(ModeNameEntryStart, NameEntryStartFrame);
  set(ModeNameEntry, NameEntryFrame);
  set(ModeNameEntryEnd, NameEntryEndFrame);
  for (int m : {ModeWorldViewStart, ModeWorldViewDraw, ModeWorldView}) set(m, WorldViewFrame);
  set(ModeColosseumMenu, ColosseumMenuFrame);
  set(ModeColosseumRank, ColosseumRankScreen);
  set(ModeCarryOver, CarryOverFrame);
  set(ModeCarryOverStart, CarryOverStartFrame);
  set(ModeTitle, TitleFrame);
  set(ModeTitleStart, TitleStartFrame);
  set(ModePrologue, PrologueFrame);
  return t;
}

constexpr auto kDispatch = MakeDispatchTable();

// The picture requests handled at the end of the frame.
void ServePictureRequests(Game& g) {
  FrameState& f = g.frame;
  DisplayState& d = g.display;
  if (f.EffectSheetRequest > 0) {
    const int n = f.EffectSheetRequest;
    d.EffectSheets[3] = LoadOptionalPictureSurface(g, "\\battle\\" + std::to_string(n) + ".gif");
    f.EffectPictureId = static_cast<int16_t>(n);
    f.EffectSheetRequest = 0;
  }
  const int32_t n = g.GameVars[PictureRequest];
  if (n > 0) {
    std::string path;
    if (n == 1) {
      path = "\\field4.bmp";
    } else if (n == 2) {
      path = "\\field2.bmp";
    } else {
      path = "\\field\\field" + Right(std::to_string(n + 500), 3) + ".bmp";
    }
    d.BackdropSheet = LoadOptionalPictureSurface(g, path);
    g.GameVars[PictureRequest] = 0;
  }
}

}  // namespace

void PumpMessages(Game& g) {
  platform::Window* w = g.display.DisplayWindow.get();
  if (!w) return;
  const platform::WindowEvents ev = w->PumpEvents(g.host.keys);
  if (ev.escape_pressed) Form_KeyDown(g, VkEscape, 0);
  if (ev.close_requested) {
    int16_t cancel = 0;
    Form_Unload(g, cancel);
  }
}

void WaitMilliseconds(Game& g, int32_t n) {
  if (n <= 0) return;
  platform::Clock& clock = *g.host.clock;
  if (clock.IsVirtual()) {
    clock.Sleep(n);
    PumpMessages(g);
    return;
  }
  const uint32_t start = clock.Ticks();
  uint32_t now = start;
  while (static_cast<int64_t>(now - start) < n) {
    // Sleep in short slices rather than spin; the window stays responsive.
    clock.Sleep(1);
    now = clock.Ticks();
    PumpMessages(g);
  }
}

void DispatchGameMode(Game& g) {
  const int mode = g.frame.GameMode;
  if (mode < kLowestMode || mode > kHighestMode) return;
  if (Handler h = kDispatch[static_cast<size_t>(mode - kLowestMode)]) h(g);
}

bool RunFrame(Game& g) {
  FrameState& f = g.frame;
  DisplayState& d = g.display;
  platform::Clock& clock = *g.host.clock;

  // Window messages (and, headless, the input script's keys of this frame).
  BeginHeadlessFrame(g);
  PumpMessages(g);
  // The one-second tick: play time and the countdown.
  if (f.SecondClock >= 1000) {
    f.SecondClock = 0;
    if (g.GameVars[SaveConfirmOpen] == 0) g.play.PlayRecord[2] = AddSaturated(g.play.PlayRecord[2], 1);
    kHooks.second(g);
  }
  // The frame's handler, then the music.
  f.FrameStart = clock.Ticks();
  DispatchGameMode(g);
  PlayMusic(g, f.MusicRequest);
  // The countdown box, over every mode.
  kHooks.overlay(g);
  // Pictures asked for during the frame.
  ServePictureRequests(g);
  // Present, or reload the party's battle sprites instead.
  EndHeadlessFrame(g);
  if (f.ReloadPartySprites == 1) {
    f.ReloadPartySprites = 0;
    LoadPartyBattlePictures(g);
  } else {
    PresentFrame(g, d.BackBuffer);
  }
  // Pacing; the audio is rendered for the time the frame took.
  const int64_t elapsed = static_cast<int64_t>(clock.Ticks() - f.FrameStart);
  if (f.NoFrameWait == 0) {
    if (elapsed > f.FramePeriod) {
      f.SecondClock += elapsed;
      AdvanceAudio(g, static_cast<int32_t>(elapsed));
    } else {
      WaitMilliseconds(g, static_cast<int32_t>(f.FramePeriod - elapsed));
      f.SecondClock += f.FramePeriod;
      AdvanceAudio(g, f.FramePeriod);
    }
  } else {
    AdvanceAudio(g, static_cast<int32_t>(elapsed));
  }
  // Key lock and animation counter.
  if (f.KeyWait != 0) f.KeyWait += 1;
  f.FrameCycle += 1;
  if (f.FrameCycle == 1200) f.FrameCycle = 0;
  // Development keys.
  if (g.settings.DebugTools == 1) {
    if (Pressed(g, '3')) f.NoFrameWait = 1;
    if (Pressed(g, '4')) f.NoFrameWait = 0;
  }
  // Leave on Esc held, or when the finished game is back in the field.
  if (Held(g, VkEscape)) return false;
  if (g.EventFlags[flags::kGameFinished] == 1 && f.GameMode == ModeField) return false;
  return !HeadlessRunOver(g);
}

}  // namespace qrzt
