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

#include "frame/game.h"
#include "frame/new_game.h"
#include "menus/field_menu.h"
#include "support/started_game.h"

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
    for (int c : kSoundChannels) g.music.lib.STReadFile(c, "none");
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

  std::unique_ptr<Game> game_ = testing_support::StartedGame(11);
  Game& g = *game_;

 private:
  static constexpr int kSoundChannels[] = {3, 4, 5};
};

}  // namespace qrzt::menu_testing
