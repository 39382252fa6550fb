/*
 * Prepares the party for a new game. InitNewGameData writes the four default names into both name
 * columns and sets the marching order 0..3. Only when NormalPlay is 0 does InstallTestParty then
 * overwrite the party record, gold, job levels, job points and learned abilities with fixed test
 * values.
 */
#include "party/new_game_data.h"

#include <array>

#include "frame/game.h"
#include "party/member_stats.h"

namespace qrzt {

namespace {

// The story names of the four heroes, by starting position.
constexpr std::array<const char*, 4> kDefaultNames = {"セイル", "ミレイ", "ガルディオス", "フィオナ"};

// The development start's test party: per record column, members 0..3.
struct TestColumn {
  int column;
  std::array<int32_t, 4> value;
};
// Each row fills one record column for members 0..3; columns 2 and 4 are not written here.
constexpr TestColumn kTestParty[] = {
    {0, {2, 1, 0, 3}},
    {1, {50, 99, 59, 55}},
    {3, {29000, 20200, 22300, 39600}},
    {5, {39500, 40300, 38500, 31100}},
    {6, {5400, 25400, 5400, 5400}},
    {7, {2500, 2000, 2800, 1900}},
    {8, {12200, 22600, 22100, 23200}},
    {9, {500000, 5800, 4200, 5600}},
    {10, {15, 17, 20, 16}},
    {11, {25, 13, 26, 10}},
    {12, {300, 300, 300, 300}},
    {13, {2, 14, 8, 9}},
    {14, {0, 0, 1, 1}},
    {15, {1, 1, 50, 1}},
    {16, {63, 22, 67, 16}},
    {17, {62, 103, 77, 77}},
    {18, {15, 2, 1, 64}},
    {19, {208, 202, 233, 0}},
    {20, {301, 303, 302, 0}},
    {21, {401, 401, 0, 0}},
    {22, {501, 502, 0, 0}},
    {23, {391, 390, 390, 390}},
    {24, {390, 390, 391, 391}},
    {25, {0, 0, 0, 0}},
    {26, {101, 101, 0, 0}},
    {27, {0, 0, 0, 0}},
    {28, {4, 110, 0, 0}},
};

void InstallTestParty(Game& g) {
  PartyState& p = g.party;
  for (const TestColumn& c : kTestParty)
    for (int m = 0; m < 4; ++m) p.PartyRecord(m, c.column) = c.value[static_cast<size_t>(m)];
  g.play.PlayRecord[0] = kMaxGold;
  g.play.PlayRecord[1] = 0;
  g.play.PlayRecord[2] = 0;
  // Runs after the record columns are written, because the level read here comes from the party
  // record.
  for (int m = 0; m < 4; ++m) p.PartyRecord.NextLevelExp(m) = g.db.ExpTable.Get(p.PartyRecord.Level(m));
  // HP and MP are set to the maxima GetMemberStat derives at this point, so this must follow the
  // record writes that feed those stats.
  for (int m = 0; m < 4; ++m) {
    p.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    p.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
  }
  for (int m = 0; m < 4; ++m) {
    // Every member gets level 1 in job 1 and in jobs 6..36. Member 0 also gets job 2, and member
    // 1's job 8 is raised to 8 at the end.
    p.JobLevels(m, 1) = 1;
    for (int j = 6; j <= 36; ++j) p.JobLevels(m, j) = 1;
  }
  p.JobLevels(0, 2) = 1;
  for (int m = 0; m < 4; ++m) {
    // Points 0..16 are cleared before index 6 is set to 8.
    for (int j = 0; j <= 16; ++j) p.JobPoints(m, j) = 0;
    p.JobPoints(m, 6) = 8;
  }
  // Cleared first, so member 3 ends with no abilities while members 0..2 get ids 11..888.
  p.LearnedAbilities.Fill(0);
  for (int m = 0; m <= 2; ++m)
    for (int a = 11; a <= 888; ++a) p.LearnedAbilities(m, a) = 1;
  p.JobLevels(1, 8) = 8;
}

}  // namespace

void InitNewGameData(Game& g) {
  PartyState& p = g.party;
  for (int m = 0; m < 4; ++m) {
    p.PartyNames(m, 0) = kDefaultNames[static_cast<size_t>(m)];
    p.PartyNames(m, 1) = kDefaultNames[static_cast<size_t>(m)];
    p.MemberOrder[static_cast<size_t>(m)] = static_cast<int16_t>(m);
  }
  // Any nonzero NormalPlay stops after the names and order.
  if (g.settings.NormalPlay != 0) return;
  InstallTestParty(g);
}

}  // namespace qrzt
