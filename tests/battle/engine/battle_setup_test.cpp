#include "battle/engine/battle_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "frame/game.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::PinDraws;
using testing_support::Within;

constexpr int kFormation = 40;
constexpr int kEnemy = 300;

// A formation of two enemies and a party of four, member 1 in the back row.
// A battle kind above 0 reloads the party's battle pictures: such a battle
// is set up on a started game, which has them.
std::unique_ptr<Game> SmallBattle(bool with_pictures = false) {
  auto g = with_pictures ? testing_support::StartedGame(1) : std::make_unique<Game>();
  g->party.PartyRecord.Fill(0);
  FormationData& ft = g->db.FormationTable;
  ft.Enemies(kFormation, 0, 0) = kEnemy;
  ft.Enemies(kFormation, 0, 1) = 60;
  ft.Enemies(kFormation, 0, 2) = 50;
  ft.Enemies(kFormation, 1, 0) = kEnemy + 1;
  ft.Enemies(kFormation, 1, 1) = 110;
  ft.Enemies(kFormation, 1, 2) = 90;
  EnemyData& et = g->db.EnemyTable;
  for (int id : {kEnemy, kEnemy + 1}) {
    et.SpriteRect(id, 2) = 48;
    et.SpriteRect(id, 3) = 32;
    et.MaxHp(id) = 999999;
    et.MaxMp(id) = 40;
  }
  PartyRecordTable& pr = g->party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    pr.Character(m) = m;
    pr.Hp(m) = 100 + m;
    pr.Mp(m) = 10 + m;
  }
  pr.Row(1) = 1;
  g->party.PartyNames(2, 0) = "Rin";
  return g;
}

// Draws of the set-up before the opening roll: one gauge per slot.
std::vector<DrawRange> GaugeDraws() { return std::vector<DrawRange>(12, Within(0, 1)); }

// The roll r of the opening, rounded to a whole number.
DrawRange RollOf(int r) { return Within(r / 100.0, 0.004); }

// Pins the twelve gauge draws and then the given draws of the opening.
void Pin(Game& g, std::vector<DrawRange> opening) {
  std::vector<DrawRange> draws = GaugeDraws();
  draws.insert(draws.end(), opening.begin(), opening.end());
  ASSERT_TRUE(PinDraws(g.rnd, draws));
}

TEST(BattleSetup, FillsTheSlotsFromPartyAndFormation) {
  auto g = SmallBattle();
  Pin(*g, {RollOf(50)});
  int16_t f = kFormation;
  SetupBattle(*g, f);
  const FighterRecordTable& fr = g->battle.FighterRecord;
  // Members: x = 225 + 4m + 15 x row, y = 62 + 27m; member 1 stands back.
  const int32_t xs[] = {225, 244, 233, 237};
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(fr.X(m), xs[m]);
    EXPECT_EQ(fr.Y(m), 62 + 27 * m);
    EXPECT_EQ(fr.Width(m), 27);
    EXPECT_EQ(fr.Height(m), 27);
    EXPECT_EQ(fr.Hp(m), 100 + m);
    EXPECT_EQ(fr.Mp(m), 10 + m);
    EXPECT_EQ(fr.DataId(m), m);
  }
  EXPECT_EQ(fr.Row(1), 1);
  EXPECT_EQ(g->battle.FighterNames[2], "Rin");
  // Enemies at the formation's places with their table's size, HP and MP;
  // an HP of 999,999 is kept whole.
  EXPECT_EQ(fr.X(4), 60);
  EXPECT_EQ(fr.Y(4), 50);
  EXPECT_EQ(fr.X(5), 110);
  EXPECT_EQ(fr.Y(5), 90);
  EXPECT_EQ(fr.Width(5), 48);
  EXPECT_EQ(fr.Height(5), 32);
  EXPECT_EQ(fr.Hp(4), 999999);
  EXPECT_EQ(fr.Mp(5), 40);
  EXPECT_EQ(fr.X(6), 0);
  for (int s = 0; s < 12; ++s) {
    EXPECT_GE(fr.Gauge(s), 2400);
    EXPECT_LE(fr.Gauge(s), 3399);
  }
  EXPECT_EQ(g->battle.StrikeMode, 0);
  EXPECT_EQ(g->play.FormationBattleCount[kFormation], 1);
}

struct OpeningCase {
  const char* name;
  int16_t boss;
  int16_t kind;
  int16_t event;
  std::vector<DrawRange> draws;  // after the gauges
  int16_t strike_mode;
};

