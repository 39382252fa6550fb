// The type-2 command effects: the escape attempt, the leap, the peep, the
// steal and the rising corner sprite; the steal's chances on pinned rolls.
#include "animations/standard/command_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/standard/type2_frames.h"
#include "battle/display/fighter_sprites.h"
#include "frame/inventory.h"
#include "frame/random.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

// The animation type that Play and Frame pass along with each effect id.
constexpr int kType2 = 2;
// The paint of the source cell placed on the effect sheet; CountPaint counts its pixels on the
// field.
constexpr uint16_t kA = 0xB001;
// Item ids the enemy holds, one as its normal steal and one as its rare steal, named so the peep
// and steal lines can quote them.
constexpr int kNormalItem = 20, kRareItem = 21;
// Formation 9 is flagged as a boss and 8 is not; each test starts on the plain one.
constexpr int kBossFormation = 9, kPlainFormation = 8;

class CommandEffectsTest : public testing_support::Type2Frames {
 protected:
  CommandEffectsTest() {
    g.db.FormationTable.Boss(kBossFormation) = 1;
    g.db.FormationTable.Boss(kPlainFormation) = 0;
    g.battle.FormationId = kPlainFormation;
    g.db.ItemTexts.Name(kNormalItem) = "薬草";
    g.db.ItemTexts.Name(kRareItem) = "宝玉";
    Holds(kNormalItem, kRareItem);
    // Neither item is owned yet.
    auto& inv = g.inventory.Inventory;
    // Slots are scanned across all kItemIds entries, while the counts below are indexed directly
    // by item id.
    for (int i = 0; i < kItemIds; ++i)
      if (inv.Slot(i) == kNormalItem || inv.Slot(i) == kRareItem) inv.Slot(i) = 0;
    inv.Count(kNormalItem) = 0;
    inv.Count(kRareItem) = 0;
  }
  // Writes the steal entries for kEnemyId, so it affects whichever fighter carries that data id.
  void Holds(int normal, int rare) {
    g.db.EnemyTable.Steal(kEnemyId) = normal;
    g.db.EnemyTable.RareSteal(kEnemyId) = rare;
  }
  // A mark of 1 means that item was already taken. The false flag is the normal item and the true
  // flag is the rare one.
  void Marks(int normal, int rare) {
    StealTaken(g, kEnemy, false) = static_cast<int16_t>(normal);
    StealTaken(g, kEnemy, true) = static_cast<int16_t>(rare);
  }
  // Member 0 gets the ability from a worn item of its own (item 100 + k).
  void Give(int ability, int k = 0) {
    // The value of k picks the worn slot: 0 is the accessory, 1 the head and any other value the
    // body. Up to three abilities can be worn at once without overwriting each other.
    g.db.AbilityTable.SlotType(ability) = 1;
    g.db.ItemTable.GrantedAbility(100 + k) = static_cast<int16_t>(ability);
    auto& pr = g.party.PartyRecord;
    (k == 0   ? pr.Accessory(kMember)
     : k == 1 ? pr.Head(kMember)
              : pr.Body(kMember)) = static_cast<int16_t>(100 + k);
  }
  const std::string& Message() const { return g.frame.MessageText; }
};

// Each id starts from a fresh Reset. run.end is the frame on which the effect reported its end,
// and run.sounds lists (frame, sound) pairs. Id 1521 aimed at the actor ends on frame 1, while 390
// on the same target runs to frame 50.
TEST_F(CommandEffectsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int target, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{145, 344, 547, 775}, kEnemy, 1, {}},  // a plain formation: escaped at once
      {{399}, kEnemy, 30, {}},
      {{382}, kEnemy, 50, {{1, 161}}},
      // The enemy is 48 wide: the run takes Int(75 / 8) = 9 frames.
      {{340, 562}, kEnemy, 9 + 20, {}},
      {{342}, kEnemy, 20, {}},
      {{390, 1521}, kEnemy, 50, {{33, 163}}},
      {{390}, kMember, 50, {{1, 196}, {33, 163}}},  // aimed at the actor itself
      {{1521}, kMember, 1, {{1, 196}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id) + " target " + std::to_string(c.target));
      Reset();
      const auto run = Play(kType2, id, c.target);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

