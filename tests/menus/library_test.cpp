// The library: its menu opens only the pages there is something for, the
// monster list wraps page by page, the data view shows what the party
// learned of a monster, the sound test gives the field its track back, and
// the record pages open the detail window of equipment only.
#include "menus/library.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/basic_math.h"
#include "frame/music.h"
#include "menu_fixture.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

class LibraryTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuLibrary;
    g.menus.ListCursor = LibraryMenu;
  }
  // Monsters 1..n defeated once (none of them folds into another).
  void Defeated(int n) {
    for (int m = 1; m <= n; ++m) g.play.MonsterRecords(m, 1) = 1;
  }
  int16_t& Page() { return g.menus.ListCursor; }
  int32_t& Row() { return g.menus.CursorState[2]; }
};

TEST_F(LibraryTest, TheSearchAndCarryOverRowsOpenOnlyWhenThereIsSomethingToShow) {
  struct Case {
    int row;
    bool found, carried;
    int16_t page;  // the page X leads to
  };
  const Case cases[] = {
      {0, false, false, LibraryMonsters},  {2, false, false, LibraryItems}, {3, false, true, LibraryMenu},
      {3, true, false, LibraryFoundItems}, {4, true, false, LibraryMenu},   {4, false, true, LibraryCarryOver},
  };
  Defeated(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    g.play.FoundItemLog(0, 0) = c.found ? 101 : 0;
    g.play.CarryOverRecord(0, 30) = c.carried ? 1 : 0;
    Page() = LibraryMenu;
    Row() = c.row;
    EXPECT_EQ(Key('X'), 904);
    EXPECT_EQ(Page(), c.page);
  }
}

TEST_F(LibraryTest, TheMenuRowsWrapAndZGoesBackToTheMainMenu) {
  Key(VkUp);
  EXPECT_EQ(Row(), 4);
  Key(VkDown);
  EXPECT_EQ(Row(), 0);
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

TEST_F(LibraryTest, AnEmptyMonsterListFallsBackToTheMenu) {
  Page() = LibraryMonsters;
  Frame();
  EXPECT_EQ(Page(), LibraryMenu);
}

// Sixteen monsters, twelve rows: the last page starts at entry 4.
TEST_F(LibraryTest, TheMonsterListPagesAndWrapsAtBothEnds) {
  Defeated(16);
  Page() = LibraryMonsters;
  struct Step {
    int key;
    int16_t scroll;
    int32_t row;
  };
  const Step steps[] = {
      {VkLeft, 4, 11},  // from the top to the end
      {'W', 0, 0},      // from the end to the top
      {'W', 4, 0},      // a page down stops at the last page
      {'Q', 0, 0},      // a page up stops at the top
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(Key(s.key), 904);
    EXPECT_EQ(g.menus.ListScroll, s.scroll);
    EXPECT_EQ(Row(), s.row);
  }
  // Down at the last row scrolls while entries follow.
  Row() = 11;
  Key(VkDown);
  EXPECT_EQ(g.menus.ListScroll, 1);
  EXPECT_EQ(Row(), 11);
}

TEST_F(LibraryTest, AMonsterWithOneStealItemHasTheOtherEntryKnownWithIt) {
  struct Case {
    bool steal, rare;  // whether it holds each
    int16_t known_steal, known_rare;
    int16_t want_steal, want_rare;
  };
  const Case cases[] = {
      {true, false, 1, 0, 1, 1},
      {false, true, 0, 1, 1, 1},
      {true, true, 1, 0, 1, 0},  // both held: each is learned by itself
      {false, false, 1, 0, 1, 0},
  };
  Defeated(1);
  Page() = LibraryMonsters;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.steal << c.rare);
    g.db.EnemyTable.Steal(1) = c.steal ? 5 : 0;
    g.db.EnemyTable.RareSteal(1) = c.rare ? 105 : 0;
    g.play.MonsterRecords(1, 2) = c.known_steal;
    g.play.MonsterRecords(1, 3) = c.known_rare;
    Frame();
    EXPECT_EQ(g.play.MonsterRecords(1, 2), c.want_steal);
    EXPECT_EQ(g.play.MonsterRecords(1, 3), c.want_rare);
  }
}