TEST(BattleSetup, OpeningRoll) {
  const std::vector<DrawRange> any12(12, Within(0, 1));
  const auto then = [&any12](int r1, int r2) {
    std::vector<DrawRange> d{RollOf(r1)};
    d.insert(d.end(), any12.begin(), any12.end());
    d.push_back(RollOf(r2));
    return d;
  };
  const OpeningCase cases[] = {
      {"r 50: a plain opening", 0, 0, 0, {RollOf(50)}, 0},
      {"r 4: first strike, second roll 50", 0, 0, 0, then(4, 50), 1},
      {"r 5: no first strike", 0, 0, 0, {RollOf(5)}, 0},
      {"first strike, then a second roll of 96", 0, 0, 0, then(2, 96), 2},
      {"r 95: no back attack", 0, 0, 0, {RollOf(95)}, 0},
      {"r 96: back attack", 0, 0, 0, {RollOf(96)}, 2},
      {"a boss formation rolls nothing", 1, 0, 0, {RollOf(2)}, 0},
      {"kind 2 is a back attack, boss or not", 1, 2, 0, {}, 2},
      {"an event battle rolls nothing", 0, 0, 1, {RollOf(96)}, 0},
      {"kind 7 rolls nothing", 0, 7, 0, {RollOf(96)}, 0},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = SmallBattle(c.kind > 0);
    g->db.FormationTable.Boss(kFormation) = c.boss;
    g->db.FormationTable.BattleKind(kFormation) = c.kind;
    g->battle.EventBattle[0] = c.event;
    Pin(*g, c.draws);
    int16_t f = kFormation;
    SetupBattle(*g, f);
    const BattleState& b = g->battle;
    EXPECT_EQ(b.StrikeMode, c.strike_mode);
    if (c.event != 0) continue;  // the event battle moves its fighters aside
    const FighterRecordTable& fr = b.FighterRecord;
    // The gauges of the side that is caught: 1400..1499; of the side that
    // strikes: 6300..6399.
    for (int s = 0; s < 12; ++s) {
      const bool party = s < 4;
      const int32_t gauge = fr.Gauge(s);
      if (c.strike_mode == 0) {
        EXPECT_TRUE(gauge >= 2400 && gauge <= 3399) << s;
      } else if (party == (c.strike_mode == 1)) {
        EXPECT_TRUE(gauge >= 6300 && gauge <= 6399) << s;
      } else {
        EXPECT_TRUE(gauge >= 1400 && gauge <= 1499) << s;
      }
    }
    // A back attack turns the rows for this battle only: member 0 goes
    // back (240), member 1 forward (229).
    const bool back = c.strike_mode == 2;
    EXPECT_EQ(fr.Row(0), back ? 1 : 0);
    EXPECT_EQ(fr.X(0), back ? 240 : 225);
    EXPECT_EQ(fr.X(1), back ? 229 : 244);
    EXPECT_EQ(g->party.PartyRecord.Row(1), 1);
  }
}

TEST(BattleSetup, FormationZeroFightsRowFiveWithRowZerosBossTest) {
  auto g = SmallBattle();
  FormationData& ft = g->db.FormationTable;
  ft.Enemies(5, 0, 0) = kEnemy + 1;
  ft.Enemies(5, 0, 1) = 70;
  ft.Boss(0) = 1;
  Pin(*g, {RollOf(2)});  // a first strike, were row 5's boss test used
  int16_t f = 0;
  SetupBattle(*g, f);
  EXPECT_EQ(f, 5);
  EXPECT_EQ(g->battle.FormationId, 0);
  EXPECT_EQ(g->battle.FighterRecord.DataId(4), kEnemy + 1);
  EXPECT_EQ(g->battle.FighterRecord.X(4), 70);
  EXPECT_EQ(g->battle.StrikeMode, 0);
  EXPECT_EQ(g->play.FormationBattleCount[5], 1);
}

TEST(BattleSetup, StartAbilitiesAfterTheOpening) {
  auto g = SmallBattle(true);
  g->db.FormationTable.BattleKind(kFormation) = 2;  // a back attack
  g->db.EnemyTable.InnateAbilities(kEnemy, 0) = 272;
  g->db.EnemyTable.InnateAbilities(kEnemy + 1, 0) = 990;
  g->GameVars[Countdown] = 900;
  int16_t f = kFormation;
  SetupBattle(*g, f);
  const FighterRecordTable& fr = g->battle.FighterRecord;
  EXPECT_EQ(fr.Gauge(4), 6400);  // full again after the back attack's 6300..6399
  // 990 with the countdown at 900: x += (100 div 30) x 5 = 15, held at 110.
  EXPECT_EQ(fr.X(5), 110);
  EXPECT_GE(fr.Gauge(5), 6300);
}