TEST_F(CommandEffectsTest, TheEscapeEndsTheBattleUnlessABossOrAnAbilityForbidsIt) {
  struct Case {
    std::string name;
    int id, formation, ability, end;
    std::string text;  // on the refusal's frames
  } cases[] = {
      {"plain", 145, kPlainFormation, 0, 1, ""},
      {"plain, money may drop", 344, kPlainFormation, 0, 1, ""},
      {"boss", 145, kBossFormation, 0, 15, "逃げられない！"},
      {"boss, quiet", 775, kBossFormation, 0, 15, ""},
      {"ability 503", 547, kPlainFormation, 503, 15, "逃げられない！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    g.battle.FormationId = static_cast<int16_t>(c.formation);
    g.battle.EscapeProgress = 0;
    g.battle.BattleVars.ForcedEnd() = 0;
    g.battle.ResolvingAction = static_cast<int16_t>(c.id);
    g.party.PartyRecord.Accessory(kMember) = 0;
    if (c.ability != 0) Give(c.ability);
    // MessageShown is cleared before every frame, so each frame has to set it again for the check
    // to pass.
    for (int f = 1; f <= c.end; ++f) {
      g.battle.MessageShown = 0;
      Frame(c.id, f);
      EXPECT_EQ(g.battle.MessageShown, 1);
      EXPECT_EQ(Message(), c.text) << f;
    }
    EXPECT_TRUE(ended_);
    // The only escaped cases are the ones that end on frame 1. They set the progress to 10000 and
    // clear the resolving action. A refusal runs 15 frames and leaves both untouched, and only id
    // 344 raises ForcedEnd.
    const bool escaped = c.end == 1;
    EXPECT_EQ(g.battle.EscapeProgress, escaped ? 10000 : 0);
    EXPECT_EQ(g.battle.ResolvingAction, escaped ? 0 : c.id);
    EXPECT_EQ(g.battle.BattleVars.ForcedEnd(), c.id == 344 && escaped ? 1 : 0);
  }
}

// The leap from (230, 40) to (20, 110) in 25 frames: Dx 210, Dy -70.
TEST_F(CommandEffectsTest, TheLeapDrawsTheActorOnItsWayToTheFixedPoint) {
  struct Case {
    int frame, x, y, pose;
  } cases[] = {{1, 222, 43, 0},  {2, 213, 46, 5},  {5, 188, 54, 0},
               {25, 20, 110, 5}, {26, 20, 110, 5}, {30, 20, 110, 5}};
  for (const Case& c : cases) {
    // 230 - 8.4 f and 40 + 2.8 f: frame 5 gives 188 and 54 exactly; frame 2
    // 213.2 and 45.6.
    testing_support::ClearField(g);
    // The expected picture is the party sprite alone on a cleared field. The frame's output must
    // match it on all 320 x 240 pixels. Frame 2's 213 and 46 show the position is rounded to the
    // nearest pixel, not truncated.
    DrawPartySprite(g, kMember, c.x, c.y, c.pose);
    const auto expected = *g.display.BackBuffer;
    Frame(399, c.frame);
    EXPECT_EQ(g.battle.FighterFlags.Pose(kMember), c.pose) << c.frame;
    int differing = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) differing += expected.Pixel(x, y) != At(x, y);
    EXPECT_EQ(differing, 0) << c.frame;
  }
  // Only the drawing moves, so the fighter record still holds the start x after frame 30.
  EXPECT_EQ(g.battle.FighterRecord.X(kMember), 230) << "the record stays";
}

