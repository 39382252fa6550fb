/*
 * Hands out a won battle's rewards and steps through the victory screen frame by frame.
 * GiveVictoryRewards runs once, on frame 1, writing one text page per reward into VictoryMessages
 * through Pages. Later frames show the page that PhaseTimer indexes while ActionPhase is 0. A key
 * starts ActionPhase counting and moves PhaseTimer on, and once the phase passes 9 a waiting page
 * sets it back to 0. With no page left the phase runs on, closes the curtains from 21 and ends the
 * battle at 35. The scrolling-background battle kind skips the rewards and goes straight to the
 * curtains.
 */
#include "battle/engine/victory_screen.h"

#include <algorithm>
#include <string>

#include "battle/display/fighter_drawing.h"
#include "battle/display/status_window.h"
#include "battle/engine/battle_end.h"
#include "battle/engine/screen_drawing.h"
#include "battle/rules/growth/job_points.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/story_flags.h"
#include "party/experience.h"
#include "party/fighter_stats.h"
#include "party/status_rules.h"
#include "platform/keyboard.h"
#include "ui/keys.h"

namespace qrzt {
namespace {

constexpr int16_t kVictoryMusic = 9;

// The pages written so far; a page past the last one is not kept.
struct Pages {
  Game& g;
  // Index of the next page; it keeps rising past 99, though nothing beyond that is stored.
  int16_t p = 0;
  void Add(std::string text) {
    if (p >= 0 && p < 100) g.battle.VictoryMessages[static_cast<size_t>(p)] = std::move(text);
    ++p;
  }
};

bool EnemyCounts(const Game& g, int e) { return g.battle.FighterFlags.Absent(e) == 0; }
int32_t EnemyId(const Game& g, int e) { return g.battle.FighterRecord.DataId(e); }

bool AnySlotHas(const Game& g, int32_t ability) {
  for (int m = 0; m < 4; ++m)
    if (HasAbility(g, m, ability)) return true;
  return false;
}

bool AnySlotInJob(const Game& g, int32_t job) {
  for (int m = 0; m < 4; ++m)
    if (g.party.PartyRecord.Job(m) == job) return true;
  return false;
}

bool MemberActive(const Game& g, int m) { return GetFighterState(g, m) == FighterActive; }

void GiveExperience(Game& g, Pages& pages) {
  // Experience of the counted enemies is summed, split evenly among active members and clamped to
  // 32 bits; 120 and 80 among 3 members gives 66 each, the remainder dropped.
  int64_t sum = 0;
  for (int e = 4; e < 12; ++e)
    if (EnemyCounts(g, e)) sum += g.db.EnemyTable.ExpOr0(EnemyId(g, e));
  int32_t active = 0;
  for (int m = 0; m < 4; ++m) active += MemberActive(g, m) ? 1 : 0;
  // With no active member the sum stays undivided, but the loop below then gives it to nobody.
  if (active > 0) sum /= active;
  const auto each = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  if (each > 0) pages.Add(Str(each) + "ＥＸＰ獲得！");
  for (int m = 0; m < 4; ++m) {
    if (!MemberActive(g, m)) continue;
    const int16_t levels = GainExperience(g, m, each);
    const std::string& name = g.battle.FighterNames[static_cast<size_t>(m)];
    if (levels == 1) pages.Add(name + "はLVアップ");
    if (levels > 1) pages.Add(name + "は" + Str(levels) + "レベルアップ");
  }
}

// The money of the enemies at the party's rate, with what hits took during
// the battle (already in the purse) shown on the page too.
void GiveMoney(Game& g, Pages& pages) {
  int64_t sum = 0;
  for (int e = 4; e < 12; ++e)
    if (EnemyCounts(g, e)) sum += g.db.EnemyTable.GoldOr0(EnemyId(g, e));
  // The rate is a percentage: 125 with ability 238 or a member in job 31, 25 less with ability 517
  // and 100 more with double gold.
  int64_t rate = AnySlotHas(g, 238) || AnySlotInJob(g, 31) ? 125 : 100;
  if (AnySlotHas(g, 517)) rate -= 25;
  if (g.battle.BattleVars.DoubleGold() == 1) rate += 100;
  const int64_t taken = g.battle.GoldGained[4];
  // With a sum of 300, rate 125 and 40 already taken, total is 415: 375 goes into the purse and
  // the page shows 415.
  const int64_t total = rate * sum / 100 + taken;
  // A total of zero or less adds nothing and writes no page.
  if (total <= 0) return;
  AddGold(g, total - taken);
  pages.Add(Str(total) + std::string(kCurrencyWord) + "獲得！");
}

void LearnEnemySkills(Game& g, Pages& pages) {
  for (int i = 0; i < 48; ++i) {
    if (g.battle.EnemySkillsThisBattle[static_cast<size_t>(i)] != 1) continue;
    // Enemy skill i is the action 251 + i.
    pages.Add("「" + g.db.ActionTexts.Name(251 + i) + "」をラーニング");
    g.party.LearnedEnemySkills[static_cast<size_t>(i)] = 1;
  }
}

void LearnFieldTechnique(Game& g, Pages& pages) {
  const int32_t group = g.battle.BattleVars.TerrainGroup();
  // Terrain groups 1 to 60 map to technique indexes 40 to 99; any other group learns nothing.
  if (group <= 0 || group + 39 >= 100) return;
  int16_t& learned = g.party.LearnedTechniques[static_cast<size_t>(group + 39)];
  if (learned != 0) return;
  pages.Add("フィールド「" + g.db.ActionTexts.DisplayNameOr0(920 + group) + "」を習得");
  learned = 1;
}

void GainDrop(Game& g, Pages& pages, int32_t value) {
  // Values of 10000 and up are sure drops whose item is the remainder, so 10025 always gives item
  // 25.
  const int32_t item = Mod(value, 10000);
  GainItem(g, item);
  pages.Add("｢" + g.db.ItemTexts.NameOr0(item) + "｣を入手！");
}

// One roll per enemy slot, in percent (doubled chances with ability 242).
double DropRoll(Game& g, bool doubled) { return RandomTimes(g.rnd, doubled ? 50 : 100); }

void GiveDrops(Game& g, Pages& pages, bool doubled) {
  // A set DrawnPrize cancels the ordinary drops but not the rare ones.
  if (g.GameVars[DrawnPrize] != 0) return;
  for (int e = 4; e < 12; ++e) {
    const int32_t v = g.db.EnemyTable.DropOr0(EnemyId(g, e));
    // The roll is drawn for every slot, even one with no drop or no counted enemy, so each pass
    // uses eight rolls.
    const double x = DropRoll(g, doubled);
    if (v > 0 && EnemyCounts(g, e) && (v >= 10000 || x < 4)) GainDrop(g, pages, v);
  }
}

void GiveRareDrops(Game& g, Pages& pages, bool doubled) {
  // Rare drops need party ability 243 or a member in job 28.
  if (PartyHasAbility(g, 243) != 1 && !AnySlotInJob(g, 28)) return;
  for (int e = 4; e < 12; ++e) {
    const int32_t v = g.db.EnemyTable.RareDropOr0(EnemyId(g, e));
    const double x = DropRoll(g, doubled);
    // A rare drop is sure on a value of 10000 or more, on the slot's RareDropSure flag, or on a
    // roll below 25.
    const bool sure = v >= 10000 || g.battle.FighterFlags.RareDropSure(e) >= 1 || x < 25;
    if (v > 0 && EnemyCounts(g, e) && sure) GainDrop(g, pages, v);
  }
}

// Job points go to the active members when one of them holds a job above
// 1 and an enemy took part.
void GiveJobPoints(Game& g, Pages& pages, int16_t ap) {
  bool jobbed = false, enemy = false;
  for (int m = 0; m < 4; ++m) jobbed = jobbed || (MemberActive(g, m) && g.party.PartyRecord.Job(m) > 1);
  for (int e = 4; e < 12; ++e) enemy = enemy || (EnemyCounts(g, e) && EnemyId(g, e) > 0);
  if (!jobbed || !enemy) return;
  if (ap > 0) pages.Add(Str(ap) + "ＡＰ獲得！");
  // With DebugTools at 1 each member gets 3000 points more than the page shows.
  const int16_t points = Wrap16(ap + 3000 * g.settings.DebugTools);
  for (int16_t m = 0; m < 4; ++m)
    if (MemberActive(g, m) && g.party.PartyRecord.Job(m) > 0) pages.p += AddJobPoints(g, m, points, pages.p);
}

void RaiseChargeGauges(Game& g, int16_t ap) {
  for (int m = 0; m < 4; ++m) {
    if (g.party.LearnedAbilities(m, 80) <= 0) continue;
    int16_t& charge = g.party.ChargeGauge[static_cast<size_t>(m)];
    // Members who learned ability 80 gain twice the AP as charge, capped at kMaxChargeGauge.
    charge = static_cast<int16_t>(std::min<int32_t>(charge + 2 * ap, kMaxChargeGauge));
  }
}

void DrawVictoryPicture(Game& g) {
  DrawEndingBackground(g);
  for (int16_t m = 0; m < 4; ++m) DrawPartyFighter(g, m);
  DrawBattleStatus(g);
}

const std::string& ShownPage(const Game& g) {
  static const std::string kNone;
  // A PhaseTimer outside 0..99 reads as an empty page, which counts as no page left.
  const int16_t i = g.battle.PhaseTimer;
  return i >= 0 && i < 100 ? g.battle.VictoryMessages[static_cast<size_t>(i)] : kNone;
}

// The page waits for Space, Z or X; after the key the next page follows.
void ShowPage(Game& g) {
  BattleState& b = g.battle;
  if (!ShownPage(g).empty()) {
    DrawMessageWindow(g, ShownPage(g));
    g.frame.MessageText.clear();
  }
  if (AnyPressed(g, {platform::VkSpace, 'Z', 'X'})) {
    // The phase starts counting from 1; VictoryScreen brings it back to 0 for the next page after
    // the pause.
    b.ActionPhase = 1;
    ++b.PhaseTimer;
  }
  // Statuses are cleared with 9 on every frame a page is shown.
  for (int m = 0; m < 4; ++m) ClearStatuses(g, m, 9);
}

// The curtains close; at their end a colosseum win is booked and the
// battle ends.
void CloseCurtains(Game& g) {
  BattleState& b = g.battle;
  // The top box grows down and the bottom box grows up by 10 per phase: at phase 21 they reach y
  // 22 and 205, at phase 35 they reach 162 and 65 and overlap.
  DrawBlackBox(g, 40, 12, 280, 10 * b.ActionPhase - 188);
  DrawBlackBox(g, 40, 290, 280, 415 - 10 * b.ActionPhase);
  if (b.ActionPhase != 35) return;
  if (b.EventBattle[0] > 0) {
    const int16_t rank = b.EventBattle[2];
    if (rank >= 0 && rank < 21) {
      int16_t& wins = g.play.ColosseumWins[static_cast<size_t>(rank)];
      // The win count saturates at the 16-bit limit rather than wrapping.
      wins = static_cast<int16_t>(AddSaturated(wins, 1, INT16_MIN, INT16_MAX));
    }
    g.GameVars[ColosseumWon] = 1;
    g.GameVars[ColosseumPrize] = rank;
  }
  BattleEnd4(g, EndVictory);
}

}  // namespace

void GiveVictoryRewards(Game& g) {
  if (g.GameVars[KeepFieldMusic] == 0) g.frame.MusicRequest = kVictoryMusic;
  g.battle.ActionPhase = 0;
  // Every page is cleared first, so pages left from an earlier victory never show.
  for (std::string& page : g.battle.VictoryMessages) page.clear();
  Pages pages{g};
  GiveExperience(g, pages);
  GiveMoney(g, pages);
  LearnEnemySkills(g, pages);
  LearnFieldTechnique(g, pages);
  // The doubled chance is settled once and shared by both drop passes.
  const bool doubled = AnySlotHas(g, 242);
  GiveDrops(g, pages, doubled);
  GiveRareDrops(g, pages, doubled);
  const int16_t ap = g.db.FormationTable.ApOr0(g.battle.FormationId);
  GiveJobPoints(g, pages, ap);
  RaiseChargeGauges(g, ap);
  if (g.EventFlags[flags::kOldMansDropRoused] == 1)
    g.play.BattleCounts[1] = AddSaturated(g.play.BattleCounts[1], 1);
}

void VictoryScreen(Game& g, int16_t& frame) {
  BattleState& b = g.battle;
  if (b.BattleKind == kScrollingBattleKind) {
    if (frame <= 30) {
      // Nothing is handed out here; no page of an earlier victory is shown.
      if (frame == 1)
        for (std::string& page : b.VictoryMessages) page.clear();
      // Moving the first frame past 30 means frame 1 is never seen, so no rewards are given.
      frame = static_cast<int16_t>(frame + 30);
    } else if (frame == 32) {
      // Phase 21 on the second frame, with every page empty, goes straight to the curtains.
      b.ActionPhase = 21;
    }
  }
  if (frame == 1) GiveVictoryRewards(g);
  DrawVictoryPicture(g);
  if (frame > 30 && b.ActionPhase == 0) ShowPage(g);
  if (frame > 30 && ShownPage(g).empty() && b.ActionPhase > 20) CloseCurtains(g);
  // After a key the phase counts 1, 2, ... each frame; at 10 a waiting page brings it back to 0 to
  // be shown, otherwise it runs on past 20 into the curtains until 35.
  if (b.ActionPhase > 0) ++b.ActionPhase;
  if (!ShownPage(g).empty() && b.ActionPhase > 9) b.ActionPhase = 0;
  FlushKeys(g);
}

}  // namespace qrzt
