/*
 * Runs the battle commands that change state while they draw: escape, leap, peep, steal and a
 * sprite rising by the target. The steal rolls once, at the frame the thief arrives. DecideSteal
 * takes items through TakeItem, which sets the per-fighter marks read by StealTaken and records
 * what was seen in the monster records. The result is parked in a shared battle slot, so
 * StealMessage can redraw its line on every later frame, and the slot is cleared when the effect
 * ends. The peep reads the same marks and abilities to name what is left.
 */
#include "animations/standard/command_effects.h"

#include <array>
#include <string>
#include <string_view>

#include "battle/display/fighter_sprites.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr std::string_view kCannotEscape = "逃げられない！";
constexpr std::string_view kHolds = "を持っている";
constexpr std::string_view kUnsure = "？";
constexpr std::string_view kHoldsNothing = "何も持っていない";
constexpr std::string_view kHasNoItems = "アイテムを持っていない！";
constexpr std::string_view kStole = "を盗んだ！";
constexpr std::string_view kStealFailed = "盗みそこなった！";

constexpr int32_t kNoEscapeAbility = 503;
constexpr int32_t kAimRareAbility = 229;    // the peep names and the steal aims at the rare item
constexpr int32_t kKeepOtherAbility = 230;  // a success leaves the other item stealable
constexpr int32_t kDoubleChanceAbility = 234;
constexpr int32_t kSureStealId = 562;

// The steal's result in the shared battle slot while the steal runs.
enum StealResult : int32_t { NotTried = 0, NothingToSteal = 1, StoleNormal = 2, StoleRare = 3, StealMissed = 4 };

constexpr int kStealTakenColumn = 12;
constexpr int kRareStealTakenColumn = 13;

// This slot is shared with the escape gold value; it holds a StealResult only between the roll and
// the end of the steal, which resets it to 0.
int32_t& StealResultSlot(Game& g) { return g.battle.BattleVars.EscapeGold(); }

void MarkSeen(Game& g, int32_t enemy, int32_t column) {
  // Ids outside 0..1999 are skipped, so a bad enemy id records nothing.
  if (enemy >= 0 && enemy < 2000) g.play.MonsterRecords(enemy, column) = 1;
}
constexpr int32_t kStealSeenColumn = 2;
constexpr int32_t kRareStealSeenColumn = 3;

std::string ItemName(const Game& g, int32_t item) { return g.db.ItemTexts.NameOr0(item); }

// The peep's line: what the enemy still holds, as the thief's abilities
// let it be named.
std::string PeepLine(const Game& g, int32_t t, int32_t a) {
  const int32_t e = g.battle.FighterRecord.DataId(t);
  std::array<std::string, 2> line;
  int32_t c = 0;
  // Only items that are not yet taken and do exist get a line; c counts them, and only line[0] is
  // ever returned.
  if (StealTaken(g, t, false) == 0 && StealItemOf(g, e, false) > 0)
    line[static_cast<size_t>(c++)] = ItemName(g, StealItemOf(g, e, false)) + std::string(kHolds);
  if (StealTaken(g, t, true) == 0 && StealItemOf(g, e, true) > 0)
    line[static_cast<size_t>(c++)] = ItemName(g, StealItemOf(g, e, true)) + std::string(kHolds);
  // line[1] is non-empty only when both items remain; the first line then gets the unsure suffix.
  if (!line[0].empty() && !line[1].empty()) {
    line[0] += kUnsure;
    c = 1;
  }
  // With the rare aim, the rare item's line replaces the first one and carries no suffix.
  if (HasAbility(g, a, kAimRareAbility) == 1 && !line[1].empty()) {
    line[0] = line[1];
    c = 1;
  }
  if (HasAbility(g, a, kKeepOtherAbility) == 1) c = 1;
  // Both marks set forces the nothing line, whatever the abilities gave c.
  if (StealTaken(g, t, false) == 1 && StealTaken(g, t, true) == 1) c = 0;
  if (c == 0) line[0] = kHoldsNothing;
  return line[0];
}