TEST_F(CommandEffectsTest, ThePeepNamesWhatTheEnemyStillHolds) {
  struct Case {
    std::string name;
    int normal, rare, normal_mark, rare_mark;
    std::vector<int> abilities;
    std::string line;
  } cases[] = {
      {"only a normal item", kNormalItem, 0, 0, 0, {}, "薬草を持っている"},
      {"both: the normal one, unsure", kNormalItem, kRareItem, 0, 0, {}, "薬草を持っている？"},
      {"both, aiming at the rare one", kNormalItem, kRareItem, 0, 0, {229}, "宝玉を持っている"},
      {"the normal one taken", kNormalItem, kRareItem, 1, 0, {}, "宝玉を持っている"},
      {"both taken", kNormalItem, kRareItem, 1, 1, {}, "何も持っていない"},
      {"both taken, keeping the other", kNormalItem, kRareItem, 1, 1, {230}, "何も持っていない"},
      {"nothing at all", 0, 0, 0, 0, {}, "何も持っていない"},
      {"nothing at all, keeping the other", 0, 0, 0, 0, {230}, ""},
      {"values that name no item", 3000, -4, 0, 0, {}, "何も持っていない"},
  };
  PaintCell(g, {250, 0, 23, 23}, kA);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Holds(c.normal, c.rare);
    Marks(c.normal_mark, c.rare_mark);
    // Both worn slots are cleared so abilities given for an earlier case don't carry over.
    g.party.PartyRecord.Accessory(kMember) = 0;
    g.party.PartyRecord.Head(kMember) = 0;
    for (size_t k = 0; k < c.abilities.size(); ++k) Give(c.abilities[k], static_cast<int>(k));
    // The text is cleared before each frame, so a line left over from frame 26 can't satisfy a
    // later frame. The line must show on frames 26 through 50 and be empty before that.
    for (int f = 1; f <= 50; ++f) {
      g.frame.MessageText.clear();
      Frame(382, f);
      EXPECT_EQ(Message(), f >= 26 ? c.line : "") << f;
    }
    EXPECT_TRUE(ended_);
  }
}

// The eye zooms in twice onto (84 - 12, 84 - 12), then rests until frame 39.
TEST_F(CommandEffectsTest, ThePeepEyeZoomsInTwiceAndRests) {
  // The eye's edge runs from 23 + 32 = 55 on frame 1 down to 23 by frame 9, then from 59 on frame
  // 10 down to 23 again by frame 19. It is gone on frame 40.
  PaintCell(g, {250, 0, 23, 23}, kA);
  struct Case {
    int frame, size;
  } cases[] = {{1, 23 + 32}, {9, 23}, {10, 23 + 36}, {19, 23}, {20, 23}, {39, 23}, {40, 0}};
  for (const Case& c : cases) {
    Frame(382, c.frame);
    EXPECT_EQ(CountPaint(g, kA), c.size * c.size) << c.frame;
    if (c.size > 0) {
      // The corner moves out by half the growth. At size 55, (55 - 23) / 2 = 16 puts it at (56,
      // 56).
      EXPECT_EQ(At(72 - (c.size - 23) / 2, 72 - (c.size - 23) / 2), kA) << c.frame;
    }
  }
}

// A seed whose first two rolls of 0..99 are r1 and r2.
uint32_t SeedRolling(int r1, int r2) {
  // Tries seeds 1, 2, 3, and so on, each with a fresh Random. Because of the &&, the second roll
  // is drawn only when the first one matched.
  for (uint32_t s = 1;; ++s) {
    Random r(s);
    if (RandomBelow(r, 100) == r1 && RandomBelow(r, 100) == r2) return s;
  }
}

