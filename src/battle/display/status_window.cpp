/*
 * Draws the status windows each frame. GroupActiveEnemies names the enemies left, then
 * DrawBattleStatus frames both windows, writes member and enemy rows in white, sets solid styles
 * and draws a time bar per member. Bar colours live in the back buffer's fore and fill fields. A
 * branch that sets none reuses the colours last set, and the first bar starts from the yellow set
 * before the loop. Drawing the bars also changes battle state: abilities strip haste or slow, and
 * the saved gauge is cleared.
 */
#include "battle/display/status_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/rules/queue/availability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

using platform::Rgb;
using platform::RgbColor;

// The enemy whose count is never shown: a name shared by many unlike enemies.
constexpr std::string_view kUncountedEnemyName = "？？？";

// Four rows fit the enemy window.
constexpr size_t kGroupRows = 4;

// Without a back buffer the colour and box helpers do nothing.
void SetColours(Game& g, RgbColor fore, RgbColor fill) {
  if (!g.display.BackBuffer) return;
  g.display.BackBuffer->fore_color = fore;
  g.display.BackBuffer->fill_color = fill;
}

void Box(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (g.display.BackBuffer) platform::DrawBox(*g.display.BackBuffer, x1, y1, x2, y2);
}

// Names and HP of the members on the field, and every member's gauge frame.
void DrawMemberRows(Game& g) {
  for (int m = 0; m < 4; ++m) {
    const int32_t y = 179 + 10 * m;
    if (GetFighterState(g, m) < FighterAbsent) {
      DrawTextShadowed(g, 140, y, g.battle.FighterNames[static_cast<size_t>(m)], 0);
      const std::string hp = std::to_string(g.battle.FighterRecord.Hp(m));
      // Right-aligned at 6 px a character: HP "123" starts at x 218.
      DrawTextShadowed(g, 242 - 6 * static_cast<int32_t>(hp.size() + 1), y, hp, 0);
    }
    // The gauge frame is drawn for all four slots, present or not.
    BltStretch(g.display.BackBuffer, 236, 180 + 10 * m, 40, 7, g.display.SystemSheet, 56, 239, 40, 7, 1);
  }
}

void DrawEnemyRows(Game& g, const std::vector<EnemyGroup>& groups) {
  for (size_t i = 0; i < groups.size(); ++i) {
    const EnemyGroup& row = groups[i];
    const auto k = static_cast<int32_t>(i);
    DrawTextShadowed(g, 45, 179 + 10 * k, row.name, 0);
    // A single enemy shows no count.
    if (row.count > 1 && row.name != kUncountedEnemyName) DrawTextShadowed(g, 125, 179 + 10 * k, row.count, 0);
  }
}

// The time bar of a member in the colours of its state; a member that may
// not take a command shows no bar in the colours left from before.
void DrawTimeBar(Game& g, int m) {
  BattleState& b = g.battle;
  // Floored at 1400, at 200 units a pixel the bar is 7 to 32 px long.
  int32_t gauge = std::max(b.FighterRecord.Gauge(m), 1400);
  // Abilities 510 and 210 clear haste and slow before the colour tests.
  if (HasAbility(g, m, 510)) g.statuses.FighterStatus(m, StatusHaste) = 0;
  if (HasAbility(g, m, 210)) g.statuses.FighterStatus(m, StatusSlow) = 0;
  if (g.statuses.FighterStatus(m, StatusStop) > 0) {
    SetColours(g, Rgb(226, 0, 127), Rgb(237, 107, 158));
  } else if (CanTakeCommand(g, m) == 0) {
    // A zero-width bar drawn in whatever colours are already set.
    gauge = 0;
  } else if (HasAbility(g, m, 510) || g.statuses.FighterStatus(m, StatusSlow) > 0) {
    SetColours(g, Rgb(102, 110, 176), Rgb(149, 149, 198));
  } else if (HasAbility(g, m, 210) || g.statuses.FighterStatus(m, StatusHaste) > 0) {
    SetColours(g, Rgb(223, 0, 0), Rgb(223, 41, 41));
  } else {
    b.SavedGauge[static_cast<size_t>(m)] = 0;
    // Yellow only when the real gauge is exactly 6400; the floored copy then exceeds 1400 too.
    if (gauge > 1400 && b.FighterRecord.Gauge(m) == 6400)
      SetColours(g, Rgb(120, 120, 0), Rgb(255, 255, 0));
    else
      SetColours(g, Rgb(255, 255, 255), Rgb(200, 200, 200));
  }
  Box(g, 240, 182 + 10 * m, 240 + gauge / 200, 185 + 10 * m);
  if (b.FighterFlags.ChargeMode(m) <= 0) return;
  SetColours(g, Rgb(0, 223, 0), Rgb(41, 223, 41));
  // A charge gauge of 300 gives 3300 units, about half the 6400 cap.
  const int32_t charge = std::min(g.party.ChargeGauge[static_cast<size_t>(m)] * 11, 6400);
  Box(g, 240, 184 + 10 * m, 240 + static_cast<int32_t>(Int(charge / 200.0)), 186 + 10 * m);
}

}  // namespace

std::vector<EnemyGroup> GroupActiveEnemies(const Game& g) {
  std::vector<EnemyGroup> groups;
  for (int e = 4; e < 12; ++e) {
    // Enemies with a name already grouped are still counted once four rows exist; only new names
    // are dropped.
    if (GetFighterState(g, e) != FighterActive) continue;
    const std::string& name = g.db.EnemyTexts.NameOr0(g.battle.FighterRecord.DataId(e));
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const EnemyGroup& k) { return k.name == name; });
    if (found != groups.end())
      ++found->count;
    else if (groups.size() < kGroupRows)
      groups.push_back({name, 1});
  }
  return groups;
}

void DrawBattleStatus(Game& g) {
  const std::vector<EnemyGroup> groups = GroupActiveEnemies(g);
  DrawWindow(g, 40, 172, 134, 227);
  DrawWindow(g, 135, 172, 279, 227);
  // Keeps the current fill colour, or 0 when there is no back buffer.
  SetColours(g, Rgb(255, 255, 255), g.display.BackBuffer ? g.display.BackBuffer->fill_color : 0);
  if (g.display.BackBuffer) {
    DrawMemberRows(g);
    DrawEnemyRows(g, groups);
    platform::Surface& s = *g.display.BackBuffer;
    s.draw_style = platform::DrawSolid;
    s.fill_style = platform::FillSolid;
  }
  SetColours(g, Rgb(120, 120, 0), Rgb(255, 255, 0));
  for (int m = 0; m < 4; ++m) DrawTimeBar(g, m);
  // Leaves the foreground white after the coloured bars.
  if (g.display.BackBuffer) g.display.BackBuffer->fore_color = Rgb(255, 255, 255);
}

}  // namespace qrzt