TEST_F(LibraryTest, HiddenStatsShowQuestionMarksButTheRewardsAndDefeats) {
  Defeated(1);
  g.play.MonsterRecords(1, 1) = 3;
  Page() = LibraryMonsters;
  const EnemyData& e = g.db.EnemyTable;
  Frame();
  EXPECT_TRUE(Shows(50, 186, "レベル " + Str(e.Level(1))));
  g.db.EnemyTable.InnateAbilities(1, 2) = 882;
  Frame();
  EXPECT_TRUE(Shows(50, 186, "レベル ??"));
  EXPECT_TRUE(Shows(110, 186, "ＨＰ ??????"));
  EXPECT_TRUE(Shows(135, 199, "ＥＸＰ " + Str(e.Exp(1))));
  EXPECT_TRUE(Shows(50, 199, "倒した回数：  3"));
}

class SoundTestTest : public LibraryTest {
 protected:
  static constexpr int16_t kFieldTrack = 12;
  void SetUp() override {
    LibraryTest::SetUp();
    for (int t : {3, 7, 12}) g.play.MusicHeard[static_cast<size_t>(t)] = 1;
    g.frame.MusicRequest = kFieldTrack;
    int16_t track = kFieldTrack;
    PlayMusic(g, track);
    Row() = 1;
    Key('X');
    ASSERT_EQ(Page(), LibrarySoundTest);
    ASSERT_EQ(g.frame.SavedMusic, kFieldTrack);
  }
};

TEST_F(SoundTestTest, LeavingWithoutPlayingLeavesTheFieldTrackAlone) {
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(Page(), LibraryMenu);
  EXPECT_EQ(Row(), 1);
  EXPECT_EQ(g.frame.MusicRequest, kFieldTrack);
  EXPECT_EQ(g.music.MusicLoaded, kFieldTrack);
  EXPECT_EQ(g.frame.SavedMusic, 0);
  EXPECT_EQ(g.music.MusicResume, 0);
}

TEST_F(SoundTestTest, APlayedTrackGivesWayToTheFieldTrackAtItsPosition) {
  g.frame.SavedMusicPos = 960;  // where the field track was when the test opened
  Key(VkDown);
  EXPECT_EQ(Key('X'), 905);
  EXPECT_EQ(g.frame.MusicRequest, 7);
  int16_t track = g.frame.MusicRequest;
  PlayMusic(g, track);
  Key('Z');
  EXPECT_EQ(g.frame.MusicRequest, kFieldTrack);
  EXPECT_EQ(g.music.MusicLoaded, kFieldTrack);  // started at once
  EXPECT_EQ(MusicPosition(g), 960);
}

TEST_F(LibraryTest, OnlyEquipmentOpensItsDetailWindowFromTheItemPage) {
  struct Case {
    int item;
    int16_t state;
  };
  const Case cases[] = {{101, MenuLibraryItemDetail}, {2, MenuLibrary}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    g.play.ItemGotCount.fill(0);
    g.play.ItemGotCount[static_cast<size_t>(c.item)] = 1;
    g.menus.MenuState = MenuLibrary;
    Page() = LibraryItems;
    g.GameVars[DetailItem] = 0;
    Key('X');
    EXPECT_EQ(g.menus.MenuState, c.state);
    EXPECT_EQ(g.GameVars[DetailItem], c.state == MenuLibraryItemDetail ? c.item : 0);
  }
  // Z in the window comes back to the item page.
  EXPECT_EQ(g.menus.MenuState, MenuLibrary);
  g.menus.MenuState = MenuLibraryItemDetail;
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.menus.MenuState, MenuLibrary);
  EXPECT_EQ(Page(), LibraryItems);
}

TEST_F(LibraryTest, FewFoundItemsShowOneEmptyRowAndTheCursorStillReachesTheLast) {
  g.play.FoundItemLog(0, 0) = 101;
  g.play.FoundItemLog(0, 1) = 2;
  Page() = LibraryFoundItems;
  Frame();
  EXPECT_TRUE(Shows(180, 82, "アイテム発見Ｌ１"));
  for (int i = 0; i < 12; ++i) Key(VkDown);
  EXPECT_EQ(g.menus.CursorState[3], 10);
  EXPECT_EQ(Key('X'), 905);
  EXPECT_EQ(Page(), LibraryMenu);
}

TEST_F(LibraryTest, TheClearCountAddsThisGameToTheCarriedOverGames) {
  g.GameVars[GameCleared] = 1;
  Page() = LibraryCarryOver;
  Frame();
  EXPECT_TRUE(Shows(180, 18, "クリア回数  1 回"));
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(Page(), LibraryMenu);
}

}  // namespace
}  // namespace qrzt
