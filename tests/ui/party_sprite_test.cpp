// The party's sprite on hand-made sheets: which cell lands where, the
// afterimages, the shrunk and changed forms, the blindness mark, and the pose
// of a member outside battle.
#include "ui/party_sprite.h"

#include "battle/display/display_fixture.h"
#include "frame/status_state.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::DisplayFixture;
using display_testing::kBlindColour;
using display_testing::PoseColour;

class PartySpriteTest : public DisplayFixture {};

TEST_F(PartySpriteTest, APoseIsTheCellAt27TimesThePose) {
  PlaceMember(1, 2, 0, 0);
  for (int pose : {0, 4, 8, 14}) {
    Clear();
    DrawMemberSprite(g, 1, 200, 60, pose);
    EXPECT_EQ(Find(PoseColour(pose)), (Box{200, 60, 27, 27})) << pose;
  }
  // A changed member of character code 5 is drawn from sheet 17 + 5 mod 4.
  g.statuses.FighterStatus(1, StatusChangedForm) = 1;
  g.party.PartyRecord.Character(1) = 5;
  g.display.BattleCharaSheets[18] = g.display.BattleCharaSheets[0];
  Clear();
  DrawMemberSprite(g, 1, 200, 60, 3);
  EXPECT_EQ(Find(PoseColour(3)), (Box{200, 60, 27, 27}));
}

// Status 19 at 20001 adds two afterimages 4 and 8 pixels to the right, on
// even frames only; a shrunk member is 15 x 15 at (x + 5, y + 5) without
// them.
TEST_F(PartySpriteTest, AfterimagesShowOnEvenFramesAndNotWhenShrunk) {
  PlaceMember(0, 0, 0, 0);
  g.statuses.FighterStatus(0, StatusImage) = 20001;
  struct Case {
    int16_t cycle, shrunk;
    Box drawn;
  };
  const Case cases[] = {
      {10, 0, {100, 50, 27 + 8, 27}},
      {11, 0, {100, 50, 27, 27}},
      {10, 1, {105, 55, 15, 15}},
  };
  for (const Case& c : cases) {
    g.frame.FrameCycle = c.cycle;
    g.statuses.FighterStatus(0, StatusShrunk) = c.shrunk;
    Clear();
    DrawMemberSprite(g, 0, 100, 50, 0);
    EXPECT_EQ(Find(PoseColour(0)), c.drawn) << c.cycle << " " << c.shrunk;
  }
}

TEST_F(PartySpriteTest, TheBlindMarkSitsLowerWhenWeakAndNotInOtherPoses) {
  PlaceMember(0, 0, 0, 0);
  g.statuses.FighterStatus(0, StatusBlind) = 5;
  struct Case {
    int pose;
    Box mark;
  };
  const Case cases[] = {{0, {108, 60, 13, 4}}, {8, {108, 60, 13, 4}}, {10, {108, 64, 13, 4}}, {11, {}}, {12, {}}};
  for (const Case& c : cases) {
    Clear();
    DrawMemberSprite(g, 0, 100, 50, c.pose);
    EXPECT_EQ(Find(kBlindColour), c.mark) << c.pose;
  }
}

TEST_F(PartySpriteTest, OutsideBattleAPoisonedFallenMemberLooksWeak) {
  PlaceMember(2, 1, 0, 0);
  struct Case {
    int32_t hp;
    int status;
    int pose;
  };
  const Case cases[] = {{10, 0, 0}, {0, 0, 12}, {0, StatusPoison, 10}, {5, StatusPetrify, 10}};
  for (const Case& c : cases) {
    g.party.PartyRecord.Hp(2) = c.hp;
    g.statuses.FighterStatus(2, StatusPoison) = 0;
    g.statuses.FighterStatus(2, StatusPetrify) = 0;
    if (c.status) g.statuses.FighterStatus(2, c.status) = 1;
    Clear();
    DrawPartyMemberPose(g, 2, 10, 10);
    EXPECT_EQ(Find(PoseColour(c.pose)), (Box{10, 10, 27, 27})) << c.hp << " " << c.status;
  }
}

}  // namespace
}  // namespace qrzt
