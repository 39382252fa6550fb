// The title and the save screen: slot previews read without touching the
// game in play, damaged slots shown and left alone, loading, saving and the
// way into the carry-over new game.
#include "menus/save_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "frame/save_file.h"
#include "frame/save_test_support.h"
#include "frame/story_flags.h"
#include "modes/saves.h"
#include "modes/startup.h"
#include "platform/keyboard.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using namespace testing_saves;
using platform::VkDown;
using platform::VkLeft;
using platform::VkUp;

class SaveScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestScratchDir("title");
    g_ = SaveTestGame(dir_);
    g_->settings.StartupConfig = {1, 6, 2};
    g_->settings.KeyRepeatFrames = 6;
    g_->settings.NormalPlay = 1;
  }
  fs::path Slot(int n) const { return dir_ / ("S" + std::to_string(n) + ".dat"); }

  // Writes slot n with a leader of the given name and level.
  void WriteSlot(int n, const std::string& leader, int level, int32_t seconds,
                 const std::function<void(Game&)>& more = nullptr) {
    auto s = SaveTestGame(dir_);
    s->party.PartyNames(0, 0) = leader;
    s->party.PartyRecord.Character(0) = 2;
    s->party.PartyRecord.Level(0) = level;
    s->party.PartyRecord.Character(1) = 1;
    s->party.PartyRecord.Level(1) = level + 1;
    s->play.PlayRecord[2] = seconds;
    s->play.CurrentMapId = static_cast<int16_t>(600 + n);
    s->frame.MusicRequest = static_cast<int16_t>(20 + n);
    if (more) more(*s);
    const int16_t last = g_->play.LastSlot;
    SaveGame(*s, static_cast<int16_t>(n));
    g_->play.LastSlot = last;
  }
  // One frame of the menu with the key held.
  void Frame(int vk, int16_t mode) {
    g_->frame.KeyWait = 0;
    if (vk) g_->host.keys.Press(vk);
    SaveLoadMenu(*g_, mode);
    if (vk) g_->host.keys.Release(vk);
  }
  void StartTitle() {
    g_->frame.GameMode = ModeTitleStart;
    ScanSaveSlots(*g_);
    g_->frame.GameMode = ModeTitle;
  }

  fs::path dir_;
  std::unique_ptr<Game> g_;
};

