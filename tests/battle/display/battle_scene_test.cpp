// The battle scene frame: the battlefield under the quake and the flash, a
// background change rising over the field, the stopped fighters leaving the
// head of the queue, and which fighters the frame draws itself.
#include "battle/engine/battle_scene.h"

#include "battle/battle_state.h"
#include "display_fixture.h"
#include "platform/surface.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::DisplayFixture;

constexpr uint16_t kFieldColour = 0x7000;

class BattleSceneTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    g.display.BattlefieldSheet = platform::MakeSurface(240, 160);
    platform::Fill(*g.display.BattlefieldSheet, {0, 0, 240, 160}, kFieldColour);
  }
  void Scene() { BattleScene(g, g.battle.CurrentAction.Actor(), g.battle.CurrentAction.ActionId()); }
};

// The quake moves the battlefield and the flash; the flash box keeps its
// fixed bottom-right corner; black is no flash.
TEST_F(BattleSceneTest, QuakeAndFlash) {
  const uint16_t red = platform::RgbTo565(platform::Rgb(255, 0, 0));
  struct Case {
    int32_t shake_x, shake_y;
    int32_t flash;
    uint16_t colour;
    Box drawn;
  };
  const Case cases[] = {
      {0, 0, 0, kFieldColour, {40, 12, 240, 160}},
      {3, -2, 0, kFieldColour, {43, 10, 240, 160}},
      {3, -2, static_cast<int32_t>(platform::Rgb(255, 0, 0)), red, {43, 10, 237, 162}},
  };
  for (const Case& c : cases) {
    g.battle.BattleVars.BattleShakeX() = c.shake_x;
    g.battle.BattleVars.BattleShakeY() = c.shake_y;
    g.battle.BattleFlashColor = c.flash;
    Scene();
    EXPECT_EQ(Find(c.colour), c.drawn) << c.shake_x << " " << c.flash;
  }
}

// Request 12480: picture 112 rises 160 rows (480 counts as 160) in the
// frame that loads it, and replaces the field in the next one.
TEST_F(BattleSceneTest, ABackgroundChangeRisesAndReplacesTheField) {
  auto started = testing_support::StartedGame(3);
  Game& s = *started;
  s.display.BattlefieldSheet = g.display.BattlefieldSheet;
  s.battle.BattleVars.BackgroundRequest() = 12480;
  BattleScene(s, s.battle.CurrentAction.Actor(), s.battle.CurrentAction.ActionId());
  EXPECT_EQ(s.battle.BattleVars.BackgroundShift(), 1);
  ASSERT_NE(s.display.IncomingBattlefieldSheet, nullptr);
  const platform::Surface& screen = *s.display.BackBuffer;
  const platform::Surface& incoming = *s.display.IncomingBattlefieldSheet;
  int differing = 0;
  for (int y = 0; y < 160; y += 7)
    for (int x = 0; x < 240; x += 5) differing += screen.Pixel(40 + x, 12 + y) != incoming.Pixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0) << "fully risen";
  BattleScene(s, s.battle.CurrentAction.Actor(), s.battle.CurrentAction.ActionId());
  EXPECT_EQ(s.battle.BattleBackgroundId, 12);
  EXPECT_EQ(s.battle.BattleVars.BackgroundShift(), 2);
  EXPECT_EQ(s.battle.BattleVars.BackgroundRequest(), 0);
  EXPECT_NE(s.display.BattlefieldSheet, g.display.BattlefieldSheet);
}

// A change asked for while the field is the four-frame cycle loads picture
// 134 in place of the field and leaves the field black for that frame.
TEST_F(BattleSceneTest, AChangeDuringTheCycleLoadsItsPictureAndShowsNothing) {
  const SurfaceRef before = g.display.BattlefieldSheet;
  g.battle.BattleVars.CycleBackground() = 1;
  g.battle.BattleVars.BackgroundRequest() = 34000;
  Scene();
  EXPECT_EQ(Find(kFieldColour), Box{});
  EXPECT_NE(g.display.BattlefieldSheet, before);
  EXPECT_EQ(g.battle.BattleVars.BackgroundRequest(), 0);
  EXPECT_EQ(g.statuses.FighterStatus(7, StatusImage), 20002) << "the cycle keeps three afterimages on everyone";
}

