// The formation swap, the save-point test, and the guest parties of two
// kinds of story battle.
#include "party/guest_party.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"

namespace qrzt {
namespace {

// Swapping a member with itself changes nothing. Swapping 0 and 3 moves name column 0,
// MemberOrder, record columns up to 28, job levels, job points, learned abilities and statuses up
// to 50. Name column 1, record column 29 and status 51 stay with the place.
TEST(SwapMembers, MovesEverythingOfTheMemberButTheStoryNames) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  PartyState& p = g.party;
  for (int m = 0; m < 4; ++m) {
    p.PartyNames(m, 0) = "name" + std::to_string(m);
    p.PartyNames(m, 1) = "story" + std::to_string(m);
    p.MemberOrder[static_cast<size_t>(m)] = static_cast<int16_t>(m);
    // The value 100 x m + c tags each cell with its owner and column, so 328 reads as member 3's
    // column 28.
    for (int c = 0; c < 30; ++c) p.PartyRecord(m, c) = 100 * m + c;
    // Every per-member table gets a value that differs by member, so in each of them a moved value
    // and a kept value can be told apart.
    p.JobLevels(m, 50) = static_cast<int16_t>(m + 1);
    p.JobPoints(m, 0) = static_cast<int16_t>(10 + m);
    p.LearnedAbilities(m, 999) = static_cast<int16_t>(m);
    g.statuses.FighterStatus(m, 50) = static_cast<int16_t>(m + 5);
    g.statuses.FighterStatus(m, 51) = static_cast<int16_t>(m + 5);
  }
  // A full copy taken before any swap, used for the self-swap comparison.
  const PartyState before = p;
  SwapMembers(g, 1, 1);
  EXPECT_EQ(p.PartyRecord.data, before.PartyRecord.data);

  SwapMembers(g, 0, 3);
  EXPECT_EQ(p.PartyNames(0, 0), "name3");
  EXPECT_EQ(p.PartyNames(0, 1), "story0");  // the story names stay
  EXPECT_EQ(p.MemberOrder[0], 3);
  EXPECT_EQ(p.PartyRecord(0, 28), 328);
  EXPECT_EQ(p.PartyRecord(0, 29), 29);  // the next level's experience stays with the place
  EXPECT_EQ(p.JobLevels(0, 50), 4);
  // Member 3 now holds member 0's old job points (10), which shows the swap moves values both
  // ways.
  EXPECT_EQ(p.JobPoints(3, 0), 10);
  EXPECT_EQ(p.LearnedAbilities(0, 999), 3);
  EXPECT_EQ(g.statuses.FighterStatus(0, 50), 8);
  EXPECT_EQ(g.statuses.FighterStatus(0, 51), 5);  // statuses 0..50 only
  // Member 1 is outside the swap and keeps its own 105.
  EXPECT_EQ(p.PartyRecord(1, 5), 105);
}

// Maps 100, 150, 200 and 1001 allow saving anywhere, and map 99 does not. On map 504 saving needs
// an event with sprite 1010 on the party's own cell (7, 9), on layer 0 or layer 9 alike, or
// DebugTools set to 1.
TEST(CanSaveHere, WorldMapsMap1001SavePointsAndTheDevelopmentTools) {
  const struct {
    int16_t map;
    int layer;  // -1: no save point
    int16_t debug_tools;
    int16_t expect;
  } cases[] = {
      {100, -1, 0, 1}, {150, -1, 0, 1}, {200, -1, 0, 1}, {1001, -1, 0, 1}, {99, -1, 0, 0},
      {504, -1, 0, 0}, {504, 0, 0, 1},  {504, 9, 0, 1},  {504, -1, 1, 1},
  };
  auto g = std::make_unique<Game>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " layer " + std::to_string(c.layer));
    // Clearing the grid each pass keeps an earlier case's layer from making a later case pass.
    g->field.EventGrid.Fill(0);
    g->play.CurrentMapId = c.map;
    g->play.MapX = 7;
    g->play.MapY = 9;
    g->settings.DebugTools = c.debug_tools;
    g->field.EventTable.EventSprite(12) = 1010;
    g->field.EventGrid(8, 9, 0) = 12;  // a save point beside the party never counts
    if (c.layer >= 0) g->field.EventGrid(7, 9, c.layer) = 12;
    EXPECT_EQ(CanSaveHere(*g), c.expect);
  }
  // An empty cell reads event 0, whose look counts too.
  g->field.EventGrid.Fill(0);
  g->settings.DebugTools = 0;
  g->play.CurrentMapId = 504;
  g->field.EventTable.EventSprite(0) = 1010;
  EXPECT_EQ(CanSaveHere(*g), 1);
}