// The steal decided on its frame against the enemy (enemy id 5), rolls
// pinned: the normal item at (234 ? 80 : 40)%, else the rare one at
// (234 ? 12 : 6)%.
TEST_F(CommandEffectsTest, TheStealTakesAnItemOnPinnedRolls) {
  // The result is the value left in EscapeGold on the decision frame: 2 for the normal item, 3 for
  // the rare one and 4 for a failure.
  struct Case {
    std::string name;
    int id, r1, r2;
    std::vector<int> abilities;
    int normal_mark, rare_mark;
    int result, normal_after, rare_after;
    std::string message;
  } cases[] = {
      {"roll 39 < 40", 342, 39, 0, {}, 0, 0, 2, 1, 1, "薬草を盗んだ！"},
      {"roll 40, then 5 < 6", 342, 40, 5, {}, 0, 0, 3, 1, 1, "宝玉を盗んだ！"},
      {"roll 40, then 6", 342, 40, 6, {}, 0, 0, 4, 0, 0, "盗みそこなった！"},
      {"doubled: 79 < 80", 342, 79, 99, {234}, 0, 0, 2, 1, 1, "薬草を盗んだ！"},
      {"doubled: 80, then 11 < 12", 342, 80, 11, {234}, 0, 0, 3, 1, 1, "宝玉を盗んだ！"},
      {"doubled: 80, then 12", 342, 80, 12, {234}, 0, 0, 4, 0, 0, "盗みそこなった！"},
      {"aiming at the rare one: 0 is no chance", 342, 0, 5, {229}, 0, 0, 3, 1, 1, "宝玉を盗んだ！"},
      {"keeping the other", 342, 0, 0, {230}, 0, 0, 2, 1, 0, "薬草を盗んだ！"},
      {"keeping the other, rare", 342, 50, 0, {230}, 0, 0, 3, 0, 1, "宝玉を盗んだ！"},
      {"the normal one taken", 342, 0, 0, {}, 1, 0, 3, 1, 1, "宝玉を盗んだ！"},
      {"sure steal: the normal one", 562, 99, 99, {}, 0, 0, 2, 1, 1, "薬草を盗んだ！"},
      {"sure steal: the rare one left", 562, 99, 99, {}, 1, 0, 3, 1, 1, "宝玉を盗んだ！"},
      {"sure steal, the rare one taken: plain chances", 562, 99, 99, {}, 0, 1, 4, 0, 1, "盗みそこなった！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    g.party.PartyRecord.Accessory(kMember) = 0;
    for (size_t k = 0; k < c.abilities.size(); ++k) Give(c.abilities[k], static_cast<int>(k));
    Marks(c.normal_mark, c.rare_mark);
    // Columns 2 and 3 of the enemy's record go to 1 on a normal or rare steal respectively, so
    // they start at 0.
    g.play.MonsterRecords(kEnemyId, 2) = 0;
    g.play.MonsterRecords(kEnemyId, 3) = 0;
    const int normal_before = g.inventory.Inventory.Count(kNormalItem);
    const int rare_before = g.inventory.Inventory.Count(kRareItem);
    g.rnd.Seed(SeedRolling(c.r1, c.r2));
    // The steal decides on frame 5 for id 342 and on frame 14 for id 562. Every frame before that
    // must show no text.
    const int decide = c.id == 342 ? 5 : 14;
    for (int f = 1; f < decide; ++f) {
      Frame(c.id, f);
      EXPECT_EQ(Message(), "");
    }
    Frame(c.id, decide);
    EXPECT_EQ(g.battle.BattleVars.EscapeGold(), c.result);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(StealTaken(g, kEnemy, false), c.normal_after);
    EXPECT_EQ(StealTaken(g, kEnemy, true), c.rare_after);
    // In "keeping the other" (ability 230), roll 0 takes the normal item but leaves the rare mark
    // at 0. Without 230, taking the normal item marks both.
    EXPECT_EQ(g.inventory.Inventory.Count(kNormalItem) - normal_before, c.result == 2 ? 1 : 0);
    EXPECT_EQ(g.inventory.Inventory.Count(kRareItem) - rare_before, c.result == 3 ? 1 : 0);
    EXPECT_EQ(g.play.MonsterRecords(kEnemyId, 2), c.result == 2 ? 1 : 0);
    EXPECT_EQ(g.play.MonsterRecords(kEnemyId, 3), c.result == 3 ? 1 : 0);
    // Fifteen frames after the decision the effect has ended. The text is cleared and the shared
    // slot is back to 0.
    Frame(c.id, decide + 15);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(g.battle.BattleVars.EscapeGold(), 0);
  }
}

TEST_F(CommandEffectsTest, NothingLeftToStealRollsNothing) {
  struct Case {
    std::string name;
    int normal, rare, normal_mark, rare_mark, seen;
  } cases[] = {
      {"both taken", kNormalItem, kRareItem, 1, 1, 0},
      {"holds nothing: the entry is known", 0, 0, 0, 0, 1},
      {"values that name no item", 3000, -7, 0, 0, 1},
  };
  // With nothing left, the generator's state must not move and no inventory count changes. The
  // record's column 2 is set only when the enemy holds nothing, including values that name no
  // item, and not when both items were taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Holds(c.normal, c.rare);
    Marks(c.normal_mark, c.rare_mark);
    g.play.MonsterRecords(kEnemyId, 2) = 0;
    const auto items = g.inventory.Inventory;
    const uint32_t state = g.rnd.State();
    FramesTo(342, 5);
    EXPECT_EQ(g.rnd.State(), state);
    EXPECT_EQ(g.battle.BattleVars.EscapeGold(), 1);
    EXPECT_EQ(Message(), "アイテムを持っていない！");
    EXPECT_EQ(g.play.MonsterRecords(kEnemyId, 2), c.seen);
    for (int item = 0; item < kItemIds; ++item)
      EXPECT_EQ(g.inventory.Inventory.Count(item), items.Count(item)) << item;
  }
}

