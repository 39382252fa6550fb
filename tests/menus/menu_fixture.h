// A started game on the sample data with a new game's party of four in the
// field menu, driven one frame at a time: each key is held for one call of
// the screen with the key lock run out, and the sound the call played is
// read back from the wave channels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "frame/display.h"
#include "frame/game.h"
#include "menus/field_menu.h"
#include "modes/new_game.h"
#include "support/started_game.h"
#include "ui/window_draw.h"

namespace qrzt::menu_testing {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g.settings.NormalPlay = 1;
    StartNewGame(g);
    g.frame.GameMode = ModeMenu;
    g.menus.MenuState = MenuMain;
  }

  // One call of `screen` (the menu frame unless another is named) with the
  // keys held and no key lock left; returns the menu sound it played, or 0.
  int Key(std::initializer_list<int> keys, const std::function<void()>& screen = {}) {
    g.frame.KeyWait = 0;
    for (int c : kSoundChannels) g.music.lib.LoadWave(c, "none");
    for (int vk : keys) g.host.keys.Press(vk);
    if (screen) {
      screen();
    } else {
      StatusCommand(g);
    }
    for (int vk : keys) g.host.keys.Release(vk);
    for (int c : kSoundChannels) {
      const std::filesystem::path played = g.music.lib.Channel(c).file;
      if (played != "none") return std::stoi(played.stem().string());
    }
    return 0;
  }
  int Key(int vk, const std::function<void()>& screen = {}) { return Key({vk}, screen); }
  // A frame with no key.
  void Frame() { Key({}); }
  // Whether the text, drawn alone in the lists' font as the screens draw
  // their texts, stands at (x, y) of the screen.
  bool Shows(int x, int y, const std::string& text, int32_t colour = 0) {
    platform::Surface& screen = *g.display.BackBuffer;
    const platform::Surface kept = screen;
    ClearSurface(g.display.BackBuffer, g.display.ClearColor);
    DrawTextShadowed(g, x, y, text, colour);
    const platform::Surface expected = screen;
    screen = kept;
    int compared = 0;
    for (int py = 0; py < expected.Height(); ++py) {
      for (int px = 0; px < expected.Width(); ++px) {
        if (expected.Pixel(px, py) == g.display.ClearColor) continue;
        ++compared;
        if (screen.Pixel(px, py) != expected.Pixel(px, py)) return false;
      }
    }
    return compared > 0;
  }

  std::unique_ptr<Game> game_ = testing_support::StartedGame(11);
  Game& g = *game_;

 private:
  static constexpr int kSoundChannels[] = {3, 4, 5};
};

}  // namespace qrzt::menu_testing