TEST(BattleSetup, ClearsWhatOnlyLastsOneBattle) {
  auto g = SmallBattle();
  BattleState& b = g->battle;
  b.BattleTimers[1] = 20000;  // an effect made gauges fill faster for good
  b.HitElements[3] = 1;
  b.RepeatHits[4] = 2;
  b.TriggerTarget[1] = 5;
  b.SavedGauge[2] = 3000;
  b.StoredActions(1, 1) = 101;
  b.EnemySkillsThisBattle[7] = 1;
  b.CommandItem[0] = 9;
  b.EffectMessage = "Stolen!";
  b.EffectMessageTimer = 12;
  b.HandsSwapped[2] = 1;
  b.FighterFlags.SavedRightHand(2) = 44;
  g->statuses.FighterStatus(6, StatusPoison) = 300;
  g->statuses.FighterStatus(1, StatusPetrify) = 20000;
  b.ActionQueue.Actor(0) = 5;
  b.ActionQueue.ActionId(0) = 1;
  b.GuestPartyInstalled = 1;
  int16_t f = kFormation;
  SetupBattle(*g, f);
  EXPECT_EQ(b.BattleTimers[1], 0);
  EXPECT_EQ(b.HitElements[3], 0);
  EXPECT_EQ(b.RepeatHits[4], 0);
  EXPECT_EQ(b.TriggerTarget[1], 0);
  EXPECT_EQ(b.SavedGauge[2], 0);
  EXPECT_EQ(b.StoredActions(1, 1), 0);
  EXPECT_EQ(b.EnemySkillsThisBattle[7], 0);
  EXPECT_EQ(b.CommandItem[0], 0);
  EXPECT_EQ(b.EffectMessage, "");
  EXPECT_EQ(b.EffectMessageTimer, 0);
  // The swap flag goes with the saved hands it guards.
  EXPECT_EQ(b.HandsSwapped[2], 0);
  EXPECT_EQ(b.FighterFlags.SavedRightHand(2), 0);
  EXPECT_EQ(g->statuses.FighterStatus(6, StatusPoison), 0);
  EXPECT_EQ(g->statuses.FighterStatus(1, StatusPetrify), 20000);  // the party's statuses carry in
  EXPECT_EQ(b.ActionQueue.Actor(0), ActionQueueTable::Empty);
  EXPECT_EQ(b.ActionQueue.ActionId(0), 0);
  EXPECT_EQ(b.GuestPartyInstalled, 0);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(b.InputQueue[static_cast<size_t>(m)], 4);
}

TEST(BattleSetup, RecordsTheGuestPartyEvenForFormationZero) {
  // Formation 0 fights row 5; a guest battle there must still be known as
  // one at the battle end, which used to read row 0's kind.
  auto g = testing_support::StartedGame(1);
  FormationData& ft = g->db.FormationTable;
  ft.BattleKind(0) = 0;
  ft.BattleKind(5) = 1;
  int16_t f = 0;
  SetupBattle(*g, f);
  const BattleState& b = g->battle;
  EXPECT_EQ(b.GuestPartyInstalled, 1);
  EXPECT_EQ(b.GuestBattle, 1);
  const int32_t guest_gauges[] = {3600, 5200, 4400, 6000, 6200};
  for (int s = 0; s < 5; ++s) EXPECT_EQ(b.FighterRecord.Gauge(s), guest_gauges[s]) << s;

  ft.BattleKind(5) = 0;
  f = 5;
  SetupBattle(*g, f);
  EXPECT_EQ(g->battle.GuestPartyInstalled, 0);
}

struct BackgroundCase {
  int16_t chipset, map, kind, vehicle, chip_background;
  int16_t expected;
};

TEST(BattleSetup, BattleBackground) {
  const BackgroundCase cases[] = {
      {0, 1, 0, 0, 0, 6},     {1, 1, 0, 0, 0, 5},  {99, 1, 0, 0, 0, 1},    {13, 1, 0, 0, 40, 41},
      {13, 1, 0, 0, 95, 5},   // the chip's own, past 90: 5
      {0, 870, 0, 0, 0, 44},  // 29 for map 870, overridden by 870..877
      {0, 1339, 0, 0, 0, 31}, {0, 1, 5, 0, 0, 31}, {0, 1030, 5, 0, 0, 26}, {0, 870, 0, 1, 0, 7},
  };
  for (const BackgroundCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "chipset " << c.chipset << " map " << c.map << " kind " << c.kind);
    auto g = std::make_unique<Game>();
    g->field.ChipsetId = c.chipset;
    g->play.CurrentMapId = c.map;
    g->battle.BattleKind = c.kind;
    g->GameVars[Vehicle] = c.vehicle;
    g->play.MapX = 3;
    g->play.MapY = 4;
    g->field.MapTiles(3, 4) = 17;
    g->db.ChipBattleBackground[17] = c.chip_background;
    EXPECT_EQ(ChooseBattleBackground(*g), c.expected);
  }
}

}  // namespace
}  // namespace qrzt
