// Control, capture and conversion to money: who wins, the lines shown, the
// frames on which the battle changes, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/type5_frames.h"
#include "battle/battle_state.h"
#include "battle/rules/pinned_draws.h"
#include "frame/state.h"

namespace qrzt {
namespace {

using testing_support::PaintCell;
using testing_support::PinDraws;
using testing_support::Within;

// Ability ids of the control, sure control, capture and conversion-to-money effects, passed as the
// id to AttackAnimation05, Play and Frame.
constexpr int kControl = 393, kSureControl = 571, kCapture = 394, kMoney = 881;
// Two paint values that no other sheet pixel carries, so At and Painted can tell where the mark
// cell and the coin cell were drawn.
constexpr uint16_t kMark = 0x1234, kCoin = 0x4321;

class TakeoverTest : public testing_support::Type5Frames {
 protected:
  TakeoverTest() {
    PaintCell(g, {273, 0, 18, 15}, kMark);
    PaintCell(g, {344, 70, 6, 18}, kCoin);
    Enemy().ControlChance(kEnemyId) = 60;
    Enemy().MaxHp(kEnemyId) = 800;
    Enemy().ActionId(kEnemyId, 7) = 300;
    Enemy().Gold(kEnemyId) = 35;
  }
  EnemyData& Enemy() { return g.db.EnemyTable; }
  FighterRecordTable& Fr() { return g.battle.FighterRecord; }
  // The control-link status of slot s; a control that succeeds sets the actor's to 20000 + target
  // and the target's to 20000, as checked below.
  int16_t& Link(int s) { return g.statuses.FighterStatus(s, StatusControlLink); }
  // Plays frames from..to, the message cleared before each; the frames
  // on which `line` was shown.
  std::vector<int> Shown(int id, int target, int from, int to, const std::string& line) {
    std::vector<int> frames;
    for (int f = from; f <= to; ++f) {
      // Reset before every frame, so a frame that writes no line is not counted as showing the one
      // left by the frame before.
      g.frame.MessageText = "-";
      // A copy per call, because the effect writes 0 into the frame it is given when it ends.
      int32_t frame = f;
      AttackAnimation05(g, id, target, frame);
      if (g.frame.MessageText == line) frames.push_back(f);
    }
    return frames;
  }
};

// The inclusive run from..to, in the form Shown returns, so whole frame spans compare in one
// expectation.
std::vector<int> Frames(int from, int to) {
  std::vector<int> v;
  for (int f = from; f <= to; ++f) v.push_back(f);
  return v;
}

TEST_F(TakeoverTest, EveryIdEndsOnItsFrameWithoutASound) {
  // The capture from member 0 (centre 243) on enemy 6 (centre 84):
  // D = Int(15.9) = 15, the end on 15 + 60.
  struct Case {
    int id, end;
  } cases[] = {{kControl, 20}, {kSureControl, 20}, {kCapture, 75}, {kMoney, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    // Through the dispatcher, so run.end is the frame on which the effect set its counter to 0.
    const auto run = Play(5, c.id, kEnemy);
    EXPECT_EQ(run.end, c.end);
    EXPECT_TRUE(run.sounds.empty());
  }
}

TEST_F(TakeoverTest, ControlDecidesOnFrameOneAndShowsItsLineToNineteen) {
  struct Case {
    const char* name;
    int id, chance, ability, gauge, link;
    double roll;  // Rnd x 100
    // 0 is a control, 1 a target that cannot be controlled, 2 one already linked, 3 a failed roll;
    // the line shown is EffectText(kControl, outcome + 1).
    int outcome;
  } cases[] = {
      {"60 + 5 reaches a roll of 64.99", kControl, 60, 0, 0, 0, 64.99, 0},
      {"60 + 5 falls short of 65.01", kControl, 60, 0, 0, 0, 65.01, 3},
      {"the ability adds 20: 85 reaches 84.99", kControl, 60, 826, 0, 0, 84.99, 0},
      {"a full gauge fails whatever the roll", kControl, 60, 0, 6400, 0, 0.5, 3},
      {"chance 0 cannot be controlled", kControl, 0, 0, 0, 0, 0.5, 1},
      {"already linked wins over chance 0", kControl, 0, 0, 0, 20001, 0.5, 2},
      {"the sure control's 100 + 1 + 5 beats 99.99", kSureControl, 1, 0, 0, 0, 99.99, 0},
      {"the sure control still fails on a full gauge", kSureControl, 60, 0, 6400, 0, 0.5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Enemy().ControlChance(kEnemyId) = c.chance;
    Enemy().InnateAbilities(kEnemyId, 0) = c.ability;
    // 6400 is the full gauge that makes control fail whatever the roll or chance.
    Fr().Gauge(kEnemy) = c.gauge;
    Link(kEnemy) = static_cast<int16_t>(c.link);
    Link(kMember) = 0;
    // The next random draw is pinned to within 1e-6 of roll / 100, so 64.99 lands under the 65
    // needed; the case stops if it cannot be pinned.
    ASSERT_TRUE(PinDraws(g.rnd, {Within(c.roll / 100, 1e-6)}));
    const std::string line(abilities::EffectText(kControl, c.outcome + 1));
    // The outcome is fixed on frame 1 and the same line is rewritten on each frame to 19; frame 20
    // writes nothing, as the next check shows.
    EXPECT_EQ(Shown(c.id, kEnemy, 1, 20, line), Frames(1, 19));
    EXPECT_TRUE(g.frame.MessageText == "-");
    EXPECT_EQ(Link(kMember), c.outcome == 0 ? 20000 + kEnemy : 0);
    EXPECT_EQ(Link(kEnemy), c.outcome == 0 ? 20000 : c.link);
  }
  EXPECT_EQ(abilities::EffectText(kControl, 3), "すでに あやつられている！！");
}

TEST_F(TakeoverTest, APartyMemberIsNeverControlled) {
  // Slot 1 is a party member: even the sure control refuses it on frame 1 and sets no link on
  // either side.
  Link(1) = 0;
  EXPECT_EQ(Shown(kSureControl, 1, 1, 1, "こいつは あやつれない！！"), Frames(1, 1));
  EXPECT_EQ(Link(kMember), 0);
  EXPECT_EQ(Link(1), 0);
}

TEST_F(TakeoverTest, CaptureRefusalsShowTheirLineAndEndOnTwenty) {
  const std::string weaken = "もっと弱らせるんだ！！", never = "こいつは 捕らえられない！！";
  struct Case {
    const char* name;
    int target, hp, seventh_action, picture;
    std::string line;
  } cases[] = {
      {"800 \\ 8 = 100 is below 101", kEnemy, 101, 300, 0, weaken},
      {"no action to perform when released", kEnemy, 100, 0, 0, never},
      {"a battle picture of its own", kEnemy, 100, 300, 4, never},
      {"both: the second line wins", kEnemy, 900, 0, 0, never},
      {"a party member", 1, 1, 300, 0, never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Fr().Hp(c.target) = c.hp;
    Enemy().ActionId(kEnemyId, 7) = c.seventh_action;
    Enemy().BattlePicture(kEnemyId) = c.picture;
    // A by-value copy, so the party record can be compared byte for byte after the refusal.
    const auto before = g.party.PartyRecord;
    EXPECT_EQ(Shown(kCapture, c.target, 1, 19, c.line), Frames(1, 19));
    // A refusal never draws the mark, leaves HP and Absent alone and ends on frame 20.
    EXPECT_EQ(Painted(kMark), 0);
    EXPECT_TRUE(Frame(kCapture, c.target, 20));
    EXPECT_EQ(Fr().Hp(c.target), c.hp);
    EXPECT_EQ(g.battle.FighterFlags.Absent(c.target), 0);
    EXPECT_EQ(g.party.PartyRecord.data, before.data);
  }
}

TEST_F(TakeoverTest, ARefusalFirstHoldingAfterTwentyEndsOnItsFrame) {
  // A capture that passes the checks runs past frame 20; a battle picture set afterwards still
  // refuses, and the effect ends on that same frame.
  for (int f = 1; f <= 24; ++f) EXPECT_FALSE(Frame(kCapture, kEnemy, f)) << f;
  Enemy().BattlePicture(kEnemyId) = 4;
  EXPECT_TRUE(Frame(kCapture, kEnemy, 25));
}

TEST_F(TakeoverTest, TheCapturedSpiritFliesToTheActorWhoKeepsTheMonster) {
  // Target enemy 7, centre (116, 136), its mark at (111, 130); the actor's
  // centre 95 right, 0 right, and 95 left of it: D = 9, 0 and
  // Int(-9.5) = -10.
  constexpr int kTarget = 7;
  struct Case {
    int actor_cx, last_flight, last_flicker, first_line, last_line, end;
  } cases[] = {{211, 29, 43, 45, 63, 69}, {116, 20, 34, 36, 54, 60}, {21, 30, 44, 46, 64, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor_cx);
    Reset();
    // Cleared so the end frame can be seen writing kEnemyId into it.
    g.party.PartyRecord.CapturedMonster(kMember) = 0;
    // x = centre - 13 with width 27 puts the actor's centre on actor_cx.
    Place(kMember, c.actor_cx - 13, 40, 27, 27);
    std::vector<int> flight, flicker;
    for (int f = 1; f < c.end; ++f) {
      ASSERT_FALSE(Frame(kCapture, kTarget, f)) << f;
      // Before frame 20 the target blinks: odd frames move its X 1000 right and even frames put it
      // back at 100, so each pass checks an odd frame and the even frame after it.
      if (f < 20) {
        EXPECT_EQ(At(111, 130), kMark) << f;          // the mark on the target
        EXPECT_EQ(Fr().X(kTarget), 100 + 1000) << f;  // odd: blinked away
        ASSERT_FALSE(Frame(kCapture, kTarget, ++f)) << f;
        EXPECT_EQ(Fr().X(kTarget), 100) << f;
        continue;
      }
      // From frame 21 a drawn mark counts as flicker when it sits on the actor's spot and as
      // flight anywhere else.
      if (f > 20 && Painted(kMark) > 0) (At(c.actor_cx - 5, 47) == kMark ? flicker : flight).push_back(f);
    }
    // HP and the active flag are already cleared before the end, but the monster is stored and
    // Absent set only on the end frame.
    EXPECT_EQ(Fr().Hp(kTarget), 0);
    EXPECT_EQ(g.battle.HitState.WasActive(kTarget), 0);
    EXPECT_EQ(flight, Frames(21, c.last_flight));
    EXPECT_EQ(flicker, Frames(c.last_flight + 1, c.last_flicker));
    // One frame on each side of the span, so the line must start and stop exactly there.
    EXPECT_EQ(Shown(kCapture, kTarget, c.first_line - 1, c.last_line + 1, "霊魂を抜き出した！！"),
              Frames(c.first_line, c.last_line));
    EXPECT_EQ(g.party.PartyRecord.CapturedMonster(kMember), 0);
    EXPECT_EQ(g.battle.FighterFlags.Absent(kTarget), 0);
    EXPECT_TRUE(Frame(kCapture, kTarget, c.end));
    EXPECT_EQ(g.party.PartyRecord.CapturedMonster(kMember), kEnemyId);
    EXPECT_EQ(g.battle.FighterFlags.Absent(kTarget), 20000);
  }
}

TEST_F(TakeoverTest, AnEnemyCapturingTakesTheTargetButKeepsNoMonster) {
  g.battle.CurrentAction.Actor() = 7;
  const auto before = g.party.PartyRecord;
  // An enemy actor takes the target off the battle all the same, but stores nothing in the party
  // record.
  const auto run = Play(5, kCapture, kEnemy);
  EXPECT_EQ(run.end, 63);  // enemy 7's centre 32 right of enemy 6's: D = 3
  EXPECT_EQ(g.battle.FighterFlags.Absent(kEnemy), 20000);
  EXPECT_EQ(g.party.PartyRecord.data, before.data);
}

TEST_F(TakeoverTest, ConversionPaysTwoAndAHalfTimesTheRewardOnFifty) {
  // Reward 35: Int(87.5) = 87.
  Enemy().MaxHp(kEnemyId) = 600;  // 600 \ 6 = 100, not below the HP of 100
  struct Case {
    int32_t gold, after;
  } cases[] = {{1000, 1087}, {kMaxGold - 10, kMaxGold}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    Reset();
    g.play.PlayRecord[0] = c.gold;
    for (int f = 1; f <= 40; ++f) {
      Frame(kMoney, kEnemy, f);
      if (f < 20) {
        // Before frame 20 the enemy blinks: odd frames at 560 (500 right of 60), even frames back
        // at 60.
        EXPECT_EQ(Fr().X(kEnemy), f % 2 == 1 ? 560 : 60) << f;
      }
      if (f > 20) {
        // From frame 21 to 40 the coin picture covers the same 7 × 36 pixels on each frame.
        EXPECT_EQ(Painted(kCoin), 7 * 36) << f;
      }
    }
    // The enemy is left at 560 after the blinking, so it stays off its place until it is removed.
    EXPECT_EQ(Fr().X(kEnemy), 560);
    // The line shows on 31 to 49; frame 30 is included to check that it does not start earlier.
    EXPECT_EQ(Shown(kMoney, kEnemy, 30, 49, "敵を 87Ｇに変化"), Frames(31, 49));
    Frame(kMoney, kEnemy, 41);
    // Frame 41 no longer draws the coin, and the gold stays untouched until frame 50.
    EXPECT_EQ(Painted(kCoin), 0);
    EXPECT_EQ(g.play.PlayRecord[0], c.gold);
    EXPECT_TRUE(Frame(kMoney, kEnemy, 50));
    // Frame 50 pays 87; from kMaxGold - 10 the sum is capped at kMaxGold.
    EXPECT_EQ(g.play.PlayRecord[0], c.after);
    EXPECT_EQ(g.battle.FighterFlags.Absent(kEnemy), 20000);
    // The converted enemy is marked absent and given a sure rare drop in the same frame.
    EXPECT_EQ(g.battle.FighterFlags.RareDropSure(kEnemy), 20000);
  }
}

TEST_F(TakeoverTest, ConversionRefusalsEndOnTwentyWithTheLastLineThatApplies) {
  const std::string never = "こいつは Ｇに変化できない！！", none = "Ｇに変換できない！！",
                    weaken = "もっと弱らせるんだ！！";
  struct Case {
    const char* name;
    int target, gold, hp;
    bool shielded;
    std::string line;
  } cases[] = {
      {"no money reward", kEnemy, 0, 100, false, none},
      {"800 \\ 6 = 133 is below 134", kEnemy, 35, 134, false, weaken},
      {"no reward and too strong: the later line", kEnemy, 0, 134, false, weaken},
      {"immune to the change", kEnemy, 0, 134, true, never},
      {"a party member", 1, 35, 1, false, never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Enemy().Gold(kEnemyId) = c.gold;
    Fr().Hp(c.target) = c.hp;
    // 20000 in the effect shield makes the target refuse the change with the "never" line,
    // whatever its gold and HP.
    g.statuses.FighterStatus(c.target, StatusEffectShield) = c.shielded ? 20000 : 0;
    // A known purse, so the check below shows that a refusal pays nothing.
    g.play.PlayRecord[0] = 500;
    EXPECT_EQ(Shown(kMoney, c.target, 1, 19, c.line), Frames(1, 19));
    EXPECT_EQ(Painted(kCoin), 0);
    // No blinking: the target keeps its X (240 for member 1, 60 for the enemy).
    EXPECT_EQ(Fr().X(c.target), c.target == 1 ? 240 : 60);
    EXPECT_TRUE(Frame(kMoney, c.target, 20));
    EXPECT_EQ(g.play.PlayRecord[0], 500);
    EXPECT_EQ(g.battle.FighterFlags.Absent(c.target), 0);
  }
}

}  // namespace
}  // namespace qrzt
