/*
 * Decides which song, if any, a party member learns by singing. SongLearnCheck raises the battle's
 * and the game's song counters first, then walks the table of thirteen circumstances in song order
 * and skips songs already in LearnedTechniques, so the lowest-numbered unlearned song whose
 * circumstance holds wins. The one-in-sixteen test draws a random number only when the scan
 * reaches it, so the earlier songs decide whether that draw happens.
 */
#include "battle/rules/growth/song_learning.h"

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kStatMaxHp = 1;
constexpr int kStatLevel = 12;
constexpr int kUndeadAbility = 550;
constexpr int32_t kSongAccessoryType = 66;

using Condition = bool (*)(Game& g, int16_t singer);

bool JobIs(const Game& g, int16_t singer, int32_t a, int32_t b) {
  const int32_t job = g.party.PartyRecord.Job(singer);
  return job == a || job == b;
}

// Each of the three other party slots holds a member for which the test holds.
template <typename Test>
bool EveryOtherMember(int16_t singer, Test test) {
  // Only the kPartySize party slots are visited and the singer's own slot is skipped, so one other
  // member failing the test makes the whole result false.
  for (int m = 0; m < kPartySize; ++m)
    if (m != singer && !test(m)) return false;
  return true;
}

bool FirstJobs(Game& g, int16_t s) { return JobIs(g, s, 13, 6); }
bool SecondJobs(Game& g, int16_t s) { return JobIs(g, s, 15, 7); }
bool ThirdJobs(Game& g, int16_t s) { return JobIs(g, s, 10, 9); }
bool SingerUndead(Game& g, int16_t s) {
  return g.statuses.FighterStatus(s, StatusUndead) > 0 || HasAbility(g, s, kUndeadAbility) == 1;
}
bool SingerHasImages(Game& g, int16_t s) { return g.statuses.FighterStatus(s, StatusImage) > 0; }
bool SingerMpOne(Game& g, int16_t s) { return g.battle.FighterRecord.Mp(s) == 1; }
// SongsThisBattle is raised before the tests run, so more than 5 holds from the sixth song of the
// battle on.
bool SixthSongOfBattle(Game& g, int16_t) { return g.battle.BattleVars.SongsThisBattle() > 5; }
bool ManySongsSung(Game& g, int16_t) { return g.GameVars[SongUseCount] > 100; }
bool OneInSixteen(Game& g, int16_t) { return RandomBelow(g.rnd, 16) == 1; }
// Each other member must be present (Absent 0) and at 0 HP; a single absent member makes this
// false.
bool OthersFallen(Game& g, int16_t s) {
  return EveryOtherMember(
      s, [&g](int m) { return g.battle.FighterFlags.Absent(m) == 0 && g.battle.FighterRecord.Hp(m) == 0; });
}
bool OthersHigherLevel(Game& g, int16_t s) {
  const double own = GetFighterStat(g, s, kStatLevel);
  // Other members must be strictly higher, so an equal level fails.
  return EveryOtherMember(s, [&g, own](int m) { return GetFighterStat(g, m, kStatLevel) > own; });
}
bool SingerNearlyDown(Game& g, int16_t s) {
  return g.battle.FighterRecord.Hp(s) < IDiv(static_cast<int32_t>(GetFighterStat(g, s, kStatMaxHp)), 8);
}
bool SongAccessory(Game& g, int16_t s) {
  return g.db.ItemTable.TypeOr0(g.party.PartyRecord.Accessory(s)) == kSongAccessoryType;
}

// Song n is learned under the condition at n - 1.
constexpr Condition kSongs[] = {FirstJobs,         SecondJobs,        ThirdJobs,     SingerUndead, SingerHasImages,
                                SingerMpOne,       SixthSongOfBattle, ManySongsSung, OneInSixteen, OthersFallen,
                                OthersHigherLevel, SingerNearlyDown,  SongAccessory};

}  // namespace

int16_t SongLearnCheck(Game& g, int16_t singer) {
  // The circumstances read the party rows of the singer: an enemy's song
  // is neither counted nor learned from.
  if (singer < 0 || singer >= kPartySize) return 0;
  ++g.battle.BattleVars.SongsThisBattle();
  int32_t& uses = g.GameVars[SongUseCount];
  // The game total stops at kMostSongUses instead of growing further.
  if (uses < kMostSongUses) ++uses;
  for (int16_t n = 1; n <= 13; ++n) {
    // A learned song is skipped, so each circumstance teaches its song once, and the first song
    // that holds ends the scan.
    if (g.party.LearnedTechniques[static_cast<size_t>(n)] != 0) continue;
    if (kSongs[n - 1](g, singer)) return n;
  }
  return 0;
}

}  // namespace qrzt
