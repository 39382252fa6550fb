#include "animations/type3.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "battle/display/fighter_sprites.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/resistances/resistances.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {

namespace {

// One frame of one type-3 effect.
struct Call {
  int32_t action;
  int32_t f;  // the frame drawn
  int32_t t;  // the target
  int32_t a;  // the actor
  int16_t param;
};

constexpr int32_t kPoseCrouch = 10;
constexpr int32_t kPoseAirborne = 11;

FighterRecordTable& Fr(Game& g) { return g.battle.FighterRecord; }
bool IsParty(int32_t slot) { return slot >= 0 && slot <= 3; }

// Draws the jumper: a member in a pose, an enemy in its normal form.
void DrawJumper(Game& g, int32_t who, int32_t x, int32_t y, int32_t pose) {
  if (IsParty(who)) {
    DrawPartySprite(g, who, x, y, pose);
  } else {
    DrawEnemySprite(g, who, x, y, 0);
  }
}

// ---- Defend and guard: a flag of the target set on frame 2.
bool SetFlagOnFrame2(Game& g, const Call& c) {
  if (c.f != 2) return false;
  g.battle.FighterFlags(c.t, c.param) = 1;
  return true;
}

bool EndAtOnce(Game&, const Call&) { return true; }
bool EndOnFrame1(Game&, const Call& c) { return c.f == 1; }

// ---- The tick of a periodic status: a run-out status cancels the action.
bool StatusTick(Game& g, const Call& c) {
  if (g.statuses.FighterStatus(c.t, c.param) == 0) g.battle.CurrentAction.ActionId() = 0;
  return true;
}

// ---- The row change: 15 pixels over frames 1 to 5.
bool RowChange(Game& g, const Call& c) {
  auto& fr = Fr(g);
  if (c.f <= 5) fr.X(c.t) += fr.Row(c.t) == 0 ? 3 : -3;
  DrawPartySprite(g, c.t, fr.X(c.t), fr.Y(c.t), c.f < 4 || c.f > 6 ? 1 : 0);
  if (c.f != 8) return false;
  fr.Row(c.t) = 1 - fr.Row(c.t);
  return true;
}

// ---- A technique learned: the mark blinks over the actor, then the
// technique is learned and performed.
bool TechniqueLearned(Game& g, const Call& c) {
  auto& fr = Fr(g);
  DisplayState& d = g.display;
  const bool lit = c.f > 5 && (c.f % 2 == 1 || c.f > 15);
  BltFastClipped(d.BackBuffer, fr.X(c.a) + fr.Width(c.a) / 2 - 5, fr.Y(c.a) - 10, 10, 20, d.WeaponSheet,
                 lit ? 220 : 230, 60, 1);
  if (c.f != 25) return false;
  const int32_t k = g.battle.BattleVars.SongToLearn();
  if (k >= 0 && k < static_cast<int32_t>(g.party.LearnedTechniques.size())) {
    g.party.LearnedTechniques[static_cast<size_t>(k)] = 1;
  }
  const int32_t action = 1301 + k;
  const int32_t side = g.db.ActionTable.TargetOr0(action) == 3 ? 1 : 0;
  QueueAction(g, c.a, action, side, side, QueueReactionKind, 1);
  return true;
}

// ---- The jump's take-off: the jumper steps out, crouches and rises off
// the screen in three images.
bool JumpTakeOff(Game& g, const Call& c) {
  auto& fr = Fr(g);
  BattleState& b = g.battle;
  const int32_t p = IsParty(c.a) ? 1 : 0;
  if (c.f == 10) PlaySound(g, 235);
  double airtime = 1;
  if (HasAbility(g, c.t, 752) == 1) airtime = 1.5;
  if (HasAbility(g, c.t, 753) == 1) airtime = 0.5;
  if (c.f == 1) {
    const double v = 1000.0 * c.t + airtime * (40 + RandomTimes(g.rnd, 170)) * StatusTimeFactor(g);
    b.FighterFlags.Vanished(c.a) = static_cast<int16_t>(RoundHalfEven(v));
  }
  if (p == 1 && c.f <= 9) {
    fr.X(c.a) -= 3;
    DrawPartySprite(g, c.a, fr.X(c.a), fr.Y(c.a), c.f <= 3 || c.f >= 7 ? 1 : 0);
  }
  const int32_t n = fr.Y(c.a) / 8;
  if (n != 0) b.AnimMotionRate = 15.0 / n;
  for (int32_t i = 2; i >= 0; --i) {
    const int32_t k = c.f - i;
    if (p == 1 && k > 9 && k <= 12) DrawPartySprite(g, c.a, fr.X(c.a), fr.Y(c.a), kPoseCrouch);
    if (k <= 12 * p || k >= 12 * p + n) continue;
    if (p == 0) {
      const auto drift = static_cast<int32_t>(Int(k * b.AnimMotionRate));
      DrawEnemySprite(g, c.a, fr.X(c.a) + fr.Width(c.a) / 2 + drift, fr.Y(c.a) - 8 * k, 0);
    } else {
      DrawPartySprite(g, c.a, RoundHalfEven(fr.X(c.a) - (k - 12) * b.AnimMotionRate), fr.Y(c.a) - 8 * (k - 12),
                      kPoseAirborne);
    }
  }
  if (c.f != 12 * p + n + 5) return false;
  b.CurrentAction.KeepGauge() = 1;
  if (p == 1) fr.X(c.a) += 27;
  return true;
}

// The fall of a landing onto fighter t: three images falling 8 pixels a
// frame and drifting 15 pixels onto the spot, then crouched on it. Returns
// the fall's length in frames.
struct Landing {
  int32_t n, bx, ly;
};

Landing Fall(Game& g, const Call& c, int32_t drawn) {
  auto& fr = Fr(g);
  BattleState& b = g.battle;
  if (c.f == 1) PlaySound(g, 236);
  const int32_t d = IsParty(c.t) ? 1 : -1;
  const Landing l{static_cast<int32_t>(Int((fr.Y(c.t) + fr.Height(c.t) - fr.Height(c.a)) / 8.0)),
                  fr.X(c.t) + fr.Width(c.t) / 2 - fr.Width(c.a) / 2, fr.Y(c.t) + fr.Height(c.t) - fr.Height(c.a)};
  if (l.n != 0) b.AnimMotionRate = 15.0 / l.n;
  for (int32_t i = 2; i >= 0; --i) {
    const int32_t k = c.f - i;
    if (k < l.n) {
      DrawJumper(g, drawn, RoundHalfEven(l.bx + d * (k * b.AnimMotionRate - 15)), 8 * k, kPoseAirborne);
    } else if (k < l.n + 5) {
      DrawJumper(g, drawn, l.bx, l.ly, kPoseCrouch);
    }
  }
  return l;
}

// ---- The jump's landing on the target, and the leap back home.
bool JumpLanding(Game& g, const Call& c) {
  auto& fr = Fr(g);
  BattleState& b = g.battle;
  const Landing l = Fall(g, c, c.a);
  const int32_t dx = l.bx - fr.X(c.a);
  const int32_t speed = std::abs(dx) / 50 + 7;
  const auto q = static_cast<int32_t>(Int(static_cast<double>(dx) / speed));
  const int32_t steps = std::abs(q);
  const int32_t dy = (fr.Y(c.t) + fr.Height(c.t)) - (fr.Y(c.a) + fr.Height(c.a));
  if (q != 0) b.AnimMotionSpan = std::fabs(static_cast<float>(dy) / static_cast<float>(q));
  const int32_t sq = q > 0 ? 1 : -1;
  const int32_t sdy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  for (int32_t i = 2; i >= 0; --i) {
    const int32_t k = c.f - i;
    if (k >= l.n + 5 && k < l.n + 5 + steps) {
      const int32_t j = k - l.n - 5;
      DrawJumper(g, c.a, l.bx - sq * speed * j,
                 RoundHalfEven(l.ly - sdy * static_cast<double>(b.AnimMotionSpan) * j), kPoseAirborne);
    } else if (k >= l.n + 5 + steps && k < l.n + steps + 12) {
      DrawJumper(g, c.a, fr.X(c.a), fr.Y(c.a), kPoseAirborne);
    }
  }
  if (c.f != steps + l.n + 13) return false;
  b.FighterFlags.Vanished(c.a) = 0;
  return true;
}

// ---- A jump that comes back down on the jumper's own place.
bool ComingBackDown(Game& g, const Call& c) {
  const Landing l = Fall(g, c, IsParty(c.a) ? c.t : c.a);
  const bool ends = c.f == l.n + 8;
  if (ends) g.battle.FighterFlags.Vanished(c.a) = 0;
  if (g.battle.BattleVars.CycleBackground() == 1) g.frame.MessageText = "　結界にさえぎられた";
  return ends;
}

// ---- The scan family: the scan cell closes on the target twice, then the
// message line shows the level, the HP and each weakness.
constexpr int32_t kScanLevelOnly = 1363;
constexpr int32_t kScanDrain = 894;  // also drains a fifth of a member's level, HP and MP

constexpr std::array<const char*, 9> kElementWords = {
    "炎 ", "冷気 ", "雷 ", "風 ", "水 ", "地震 ", "聖なる力 ", "闇の力 ", "毒 ",
};

// A number as the message line writes it: a leading space, or the sign.
std::string NumberText(double v) {
  if (v == std::floor(v)) return Str(static_cast<int64_t>(v));
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  return v >= 0 ? " " + s : s;
}

void DrawScanCell(Game& g, int32_t x, int32_t y, int32_t size) {
  DisplayState& d = g.display;
  BltStretch(d.BackBuffer, x, y, size, size, d.EffectSheets[0], 250, 0, 23, 23, 1);
}

// The drain of action 894 on a member: a fifth of the level at frame 40, a
// fifth of the maximum HP and MP at frame 75.
void DrainMember(Game& g, int32_t t, int32_t f) {
  auto& fr = Fr(g);
  if (f == 40) {
    const int32_t level = g.party.PartyRecord.Level(t);
    fr.LevelBonus(t) -= level / 5;
    if (fr.LevelBonus(t) <= -level) fr.LevelBonus(t) = 1 - level;
  }
  if (f != 75) return;
  const int32_t max_hp = GetMemberStat(g, t, StatMaxHp);
  fr.MaxHpBonus(t) -= max_hp / 5;
  if (fr.MaxHpBonus(t) + max_hp <= 0) fr.MaxHpBonus(t) = 1 - max_hp;
  const double hp_now = GetFighterStat(g, t, StatMaxHp);
  if (fr.Hp(t) > hp_now) fr.Hp(t) = RoundHalfEven(hp_now);
  const int32_t max_mp = GetMemberStat(g, t, StatMaxMp);
  fr.MaxMpBonus(t) -= max_mp / 5;
  if (fr.MaxMpBonus(t) + max_mp <= 0) fr.MaxMpBonus(t) = 1 - max_mp;
  const double mp_now = GetFighterStat(g, t, StatMaxMp);
  if (fr.Mp(t) > mp_now) fr.Mp(t) = RoundHalfEven(mp_now);
}

// The message of a scan frame from frame 20 on: the level, the HP, then
// each weakness for 25 frames.
void ScanMessage(Game& g, const Call& c, int32_t w, const std::array<const char*, 9>& weak, int32_t count) {
  std::string& text = g.frame.MessageText;
  const int32_t t = c.t;
  if (c.f < w + 50) {
    text = "レベル " + NumberText(GetFighterStat(g, t, StatLevel));
  } else if (c.f < w + 75) {
    text = HasAbility(g, t, 972) == 1
               ? "ＨＰ ？？？？ / ？？？？"
               : "ＨＰ " + NumberText(Fr(g).Hp(t)) + "/" + NumberText(GetFighterStat(g, t, StatMaxHp));
  } else if (c.f < w + 75 + 25 * count) {
    text = std::string(" ") + weak[static_cast<size_t>((c.f - w - 75) / 25)] + "に弱い";
  }
}

bool Scan(Game& g, const Call& c) {
  const int32_t t = c.t;
  const int32_t w = c.param;
  bool ends = false;
  if (c.f == 1) PlaySound(g, 161);
  if (t > 3) {
    const int32_t id = Fr(g).DataId(t);
    if (id >= 0 && id < 2000) g.play.MonsterRecords(id, 0) = 1;
  }
  std::array<const char*, 9> weak{};
  int32_t count = 0;
  for (int e = 0; e < 9; ++e)
    if (GetResistValue(g, t, 61 + e) == 1)
      weak[static_cast<size_t>(count++)] = kElementWords[static_cast<size_t>(e)];
  const int32_t cx = Fr(g).X(t) + Fr(g).Width(t) / 2;
  const int32_t cy = Fr(g).Y(t) + Fr(g).Height(t) / 2;
  if (c.f < 20) {
    const int32_t r = (c.f < 10 ? 9 : 19) - c.f;  // frames left in this closing
    DrawScanCell(g, cx - 12 - 2 * r, cy - 12 - 2 * r, 23 + 4 * r);
  }
  if (c.f >= 20) ScanMessage(g, c, w, weak, count);
  if (c.f == 25 * count + 75 + w) ends = true;
  if (c.action == kScanLevelOnly && c.f >= 49) {
    ends = true;
    g.battle.BattleVars.RecordedLevel() = RoundHalfEven(GetFighterStat(g, t, StatLevel));
  }
  if (c.f >= 20 && c.f <= 39) DrawScanCell(g, cx - 12, cy - 12, 23);
  // The drain speaks first and takes only from the party's rows.
  if (c.action == kScanDrain) {
    if (c.f >= 16 && c.f <= 49) g.frame.MessageText = "　おまえの力、いただくぞ";
    if (IsParty(t)) DrainMember(g, t, c.f);
  }
  return ends;
}

// The effects of type 3, by action id.
struct Type3Row {
  int16_t action;
  bool (*draw)(Game& g, const Call& c);  // true on the last frame
  int16_t param;
};

constexpr std::array<Type3Row, 19> kType3 = {{
    {3, SetFlagOnFrame2, FighterFlagsTable::DefendingColumn},
    {4, RowChange, 0},
    {345, SetFlagOnFrame2, FighterFlagsTable::GuardedColumn},
    {17, EndAtOnce, 0},
    {6, StatusTick, StatusPoison},
    {7, StatusTick, StatusRegen},
    {5, StatusTick, StatusMpRegen},
    {1281, TechniqueLearned, 0},
    {8, JumpLanding, 0},
    {9, ComingBackDown, 0},
    {1906, ComingBackDown, 0},
    {24, ComingBackDown, 0},
    {14, EndOnFrame1, 0},
    {51, JumpTakeOff, 0},
    {102, Scan, 0},
    {383, Scan, 0},
    {523, Scan, 0},
    {894, Scan, 30},  // the drain's taunt shows before the scan's texts
    {1363, Scan, 0},
}};

}  // namespace

bool AttackAnimation03(Game& g, int32_t action, int32_t target, int32_t& frame) {
  if (target < 0 || target > 11) return false;
  const int32_t actor = g.battle.CurrentAction.Actor();
  for (const Type3Row& row : kType3) {
    if (row.action != action) continue;
    const Call c{action, frame, target, actor >= 0 && actor <= 11 ? actor : target, row.param};
    if (row.draw(g, c)) frame = 0;
    return true;
  }
  return false;
}

}  // namespace qrzt
