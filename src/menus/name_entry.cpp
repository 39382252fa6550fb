#include "menus/name_entry.h"

#include <string>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"

namespace qrzt {

void RenameMenuFrame(Game& g) {
  FrameState& f = g.frame;
  if (f.MusicRequest != 29) {
    f.SavedMusic = f.MusicRequest;
    f.SavedMusicPos = MTGetPlayCount(g);
  }
  f.ScreenTimer = static_cast<float>(g.host.clock->Ticks());
  f.MusicRequest = 29;
  g.menus.MenuState = 20;
  StatusCommand(g);
  g.menus.CursorState[2] = 0;
}

void NameEntryStartFrame(Game& g) {
  g.display.BackdropSheet = LoadPictureSurface(g, "\\field3.bmp");
  g.frame.GameMode = ModeNameEntry;
  g.menus.CursorState[2] = 0;
  g.menus.CursorState[3] = 145;
  const int m = static_cast<int>(g.menus.CursorState[1]);
  g.menus.NameEntryOriginal = (m >= 0 && m < 4) ? g.party.PartyNames(m, 0) : std::string();
  g.menus.NameEntryText = g.menus.NameEntryOriginal;
}

void NameEntryFrame(Game& g) { NameEntryScreen(g, g.menus.CursorState[1]); }

void NameEntryEndFrame(Game& g) {
  FrameState& f = g.frame;
  g.display.BackdropSheet = LoadPictureSurface(g, "\\field2.bmp");
  f.GameMode = ModeField;
  g.menus.CursorState[1] = 0;
  f.MusicRequest = f.SavedMusic;
  g.music.MusicResume = f.SavedMusicPos;
  g.music.MusicLoaded = 0;
  int16_t track = f.SavedMusic;
  PlayMusic(g, track);
}

// Not built yet: the name entry screen. Until it is, the entry ends on its
// first frame with the name unchanged.
void NameEntryScreen(Game& g, int32_t) { g.frame.GameMode = ModeNameEntryEnd; }

}  // namespace qrzt