TEST_F(SaveScreenTest, PreviewsAreReadFromTheFilesAndDamagedSlotsAreLeftAlone) {
  WriteSlot(0, "セイル", 12, 3725, [](Game& s) {
    s.GameVars[GameCleared] = 1;
    s.play.CarryOverRecord(0, 30) = 2;
  });
  WriteSlot(2, "ミレイ", 30, 59, [](Game& s) { s.EventFlags[flags::kGameFinished] = 1; });
  WriteSlot(3, "スナップ", 5, 10, [](Game& s) { s.GameVars[SnapshotSave] = 1; });
  WriteBytes(Slot(1), {1, 2, 3});
  const std::vector<uint8_t> damaged = FileBytes(Slot(1));

  // From the save screen: the game in play stays exactly as it is.
  Game& g = *g_;
  g.frame.GameMode = ModeMenu;
  g.GameVars[Countdown] = 600;
  g.field.MapLoaded = 1;
  g.party.PartyNames(0, 0) = "いまの";
  g.play.LastSlot = 3;
  ScanSaveSlots(g);
  const TitleState& t = g.title;
  EXPECT_EQ(t.SlotPreviewNames(0, 0), "セイル");
  EXPECT_EQ(t.SlotPreview(0, 0), 2);
  EXPECT_EQ(t.SlotPreview(0, 4), 12);
  EXPECT_EQ(t.SlotPreview(0, 5), 13);
  EXPECT_EQ(t.SlotPreview(0, 8), 3725);
  EXPECT_EQ(t.SlotPreview(0, 9), 1);
  EXPECT_EQ(t.SlotPreview(0, 10), 2);
  EXPECT_EQ(t.SlotPreview(2, 4), 30);
  EXPECT_EQ(t.SlotPreview(3, 4), 0);  // a snapshot shows no data
  EXPECT_EQ(t.SlotLoadable, (std::array<int16_t, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(t.SlotDamaged, (std::array<int16_t, 4>{0, 1, 0, 0}));
  EXPECT_EQ(t.SaveMenuState[0], 3);
  EXPECT_EQ(g.GameVars[Countdown], 600);
  EXPECT_EQ(g.field.MapLoaded, 1);
  EXPECT_EQ(g.party.PartyNames(0, 0), "いまの");
  EXPECT_EQ(FileBytes(Slot(1)), damaged);

  // With the development tools a finished game may be loaded too.
  g.settings.DebugTools = 1;
  ScanSaveSlots(g);
  EXPECT_EQ(t.SlotLoadable[3], 1);

  // At the title no game is in play: the live game holds the last slot that
  // could be read, and is reset for the map to be loaded again.
  g.frame.GameMode = ModeTitleStart;
  ScanSaveSlots(g);
  EXPECT_EQ(g.party.PartyNames(0, 0), "スナップ");
  EXPECT_EQ(g.GameVars[Countdown], 0);
  EXPECT_EQ(g.field.MapLoaded, 0);
  EXPECT_EQ(FileBytes(Slot(1)), damaged);
}

TEST_F(SaveScreenTest, CursorMovesAndWraps) {
  StartTitle();
  auto& cursor = g_->title.SaveMenuState[0];
  const struct {
    int16_t mode, from;
    int key;
    int16_t to;
  } cases[] = {
      {0, 0, VkUp, 4}, {0, 4, VkDown, 0}, {0, 2, VkDown, 3}, {1, 1, VkUp, 4}, {1, 4, VkDown, 1}, {1, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.from));
    cursor = c.from;
    Frame(c.key, c.mode);
    EXPECT_EQ(cursor, c.to);
    if (c.key) {
      EXPECT_EQ(g_->frame.KeyWait, -12);
    }
  }
}

TEST_F(SaveScreenTest, XOnTheNewGameRowStartsANewGame) {
  g_->frame.CarryOverOptions.fill(1);
  StartTitle();
  Frame('X', 0);
  EXPECT_EQ(g_->frame.GameMode, ModeField);
  EXPECT_EQ(g_->play.CurrentMapId, 504);
  EXPECT_EQ(g_->frame.CarryOverOptions, (std::array<int16_t, 31>{}));
  EXPECT_EQ(g_->play.PlayRecord[0], 100);
}

TEST_F(SaveScreenTest, LoadingASlotAfterItsConfirmation) {
  WriteSlot(1, "ミレイ", 30, 59);
  g_->frame.MusicRequest = 184;
  StartTitle();
  g_->title.SaveMenuState[0] = 2;
  Frame('X', 0);
  EXPECT_EQ(g_->title.SaveMenuState[1], 1);
  EXPECT_EQ(g_->menus.MenuState, MenuSaveConfirm);
  EXPECT_EQ(g_->party.PartyNames(0, 0), "ミレイ");  // shown by the confirmation

  // Cancel, then load for real.
  Frame('Z', 0);
  EXPECT_EQ(g_->title.SaveMenuState[1], 0);
  EXPECT_EQ(g_->frame.GameMode, ModeTitle);
  Frame('X', 0);
  Frame(VkDown, 0);
  Frame(VkDown, 0);  // "はい" again
  EXPECT_EQ(g_->title.SaveMenuState[2], 0);
  Frame('X', 0);
  EXPECT_EQ(g_->frame.GameMode, ModeField);
  EXPECT_EQ(g_->play.CurrentMapId, 601);
  EXPECT_EQ(g_->frame.MusicRequest, 21);
  EXPECT_EQ(g_->play.LastSlot, 2);
  EXPECT_EQ(FileBytes(dir_ / "S.dat"), (std::vector<uint8_t>{2, 0}));
  EXPECT_EQ(g_->play.PlayRecord[3], 1);
  EXPECT_EQ(g_->field.MapLoaded, 0);
  EXPECT_EQ(g_->title.SaveMenuState[1], 0);
}

TEST_F(SaveScreenTest, ASaveOnTheLastMapIsLoadedOnTheMapBefore) {
  WriteSlot(0, "セイル", 60, 100, [](Game& s) {
    s.play.CurrentMapId = 1345;
    s.EventFlags[flags::kCoreFiguresShown] = 1;
    s.EventFlags[582] = 1;
    s.EventFlags[flags::kHallCreatureGone] = 1;
    s.GameVars[PanX] = 8;
  });
  StartTitle();
  g_->title.SaveMenuState[0] = 1;
  Frame('X', 0);
  Frame('X', 0);
  EXPECT_EQ(g_->play.CurrentMapId, 1336);
  EXPECT_EQ(g_->play.MapX, 15);
  EXPECT_EQ(g_->play.MapY, 3);
  EXPECT_EQ(g_->EventFlags[flags::kCoreFiguresShown], 0);
  EXPECT_EQ(g_->EventFlags[582], 0);
  EXPECT_EQ(g_->EventFlags[flags::kHallCreatureGone], 1);
  EXPECT_EQ(g_->GameVars[PanX], 0);
  EXPECT_EQ(g_->GameVars[PictureRequest], 2);
  EXPECT_EQ(g_->frame.MusicRequest, 59);
}

TEST_F(SaveScreenTest, LeftOnAFinishedSlotLoadsThatSlotForTheCarryOver) {
  WriteSlot(0, "まだ", 10, 100);
  WriteSlot(1, "おわり", 70, 200, [](Game& s) {
    s.EventFlags[flags::kGameFinished] = 1;
    s.GameVars[GameCleared] = 1;
  });
  StartTitle();
  // An unfinished slot swallows the key: nothing happens, X is not looked at.
  g_->title.SaveMenuState[0] = 1;
  g_->frame.KeyWait = 0;
  g_->host.keys.Press(VkLeft);
  g_->host.keys.Press('X');
  SaveLoadMenu(*g_, 0);
  g_->host.keys.Release('X');
  g_->host.keys.Release(VkLeft);
  EXPECT_EQ(g_->frame.GameMode, ModeTitle);
  EXPECT_EQ(g_->frame.KeyWait, 0);

  // No scratch snapshot exists: the chosen slot is what is carried over.
  g_->title.SaveMenuState[0] = 2;
  Frame(VkLeft, 0);
  EXPECT_EQ(g_->frame.GameMode, ModeCarryOverStart);
  EXPECT_EQ(g_->party.PartyNames(0, 0), "おわり");
  EXPECT_EQ(g_->GameVars[SnapshotSave], 0);
}

TEST_F(SaveScreenTest, TheSaveScreenWritesTheGameInPlayAndKeepsItRunning) {
  WriteSlot(2, "むかし", 3, 50);
  Game& g = *g_;
  g.frame.GameMode = ModeMenu;
  g.menus.MenuState = MenuSave;
  g.party.PartyNames(0, 0) = "いまの";
  g.party.PartyRecord.Level(0) = 44;
  g.GameVars[Countdown] = 777;
  g.frame.MusicRequest = 33;
  g.field.MapLoaded = 1;
  ScanSaveSlots(g);
  g.title.SaveMenuState[0] = 0;

  // An empty slot is written at once.
  Frame('X', 1);
  EXPECT_EQ(g.title.SaveMenuState[0], 1);
  ASSERT_TRUE(fs::exists(Slot(0)));
  EXPECT_EQ(g.play.LastSlot, 1);
  EXPECT_EQ(g.title.SlotPreview(0, 4), 44);

  // A slot with a game asks first and shows that game meanwhile; leaving the
  // question gives back the game in play exactly.
  g.title.SaveMenuState[0] = 3;
  Frame('X', 1);
  EXPECT_EQ(g.menus.MenuState, MenuSaveConfirm);
  EXPECT_EQ(g.party.PartyNames(0, 0), "むかし");
  Frame('Z', 1);
  EXPECT_EQ(g.menus.MenuState, MenuSave);
  EXPECT_EQ(g.party.PartyNames(0, 0), "いまの");
  EXPECT_EQ(g.GameVars[Countdown], 777);
  EXPECT_EQ(g.frame.MusicRequest, 33);

  // Overwritten: the slot now holds the game in play, which runs on.
  Frame('X', 1);
  Frame('X', 1);
  EXPECT_EQ(g.menus.MenuState, MenuSave);
  EXPECT_EQ(g.title.SaveMenuState[1], 0);
  EXPECT_EQ(g.party.PartyNames(0, 0), "いまの");
  EXPECT_EQ(g.GameVars[Countdown], 777);
  EXPECT_EQ(g.GameVars[SaveConfirmOpen], 0);
  EXPECT_EQ(g.title.SlotPreviewNames(2, 0), "いまの");
  EXPECT_EQ(g.play.LastSlot, 3);
  EXPECT_EQ(g.field.MapLoaded, 1);

  // Z leaves for the field menu.
  Frame('Z', 1);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  EXPECT_EQ(g.GameVars[Countdown], 777);
}

TEST_F(SaveScreenTest, ADamagedSlotIsOverwrittenOnlyWhenThePlayerSavesThere) {
  WriteBytes(Slot(0), std::vector<uint8_t>(100, 7));
  StartTitle();
  EXPECT_EQ(g_->title.SlotDamaged[0], 1);
  // The title starts a new game on it, and the file stays as it was.
  g_->title.SaveMenuState[0] = 1;
  Frame('X', 0);
  EXPECT_EQ(g_->frame.GameMode, ModeField);
  EXPECT_EQ(FileBytes(Slot(0)), std::vector<uint8_t>(100, 7));
  // Saving there replaces it.
  g_->frame.GameMode = ModeMenu;
  ScanSaveSlots(*g_);
  g_->title.SaveMenuState[0] = 1;
  Frame('X', 1);
  EXPECT_EQ(g_->title.SlotDamaged[0], 0);
  EXPECT_NO_THROW(ReadSaveFile(*g_, Slot(0)));
}

// The play time of each slot ends inside the slot's window, on the title's
// page and the save screen alike, however long it is: drawn with long
// times, the page differs from the same page with no time only left of the
// windows' inner edge (x 277) and only on the time's rows.
TEST(SaveScreenDrawing, EverySlotsPlayTimeEndsInsideItsWindow) {
  auto game = testing_support::StartedGame(1);
  Game& g = *game;
  for (const int16_t mode : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(mode == 0 ? "title" : "save screen");
    const auto draw = [&](int32_t seconds) {
      for (int s = 0; s < 4; ++s) {
        g.title.SlotPreview(s, 4) = 10;  // the first member's level: the slot holds a game
        g.title.SlotPreview(s, 8) = seconds + 3600 * 100 * s;
      }
      g.title.SaveMenuState = {};
      g.frame.KeyWait = -1;  // no key is read
      SaveLoadMenu(g, mode);
      return *g.display.BackBuffer;
    };
    const platform::Surface none = draw(0);
    const platform::Surface late = draw(99 * 3600 + 59 * 60 + 59);
    int inside = 0, outside = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (late.Pixel(x, y) == none.Pixel(x, y)) continue;
        const int row = (y - 46) % 45;
        const bool on_time_row = y >= 46 && y < 226 && row >= 20 && row < 40;
        (x < 277 && on_time_row ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
  }
}

// A finished game's slot shows the label, its star and the count of stars
// apart from each other and inside the slot's window (x 277), on the title's
// page and the save screen alike: the label's pixels are those of a slot
// without stars, the star's are yellow, the count's white.
TEST(SaveScreenDrawing, AFinishedSlotsLabelStarAndCountStayApartInsideTheWindow) {
  auto game = testing_support::StartedGame(1);
  Game& g = *game;
  struct Ink {
    int left = 320, right = -1;
    void Add(int x) { left = std::min(left, x), right = std::max(right, x); }
  };
  for (const int16_t mode : {int16_t{0}, int16_t{1}}) {
    for (const int carried : {0, 1, 2, 11, 98}) {
      SCOPED_TRACE(std::string(mode == 0 ? "title" : "save screen") + ", carry-overs " + std::to_string(carried));
      const auto draw = [&](int cleared, int carry_overs) {
        g.title.SlotPreview(0, 4) = 10;  // the first member's level: the slot holds a game
        g.title.SlotPreview(0, 9) = cleared;
        g.title.SlotPreview(0, 10) = carry_overs;
        g.title.SaveMenuState = {};
        g.frame.KeyWait = -1;  // no key is read
        SaveLoadMenu(g, mode);
        return *g.display.BackBuffer;
      };
      const platform::Surface plain = draw(0, 0);
      const platform::Surface starred = draw(1, carried);
      const uint16_t background = plain.Pixel(270, 60);
      Ink label, star, count, elsewhere;
      for (int y = 46; y < 91; ++y) {
        for (int x = 200; x < 320; ++x) {
          const bool first_row = y >= 55 && y < 55 + kPictureFontPixels;
          if (starred.Pixel(x, y) == plain.Pixel(x, y)) {
            if (first_row && x < 277 && plain.Pixel(x, y) != background) label.Add(x);
            continue;
          }
          if (!first_row) {
            elsewhere.Add(x);
          } else if (starred.Pixel(x, y) == platform::RgbTo565(platform::Rgb(255, 255, 0))) {
            star.Add(x);
          } else {
            count.Add(x);
          }
        }
      }
      EXPECT_EQ(elsewhere.right, -1);
      ASSERT_GE(label.right, 0);
      ASSERT_GE(star.right, 0);
      EXPECT_LT(label.right + 1, star.left);
      EXPECT_LT(star.right, 277);
      if (carried == 0) {
        EXPECT_EQ(count.right, -1);
        continue;
      }
      EXPECT_LT(star.right + 1, count.left);
      EXPECT_LT(count.right, 277);
    }
  }
}

}  // namespace
}  // namespace qrzt
