// The type-2 flashes and state-changing effects: every id's end and sounds,
// the flash's colour on each frame, the sealing line, the background
// request, and the battle state the short effects change.
#include "animations/standard/flash_and_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/hit_marks.h"
#include "animations/standard/type2.h"
#include "battle/battle_state.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr int32_t kBlue = static_cast<int32_t>(platform::Rgb(140, 140, 255));
constexpr int32_t kRed = static_cast<int32_t>(platform::Rgb(255, 140, 140));

class FlashAndStateTest : public ::testing::Test, public testing_support::AnimationBattle {
 protected:
  // Draws frame f of type-2 effect id on the enemy; tells whether it ended.
  bool Frame(int id, int f) {
    int32_t frame = f;
    AttackAnimation02(g, id, kEnemy, frame);
    return frame == 0;
  }
  // The queued entries as (actor, action, target), in rising order.
  std::vector<std::vector<int>> Queued() const {
    std::vector<std::vector<int>> q;
    const auto& aq = g.battle.ActionQueue;
    for (int i = 0; i < 21; ++i)
      if (aq.Actor(i) != ActionQueueTable::Empty) q.push_back({aq.Actor(i), aq.ActionId(i), aq.Target(i)});
    std::sort(q.begin(), q.end());
    return q;
  }
};

TEST_F(FlashAndStateTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<int> quiet = {756, 1708};
  for (int id = 401; id <= 419; ++id) quiet.push_back(id);
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{154, 252, 270, 574, 613, 826, 1415, 1423, 1441, 1904, 1919}, 25, {{1, 134}}},
      {{880}, 25, {{1, 214}}},
      {{1494}, 40, {{1, 134}}},
      {{744, 875, 876, 877, 1570}, 25, {{1, 254}}},
      {{1249}, 40, {{1, 213}}},
      {{1406}, 1, {}},
      {quiet, 1, {}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      const auto run = Play(kType2, id, kEnemy);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
      EXPECT_EQ(g.battle.BattleFlashColor, 0) << "no tint is left behind";
    }
  }
}

// White on odd frames below 19; the tint on 2, 6, 10, 14, 18; nothing on
// the other even frames and from 19 on.
TEST_F(FlashAndStateTest, TheFlashAlternatesWhiteAndItsTint) {
  struct Case {
    int id;
    int32_t tint;
  } cases[] = {{880, 0}, {1441, kBlue}, {1494, kBlue}, {154, kRed}, {613, kRed}, {252, 0}};
  for (const Case& c : cases) {
    for (int f = 1; f <= 24; ++f) {
      Frame(c.id, f);
      const int32_t want = f >= 19 ? 0 : f % 2 == 1 ? kFlashWhite : f % 4 == 2 ? c.tint : 0;
      EXPECT_EQ(g.battle.BattleFlashColor, want) << c.id << " frame " << f;
    }
  }
}

TEST_F(FlashAndStateTest, TheSealingLineAndTheNewBattlefield) {
  for (int f : {20, 21, 40}) {
    g.frame.MessageText.clear();
    Frame(1494, f);
    EXPECT_EQ(g.frame.MessageText, f >= 21 ? "　アイテムを封印した！" : "") << f;
  }
  for (int f = 1; f <= 25; ++f) {
    g.battle.BattleVars.BackgroundRequest() = 0;
    Frame(1904, f);
    EXPECT_EQ(g.battle.BattleVars.BackgroundRequest(), f == 10 ? 34000 : 0) << f;
  }
  g.frame.MessageText.clear();
  Frame(1441, 30);
  EXPECT_EQ(g.frame.MessageText, "") << "only the sealing flash speaks";
}

TEST_F(FlashAndStateTest, TheChantSendsTheActorBerserkOnItsFirstFrame) {
  g.battle.CurrentAction.Actor() = kEnemy;
  Frame(744, 1);
  EXPECT_EQ(g.statuses.FighterStatus(kEnemy, StatusBerserk), 20000);
  g.statuses.FighterStatus(kEnemy, StatusBerserk) = 0;
  Play(kType2, 875, kMember);
  EXPECT_EQ(g.statuses.FighterStatus(kEnemy, StatusBerserk), 0) << "the other chants change nothing";
}

// At frame 40 the vanished members act on themselves, then the actor
// queues its entrance on itself and becomes the next enemy.
TEST_F(FlashAndStateTest, TheNextFormQueuesItsEntranceAndRaisesTheDataId) {
  for (bool vanished : {false, true}) {
    SCOPED_TRACE(vanished ? "member 1 vanished" : "nobody vanished");
    Reset();
    g.battle.CurrentAction.Actor() = kEnemy;
    if (vanished) g.battle.FighterFlags.Vanished(1) = 1;
    for (int f = 1; f < 40; ++f) ASSERT_FALSE(Frame(1249, f));
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(g.battle.FighterRecord.DataId(kEnemy), kEnemyId);
    EXPECT_TRUE(Frame(1249, 40));
    std::vector<std::vector<int>> want;
    if (vanished) want.push_back({1, 9, 1});
    want.push_back({kEnemy, 1016, kEnemy});
    EXPECT_EQ(Queued(), want);
    EXPECT_EQ(g.battle.FighterRecord.DataId(kEnemy), kEnemyId + 1);
  }
}

TEST_F(FlashAndStateTest, TheStepEffectRaisesTheScriptStepOnEveryCall) {
  g.battle.BattleVars.ScriptStep() = 3;
  EXPECT_TRUE(Frame(1406, 1));
  EXPECT_TRUE(Frame(1406, 1));
  EXPECT_EQ(g.battle.BattleVars.ScriptStep(), 5);
}

}  // namespace
}  // namespace qrzt