TEST_F(BattleSceneTest, StoppedFightersLeaveTheHeadOneAFrame) {
  // Fighters on the field, so that the idle phase keeps their commands.
  for (int f : {4, 5, 6}) {
    PlaceEnemy(f, 30, 20 + 30 * (f - 4), 40, 24, 24);
    g.battle.FighterRecord.Hp(f) = 100;
  }
  ActionQueueTable& q = g.battle.ActionQueue;
  q.Actor(0) = 4;
  q.Actor(1) = 5;
  q.Actor(2) = 6;
  g.statuses.FighterStatus(4, StatusStop) = 10;
  g.statuses.FighterStatus(5, StatusStop) = 10;
  Scene();
  EXPECT_EQ(q.Actor(0), 5);
  Scene();
  EXPECT_EQ(q.Actor(0), 6);
  Scene();
  EXPECT_EQ(q.Actor(0), 6);
  // Not while an action runs.
  g.statuses.FighterStatus(6, StatusStop) = 10;
  g.battle.CurrentAction.ActionId() = 3;
  Scene();
  EXPECT_EQ(q.Actor(0), 6);
}

// While an action runs, its acting member is drawn by the phases, not by
// the frame, unless the action is of class 3; after the impact the fighters
// under animation are left to the execution phase.
TEST_F(BattleSceneTest, WhichFightersTheFrameDraws) {
  PlaceMember(0, 0, 220, 40);
  PlaceMember(1, 1, 225, 80);
  PlaceEnemy(5, 30, 60, 40, 40, 40);
  g.db.ActionTable.Class(9) = 3;
  struct Case {
    const char* name;
    int16_t phase, impact, action;
    int32_t counter1, counter5;
    bool member0, member1, enemy5;
  };
  const Case cases[] = {
      {"idle", 0, 0, 0, 0, 0, true, true, true},
      {"start phase: not the actor", 1, 0, 1, 0, 0, false, true, true},
      {"class 3: everybody", 1, 0, 9, 0, 0, true, true, true},
      {"after the impact: not the animated", 2, 1, 1, 1, 1, false, false, false},
      {"animated before the impact", 2, 0, 1, 1, 1, false, true, true},
  };
  for (const Case& c : cases) {
    g.battle.ActionPhase = c.phase;
    g.battle.ImpactFlag = c.impact;
    g.battle.CurrentAction.Actor() = 0;
    g.battle.CurrentAction.ActionId() = c.action;
    g.battle.HitState.AnimCounter(1) = c.counter1;
    g.battle.HitState.AnimCounter(5) = c.counter5;
    const int16_t actor = g.battle.CurrentAction.Actor();
    const int16_t action = g.battle.CurrentAction.ActionId();
    EXPECT_EQ(SceneDrawsFighter(g, 0, actor, action), c.member0) << c.name;
    EXPECT_EQ(SceneDrawsFighter(g, 1, actor, action), c.member1) << c.name;
    EXPECT_EQ(SceneDrawsFighter(g, 5, actor, action), c.enemy5) << c.name;
  }
}

// Keys 1 and 2 held bring the enemies to 1 HP and make the party sturdy,
// only with the development tools on.
TEST_F(BattleSceneTest, TheDebugKeysNeedTheDevelopmentTools) {
  PlaceMember(0, 0, 220, 40);
  PlaceEnemy(4, 30, 60, 40, 40, 40);
  PlaceEnemy(5, 31, 120, 40, 40, 40);
  FighterRecordTable& r = g.battle.FighterRecord;
  r.Hp(0) = 30;
  r.Hp(4) = 500;
  r.Hp(5) = 1;
  g.host.keys.Press('1');
  g.host.keys.Press('2');
  Scene();
  EXPECT_EQ(r.Hp(4), 500);
  g.settings.DebugTools = 1;
  Scene();
  EXPECT_EQ(r.Hp(4), 1);
  EXPECT_EQ(r.Hp(5), 1);
  EXPECT_EQ(r.Hp(0), 9999);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusImage), 9999);
}

TEST_F(BattleSceneTest, TheFrameCountsThePhaseAndTheBandSplit) {
  g.battle.PhaseTimer = 8;
  g.battle.FighterFlags.HitBlink(7) = 20100;
  g.battle.FighterFlags.HitBlink(8) = 20101;
  Scene();
  EXPECT_EQ(g.battle.PhaseTimer, 9);
  EXPECT_EQ(g.battle.FighterFlags.HitBlink(7), 20101) << "also for an empty slot";
  EXPECT_EQ(g.battle.FighterFlags.HitBlink(8), 20101);
}

}  // namespace
}  // namespace qrzt