// The shared slot may still hold escape money when a steal starts: its
// frames before the decision show no text rather than a stray one.
TEST_F(CommandEffectsTest, AStealMessageOutsideTheResultsIsEmpty) {
  // Both a positive amount and a negative one in the shared slot must leave the steal's early
  // frames silent.
  g.battle.BattleVars.EscapeGold() = 350;
  Frame(340, 1);
  EXPECT_EQ(Message(), "");
  g.battle.BattleVars.EscapeGold() = -2;
  Frame(340, 2);
  EXPECT_EQ(Message(), "");
}

// The thief stands at the enemy's right edge (60 + 48, foot 108 - 27) until
// frame 5, runs 8 a frame on 6..13 and stands at its left (60 - 27) from 14.
TEST_F(CommandEffectsTest, TheThiefRunsAcrossTheEnemy) {
  struct Case {
    int frame, x, pose;
  } cases[] = {{1, 108, 0}, {5, 108, 0}, {6, 100, 11}, {13, 44, 11}, {14, 33, 11}, {29, 33, 11}};
  // From frame 6 the thief stands at 108 - 8 (f - 5): 100 on frame 6 and 44 on frame 13, in pose
  // 11. It stays at 33 from frame 14 on.
  for (const Case& c : cases) {
    testing_support::ClearField(g);
    DrawPartySprite(g, kMember, c.x, 81, c.pose);
    const auto expected = *g.display.BackBuffer;
    Frame(340, c.frame);
    int differing = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) differing += expected.Pixel(x, y) != At(x, y);
    EXPECT_EQ(differing, 0) << c.frame;
  }
  // The unseen steal draws no thief.
  Frame(562, 3);
  // Every pixel still holds the field paint, so id 562 draws nothing on this frame.
  EXPECT_EQ(CountPaint(g, kField), 320 * 240);
}

// Enemy at (60, 60): rising from (48, 72) 5 a frame on 33..37, at rest at
// (48, 47) from 38.
TEST_F(CommandEffectsTest, TheCornerSpriteRisesThenRests) {
  PaintCell(g, {76, 250, 23, 23}, kA);
  struct Case {
    int frame, y;
  } cases[] = {{32, -1}, {33, 72}, {37, 52}, {38, 47}, {50, 47}};
  // A y of -1 marks a frame with no sprite. Otherwise the sprite sits at x 48 and y 72 - 5 (f -
  // 33) while rising, giving 52 on frame 37.
  for (const Case& c : cases) {
    Frame(390, c.frame);
    if (c.y < 0) {
      EXPECT_EQ(CountPaint(g, kA), 0);
      continue;
    }
    EXPECT_EQ(CountPaint(g, kA), 23 * 23) << c.frame;
    EXPECT_EQ(At(48, c.y), kA) << c.frame;
  }
}

}  // namespace
}  // namespace qrzt