// Takes the item (rare or normal) from enemy slot t for thief a.
void TakeItem(Game& g, int32_t t, int32_t a, bool rare) {
  const int32_t e = g.battle.FighterRecord.DataId(t);
  StealTaken(g, t, rare) = 1;
  GainItem(g, StealItemOf(g, e, rare));
  MarkSeen(g, e, rare ? kRareStealSeenColumn : kStealSeenColumn);
  // Without the keep-other ability, one success also marks the other item as taken, so the enemy
  // can be robbed only once.
  if (HasAbility(g, a, kKeepOtherAbility) != 1) StealTaken(g, t, !rare) = 1;
}

StealResult DecideSteal(EffectContext& c) {
  Game& g = c.g;
  const int32_t t = c.target, a = c.Actor();
  const int32_t e = g.battle.FighterRecord.DataId(t);
  const int32_t normal = StealItemOf(g, e, false), rare = StealItemOf(g, e, true);
  // doubled is 2 when HasAbility returns 1, so the normal chance goes from 40 to 80 in 100 and the
  // rare chance from 6 to 12.
  const int32_t doubled = HasAbility(g, a, kDoubleChanceAbility) + 1;
  int32_t p1 = doubled * 40;
  if (rare > 0 && HasAbility(g, a, kAimRareAbility) == 1) p1 = 0;
  int32_t p2 = doubled * 6;
  const int16_t normal_mark = StealTaken(g, t, false), rare_mark = StealTaken(g, t, true);
  // When the rare item is still there, the sure-steal effect sets both chances past any
  // Random(100) result; the normal item is still tried first.
  if (c.id == kSureStealId && rare_mark == 0) p1 = p2 = 999;
  const bool left = (rare_mark != 1 && rare != 0) || (normal_mark != 1 && normal != 0);
  if (!left) {
    if (normal == 0 && rare == 0) MarkSeen(g, e, kStealSeenColumn);
    return NothingToSteal;
  }
  // The rare roll comes only after the normal one fails or cannot apply. With an 80 normal chance
  // and 12 rare chance, a thief gets the rare item in 0.2 x 0.12 of cases.
  if (normal_mark == 0 && normal >= 1 && c.Random(100) < p1) {
    TakeItem(g, t, a, false);
    return StoleNormal;
  }
  if (rare_mark == 0 && rare >= 1 && c.Random(100) < p2) {
    TakeItem(g, t, a, true);
    return StoleRare;
  }
  return StealMissed;
}

// The line of a steal result; a value the steal never writes shows nothing.
std::string StealMessage(const Game& g, int32_t t, int32_t result) {
  const int32_t e = g.battle.FighterRecord.DataId(t);
  switch (result) {
    case NothingToSteal: return std::string(kHasNoItems);
    case StoleNormal: return ItemName(g, StealItemOf(g, e, false)) + std::string(kStole);
    case StoleRare: return ItemName(g, StealItemOf(g, e, true)) + std::string(kStole);
    case StealMissed: return std::string(kStealFailed);
    default: return {};
  }
}

}  // namespace

int32_t StealItemOf(const Game& g, int32_t enemy, bool rare) {
  const int32_t v = rare ? g.db.EnemyTable.RareStealOr0(enemy) : g.db.EnemyTable.StealOr0(enemy);
  return v > 0 && v < kItemIds ? v : 0;
}

int16_t& StealTaken(Game& g, int32_t fighter, bool rare) {
  return g.battle.FighterFlags(fighter, rare ? kRareStealTakenColumn : kStealTakenColumn);
}
int16_t StealTaken(const Game& g, int32_t fighter, bool rare) {
  return g.battle.FighterFlags.Get(fighter, rare ? kRareStealTakenColumn : kStealTakenColumn);
}

void EscapeAttemptEffect(EffectContext& c, int32_t quiet) {
  Game& g = c.g;
  BattleState& b = g.battle;
  b.MessageShown = 1;
  g.frame.MessageText = quiet != 0 ? std::string() : std::string(kCannotEscape);
  // The check runs on frame 1 only. Outside a boss formation, with no party ability 503, the
  // effect sets escape progress to 10000 and ends at once; otherwise the refusal stays until frame
  // 15.
  if (c.At(1) && g.db.FormationTable.BossOr0(b.FormationId) == 0 && PartyHasAbility(g, kNoEscapeAbility) == 0) {
    b.EscapeProgress = 10000;
    b.ResolvingAction = 0;
    c.End();
    g.frame.MessageText.clear();
    if (c.id == 344) b.BattleVars.ForcedEnd() = 1;
    return;
  }
  c.EndAt(15);
}

void LeapEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor();
  const int32_t xa = g.battle.FighterRecord.X(a), ya = g.battle.FighterRecord.Y(a);
  const int32_t pose = f % 2 == 1 && f < 25 ? 0 : 5;
  if (f >= 1 && f <= 25) {
    const double dx = xa - 20, dy = ya - 110;
    // Linear path to (20, 110): at f = 25 the position is xa - dx = 20 and ya - dy = 110 exactly.
    DrawPartySprite(g, a, RoundHalfEven(xa - f * dx / 25), RoundHalfEven(ya - f * dy / 25), pose);
  } else if (f >= 26 && f <= 30) {
    DrawPartySprite(g, a, 20, 110, pose);
  }
  c.EndAt(30);
}

void PeepEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  const int32_t f = c.F();
  c.SoundAt(1, 161);
  const std::string line = PeepLine(g, c.target, c.Actor());
  const SheetCell eye = {250, 0, 23, 23};
  const int32_t x0 = c.W() / 2 + c.X() - 12, y0 = c.H() / 2 + c.Y() - 12;
  if (f < 20) {
    // e counts from 8 down to 0 over frames 1..9, and again from 9 to 0 over frames 10..19.
    // Offsetting by 2e and growing by 4e keeps the eye centred, so at f = 1 it is 55 pixels wide.
    const int32_t e = f < 10 ? 9 - f : 19 - f;  // zooming in twice
    c.Stretch(eye, x0 - 2 * e, y0 - 2 * e, 23 + 4 * e, 23 + 4 * e);
  } else if (f < 40) {
    c.Cell(eye, x0, y0);
  }
  if (f >= 26) g.frame.MessageText = line;
  c.EndAt(50);
}

void StealEffect(EffectContext& c, int32_t style) {
  Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor();
  const int32_t xt = c.X(), wt = c.W(), foot = c.Y() + c.H() - 27;
  // d is the run length at 8 pixels per frame. For a 53-wide target, Int(80 / 8) gives 10, so the
  // roll comes at frame 15 and the end at frame 35; StealAtOnce makes d = 0.
  const int32_t d = style == StealAtOnce ? 0 : static_cast<int32_t>(Int((wt + 27) / 8.0));
  if (style == StealRunning) {
    if (f <= 5) {
      DrawPartySprite(g, a, xt + wt, foot, 0);
    } else if (f < d + 5) {
      DrawPartySprite(g, a, xt + wt - 8 * (f - 5), foot, 11);
    } else {
      DrawPartySprite(g, a, xt - 27, foot, 11);
    }
  }
  if (c.At(d + 5)) StealResultSlot(g) = DecideSteal(c);
  // Before the roll the slot is 0, which StealMessage turns into an empty line.
  g.frame.MessageText = StealMessage(g, c.target, StealResultSlot(g));
  if (c.At(d + 20)) {
    c.End();
    g.frame.MessageText.clear();
    StealResultSlot(g) = 0;
  }
}

void RisingCornerSpriteEffect(EffectContext& c, int32_t ends_on_self) {
  const int32_t f = c.F();
  if (c.At(1) && c.target == c.Actor()) {
    c.Sound(196);
    if (ends_on_self != 0) {
      c.End();
      return;
    }
  }
  const SheetCell cell = {76, 250, 23, 23};
  // Over frames 33..37 the cell climbs 5 pixels per frame, from Y + 12 to Y - 8; from frame 38 it
  // rests at Y - 13 until the end at 50.
  if (f >= 33 && f <= 37) c.Cell(cell, c.X() - 12, c.Y() + 12 - 5 * (f - 33));
  c.SoundAt(33, 163);
  if (f >= 38) c.Cell(cell, c.X() - 12, c.Y() - 13);
  c.EndAt(50);
}

}  // namespace qrzt