// Kinds 1 and 8 write the same guest party; in these checks they differ only in the strength and
// vitality bases. Both clear statuses and fighter flags, and RestoreParty brings the saved record
// back exactly.
TEST(GuestParty, KindsOneAndEightReplaceTheParty) {
  for (int kind : {1, 8}) {
    SCOPED_TRACE(kind);
    auto game = std::make_unique<Game>();
    Game& g = *game;
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.Level(m) = 20 + m;
    g.battle.BattleKind = static_cast<int16_t>(kind);
    g.statuses.FighterStatus(2, StatusPoison) = 100;
    g.battle.FighterFlags(1, 5) = 3;
    // A snapshot of the real party's record, which RestoreParty must reproduce.
    const auto party = g.party.PartyRecord.data;
    SetGuestParty(g, kind);
    EXPECT_EQ(g.battle.GuestBattle, kind);
    EXPECT_EQ(g.battle.FighterNames[0], "ヴォルフ");
    EXPECT_EQ(g.party.PartyRecord.Level(2), 80);
    EXPECT_EQ(g.party.PartyRecord.Character(3), 0);
    EXPECT_EQ(g.party.PartyRecord.Hp(0), 4877);
    EXPECT_EQ(g.party.PartyRecord.Job(1), 48);
    EXPECT_EQ(g.party.PartyRecord.Commands(2, 3), 2);
    EXPECT_EQ(g.party.PartyRecord.LeftHand(1), 145);
    EXPECT_EQ(g.party.PartyRecord.Accessory(3), 867);
    EXPECT_EQ(g.party.PartyRecord.Exp(0), 0);
    EXPECT_EQ(g.party.PartyRecord.StrengthBase(0), kind == 8 ? 16200 : 14200);
    EXPECT_EQ(g.party.PartyRecord.VitalityBase(3), kind == 8 ? 1900 : 2500);
    EXPECT_EQ(g.statuses.FighterStatus(2, StatusPoison), 0);
    EXPECT_EQ(g.battle.FighterFlags(1, 5), 0);

    g.party.PartyRecord.Level(0) = 81;  // what the guests gain is lost
    g.statuses.FighterStatus(0, StatusPoison) = 9;
    // Restoring discards the guests' level 81 and their status, and resets GuestBattle to 0.
    RestoreParty(g, kind);
    EXPECT_EQ(g.party.PartyRecord.data, party);
    EXPECT_EQ(g.battle.GuestBattle, 0);
    EXPECT_EQ(g.statuses.FighterStatus(0, StatusPoison), 0);
  }
}

// Kind 3 sets Countdown to 121 and leaves the party, GuestBattle and statuses as they were, even
// through RestoreParty. Kind 2 also leaves the record alone.
TEST(GuestParty, KindThreeOnlyStartsTheCountdown) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.party.PartyRecord.Level(0) = 30;
  g.statuses.FighterStatus(0, StatusPoison) = 5;
  SetGuestParty(g, 3);
  EXPECT_EQ(g.GameVars[Countdown], 121);
  EXPECT_EQ(g.party.PartyRecord.Level(0), 30);
  EXPECT_EQ(g.battle.GuestBattle, 0);
  RestoreParty(g, 3);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusPoison), 5);
  SetGuestParty(g, 2);
  EXPECT_EQ(g.party.PartyRecord.Level(0), 30);
}

}  // namespace
}  // namespace qrzt
