/*
 * Runs a timed rest scene in two steps. RestStartFrame runs once: it records the clock tick, keeps
 * the current music request and position, clears the request and switches to ModeRest. RestFrame
 * then draws the party by elapsed ticks. Once past 9000 ticks it restores that music and returns
 * to the field.
 */
#include "menus/rest_scene.h"

#include <cstdint>

#include "field/sprites.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt {

void RestStartFrame(Game& g) {
  FrameState& f = g.frame;
  f.ScreenTimer = static_cast<float>(g.host.clock->Ticks());
  f.SavedMusic = f.MusicRequest;
  f.SavedMusicPos = MusicPosition(g);
  f.MusicRequest = 0;
  f.GameMode = ModeRest;
}

void RestFrame(Game& g) {
  FrameState& f = g.frame;
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  // The start tick is kept as a single-precision number, as the screen timer is.
  const int64_t t = static_cast<int64_t>(g.host.clock->Ticks()) - static_cast<int64_t>(f.ScreenTimer);
  if (t >= 500 && t < 8500) {
    DrawCharacterSprite(g, 144, 112, 2, 1016);
    DrawCharacterSprite(g, 160, 112, 2, 1017);
    if (g.GameVars[Vehicle] <= 0) {
      DrawCharacterSprite(g, 152, 112, 2, g.field.WalkerTable.Sprite(0));
    } else {
      BltFastClipped(d.BackBuffer, 152, 112, 16, 16, d.CharacterSheet, 0, 0, 1);
    }
    DrawCharacterSprite(g, 144, 112, 2, 1066);
    DrawCharacterSprite(g, 160, 112, 2, 1067);
    DrawCharacterSprite(g, 144, 128, 2, 1041);
    DrawCharacterSprite(g, 160, 128, 2, 1042);
  } else if (t > 9000) {
    g.music.MusicResume = f.SavedMusicPos;
    f.MusicRequest = f.SavedMusic;
    f.GameMode = ModeField;
    f.ScreenTimer = 0;
    g.music.MusicLoaded = 0;
    PlayMusic(g, f.MusicRequest);
  }
}

}  // namespace qrzt
