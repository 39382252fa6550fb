/*
 * Exchanges party positions, decides whether saving is allowed, and puts a fixed guest party in
 * the party's place for some battles. SetGuestParty copies PartyRecord into PartyBackup first, and
 * RestoreParty copies it back, so for kinds 1 and 8 the two calls must bracket the battle. In
 * between, the record holds the guest values from kGuestColumns and GuestBattle holds the battle
 * kind.
 */
#include "party/guest_party.h"

#include <array>
#include <utility>

#include "frame/game.h"

namespace qrzt {

namespace {

// Event sprite value that marks a tile as a save point.
constexpr int16_t kSavePointLook = 1010;

// The names of the four guests.
constexpr std::array<const char*, 4> kGuestNames = {"ヴォルフ", "ラウル", "シエル", "エルザン"};

// The guests' record columns that are not 0, per member 0..3.
struct GuestColumn {
  int column;
  std::array<int32_t, 4> value;
};
// Columns absent from this table stay 0, because the record is zero-filled before the table is
// applied.
constexpr GuestColumn kGuestColumns[] = {
    {0, {1, 2, 3, 0}},
    {1, {80, 80, 80, 80}},
    {2, {4877, 3511, 2550, 3050}},
    {3, {10000, 8800, 8000, 8000}},
    {4, {10000, 12000, 7000, 13000}},
    {5, {10000, 12000, 7000, 13000}},
    {6, {14200, 7000, 2500, 1800}},
    {7, {2500, 2500, 2500, 2500}},
    {8, {2100, 2600, 6100, 5700}},
    {9, {4500, 4500, 4500, 4500}},
    {10, {15, 17, 20, 16}},
    {13, {48, 48, 48, 48}},
    {14, {0, 0, 1, 1}},
    {15, {1, 1, 1, 1}},
    {18, {2, 2, 2, 2}},
    {23, {399, 145, 195, 177}},
    {24, {0, 145, 0, 0}},
    {27, {867, 867, 867, 867}},
};
// Kind 8 changes a few of them.
constexpr std::array<int32_t, 4> kKind8Column7 = {2500, 2000, 2300, 1900};
constexpr int32_t kKind8Member0Column6 = 16200;

}  // namespace

void SwapMembers(Game& g, int32_t a, int32_t b) {
  // Out-of-range or equal positions change nothing.
  if (a < 0 || a > 3 || b < 0 || b > 3 || a == b) return;
  PartyState& p = g.party;
  std::swap(p.PartyNames(a, 0), p.PartyNames(b, 0));
  std::swap(p.MemberOrder[static_cast<size_t>(a)], p.MemberOrder[static_cast<size_t>(b)]);
  for (int c = 0; c <= 28; ++c) std::swap(p.PartyRecord(a, c), p.PartyRecord(b, c));
  for (int j = 0; j <= 50; ++j) {
    std::swap(p.JobLevels(a, j), p.JobLevels(b, j));
    std::swap(p.JobPoints(a, j), p.JobPoints(b, j));
  }
  for (int k = 0; k <= 999; ++k) std::swap(p.LearnedAbilities(a, k), p.LearnedAbilities(b, k));
  // Member positions 0..3 are also fighter rows 0..3, so their status rows swap along with them.
  for (int s = 0; s <= 50; ++s) std::swap(g.statuses.FighterStatus(a, s), g.statuses.FighterStatus(b, s));
}

int16_t CanSaveHere(const Game& g) {
  const int16_t map = g.play.CurrentMapId;
  if ((map >= 100 && map <= 200) || map == 1001) return 1;
  const FieldState& f = g.field;
  // Every event layer on the party's current tile is tested.
  for (int layer = 0; layer < kEventLayers; ++layer) {
    const int16_t e = f.EventGrid.Get(g.play.MapX, g.play.MapY, layer);
    if (f.EventTable.EventSpriteOr0(e) == kSavePointLook) return 1;
  }
  return g.settings.DebugTools == 1 ? 1 : 0;
}

void SetGuestParty(Game& g, int32_t kind) {
  PartyState& p = g.party;
  // The backup is taken for every kind, even kind 3 and unlisted kinds, which return without
  // changing the record.
  p.PartyBackup.data = p.PartyRecord.data;
  if (kind == 3) {
    g.GameVars[Countdown] = kGuestBattleCountdown;
    return;
  }
  if (kind != 1 && kind != 8) return;
  BattleState& b = g.battle;
  b.GuestBattle = b.BattleKind;
  p.PartyRecord.Fill(0);
  for (int m = 0; m < 4; ++m) b.FighterNames[static_cast<size_t>(m)] = kGuestNames[static_cast<size_t>(m)];
  for (const GuestColumn& c : kGuestColumns)
    for (int m = 0; m < 4; ++m) p.PartyRecord(m, c.column) = c.value[static_cast<size_t>(m)];
  if (kind == 8) {
    // The kind 8 values overwrite the table's after the table is applied.
    p.PartyRecord(0, 6) = kKind8Member0Column6;
    for (int m = 0; m < 4; ++m) p.PartyRecord(m, 7) = kKind8Column7[static_cast<size_t>(m)];
  }
  // Battle flags and all statuses are cleared, so the guests start without any.
  b.FighterFlags.Fill(0);
  g.statuses.FighterStatus.Fill(0);
}

void RestoreParty(Game& g, int32_t kind) {
  if (kind != 1 && kind != 8) return;
  g.party.PartyRecord.data = g.party.PartyBackup.data;
  g.battle.FighterFlags.Fill(0);
  g.statuses.FighterStatus.Fill(0);
  g.battle.GuestBattle = 0;
}

}  // namespace qrzt
