// The name entry: the hand's moves over the two blocks and between the
// pages, the page scroll that lands on the next page, typing up to six
// characters, Z taking back, and the end cell that names the member and
// the token name of the member's character.
#include "menus/name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_loop.h"
#include "menu_fixture.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

class NameEntryTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.party.PartyNames(1, 0) = "カエデ";
    g.menus.CursorState[1] = 1;
    NameEntryStartFrame(g);
  }
  int Key(int vk) {
    return MenuFixture::Key(vk, [this] { NameEntryScreen(g, 1); });
  }
  // The screen's frames until the page has stopped scrolling.
  int ScrollFrames() {
    int n = 0;
    while (Cell(4) != 0 && n < 100) {
      g.frame.KeyWait = 0;
      NameEntryScreen(g, 1);
      ++n;
    }
    return n;
  }
  int32_t& Cell(int i = 2) { return g.menus.CursorState[static_cast<size_t>(i)]; }
  std::string& Text() { return g.menus.NameEntryText; }
};

TEST_F(NameEntryTest, StartsOnTheKatakanaPageWithTheMembersName) {
  EXPECT_EQ(g.frame.GameMode, ModeNameEntry);
  EXPECT_EQ(Cell(3), 145);
  EXPECT_EQ(Text(), "カエデ");
  EXPECT_EQ(g.menus.NameEntryOriginal, "カエデ");
}

TEST_F(NameEntryTest, TheHandMovesOverBothBlocksAndOffThePages) {
  struct Case {
    int32_t cell, offset;
    int key;
    int32_t cell_after, speed;  // speed: the page scroll started
  };
  const Case cases[] = {
      {3, 145, VkLeft, 2, 0},    {0, 145, VkLeft, 44, 0},  // to the last column of the right block
      {40, 145, VkLeft, 4, 0},                             // to the last column of the left block
      {4, 145, VkRight, 40, 0},  {44, 145, VkRight, 0, 0},
      {79, 145, VkRight, 35, 0},  // the end cell to the bottom row's first
      {42, 145, VkUp, 77, -10},   // the bottom row of the page before
      {77, 145, VkDown, 42, 10},  // the top row of the page after
      {42, 0, VkUp, 42, 0},       // no page before the first
      {77, 290, VkDown, 77, 0},   // no page after the third
      {12, 145, VkDown, 17, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell << " " << c.key);
    Cell() = c.cell;
    Cell(3) = c.offset;
    Cell(4) = 0;
    EXPECT_EQ(Key(c.key), 904);
    EXPECT_EQ(Cell(), c.cell_after);
    EXPECT_EQ(Cell(4), c.speed);
    EXPECT_EQ(Cell(3), c.offset);
  }
}

TEST_F(NameEntryTest, AScrollLandsOnTheNextPageAndTakesNoKeysMeanwhile) {
  Cell() = 77;
  Key(VkDown);
  g.host.keys.Press('X');
  EXPECT_EQ(ScrollFrames(), 14);  // 145 to 285 in steps of 10, the last 5
  g.host.keys.Release('X');
  EXPECT_EQ(Cell(3), 290);
  EXPECT_EQ(Text(), "カエデ");
  Cell() = 42;
  Key(VkUp);
  Key(VkUp);  // no key while it scrolls
  EXPECT_EQ(Cell(), 77);
  ScrollFrames();
  EXPECT_EQ(Cell(3), 145);
}

TEST_F(NameEntryTest, TypingStopsAtSixCharactersAndZTakesBack) {
  Text() = "";
  Cell() = 0;  // "ア"
  for (int i = 0; i < 6; ++i) Key('X');
  EXPECT_EQ(Text(), "アアアアアア");
  Cell() = 1;  // "イ" replaces the sixth
  Key('X');
  EXPECT_EQ(Text(), "アアアアアイ");
  // The last cell of the third page has no character: it takes the sixth
  // away.
  Cell(3) = 290;
  Cell() = 77;
  Key('X');
  EXPECT_EQ(Text(), "アアアアア");
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(Text(), "アアアア");
  Text() = "";
  Key('Z');
  EXPECT_EQ(Text(), "カエデ");  // the name there was
  EXPECT_EQ(g.frame.GameMode, ModeNameEntry);
}

TEST_F(NameEntryTest, TheEndCellNamesTheMemberAndItsCharactersTokenName) {
  struct Case {
    int32_t character;
    int token_row;  // -1: no token name
  };
  const Case cases[] = {{0, 2}, {1, 1}, {2, 0}, {3, 3}, {7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    for (int r = 0; r < 4; ++r) g.party.PartyNames(r, 1) = "token";
    g.party.PartyRecord.Character(1) = c.character;
    g.frame.GameMode = ModeNameEntry;
    Text() = "モモ";
    Cell() = 79;
    Cell(3) = 145;
    EXPECT_EQ(Key('X'), 904);
    EXPECT_EQ(g.party.PartyNames(1, 0), "モモ");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g.party.PartyNames(r, 1), r == c.token_row ? "モモ" : "token") << r;
    EXPECT_EQ(g.frame.GameMode, ModeNameEntryEnd);
    for (int32_t v : g.menus.CursorState) EXPECT_EQ(v, 0);
  }
}

TEST_F(NameEntryTest, TheEndCellTakesAnEmptyNameAndTheDefaultCellGivesOne) {
  g.party.PartyRecord.Character(1) = 0;
  Cell() = 78;
  Text() = "";
  Key('X');
  EXPECT_FALSE(Text().empty());
  Text() = "";
  Cell() = 79;
  Key('X');
  EXPECT_EQ(g.party.PartyNames(1, 0), "");
}

}  // namespace
}  // namespace qrzt
