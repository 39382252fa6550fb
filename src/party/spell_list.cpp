#include "party/spell_list.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "party/menu_list.h"

namespace qrzt {

namespace {

// The seven spell families: the first spell index (spell s is action
// 101 + s), the number of levels (three spells each) and the command of
// level 1 (level L is command first_command + L - 1).
struct SpellFamily {
  int first_spell;
  int levels;
  int first_command;
};
constexpr std::array<SpellFamily, 8> kFamilies{{
    {0, 0, 0},  // families count from 1
    {0, 6, 11},
    {18, 6, 17},
    {36, 6, 23},
    {54, 6, 29},
    {72, 6, 35},
    {90, 3, 41},
    {99, 6, 85},
}};

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

class SpellListWriter {
 public:
  SpellListWriter(Game& g, int32_t member) : g_(g), member_(member), list_(g.lists.MenuList) { list_.fill(0); }

  bool Has(int32_t ability) const { return HasAbility(g_, member_, ability) == 1; }
  // The family's all-levels ability is held (families 1..3 only).
  bool Widened(int family) const { return family <= 3 && Has(kAbilityAllLevelsFirst + family - 1); }

  // The family's slots up to level L at the running position.
  void Family(int family, int levels) {
    const SpellFamily& f = kFamilies[static_cast<size_t>(family)];
    for (int j = 0; j < 3 * levels; ++j) Slot(f.first_spell + j, g_.party.LearnedSpells, f.first_spell + j + 101);
  }
  void AllOf(int family) { Family(family, kFamilies[static_cast<size_t>(family)].levels); }
  // One slot: the action when its flag is learned; the position moves on either way.
  template <typename Flags>
  void Slot(int index, const Flags& flags, int32_t action) {
    if (flags[static_cast<size_t>(index)] == 1) list_[static_cast<size_t>(p_)] = static_cast<int16_t>(action);
    ++p_;
  }
  // Entries at their own index; the count is the highest learned index over
  // the columns, at least 3.
  template <typename Flags>
  int32_t Indexed(int entries, const Flags& flags, int first_flag, int32_t first_action, int columns) {
    int32_t highest = 0;
    for (int i = 0; i < entries; ++i) {
      if (flags[static_cast<size_t>(first_flag + i)] != 1) continue;
      list_[static_cast<size_t>(i)] = static_cast<int16_t>(first_action + i);
      highest = i;
    }
    return std::max<int32_t>(IDiv(highest, columns), 3);
  }
  void Set(int32_t index, int32_t action) { list_[static_cast<size_t>(index)] = static_cast<int16_t>(action); }

 private:
  Game& g_;
  int32_t member_;
  std::array<int16_t, kMenuListSize>& list_;
  int p_ = 0;
};

// A family's level list (kinds 11..43, 85..90): levels up to the command's,
// all of them with the family's all-levels ability. Returns the count.
int32_t LevelList(SpellListWriter& w, int family, int32_t kind) {
  const SpellFamily& f = kFamilies[static_cast<size_t>(family)];
  if (w.Widened(family)) {
    w.AllOf(family);
    return 5;
  }
  w.Family(family, kind - f.first_command + 1);
  return kind - f.first_command;
}

// Kind 50: every spell at its own index, shown where the member holds a
// command or ability that opens its family's level.
int32_t CombinedList(Game& g, SpellListWriter& w) {
  std::array<int, 8> open{};  // highest open level per family
  for (int family = 1; family <= 7; ++family) {
    const SpellFamily& f = kFamilies[static_cast<size_t>(family)];
    for (int level = 1; level <= f.levels; ++level)
      if (w.Has(f.first_command + level - 1))
        open[static_cast<size_t>(family)] = std::max(open[static_cast<size_t>(family)], level);
  }
  for (int32_t c = 44; c <= 49; ++c) {
    if (!w.Has(c)) continue;
    open[1] = std::max(open[1], c - 43);
    open[2] = std::max(open[2], c - 43);
  }
  if (w.Has(50)) {
    open[1] = std::max(open[1], 3);
    open[2] = std::max(open[2], 3);
  }
  for (int family = 1; family <= 3; ++family)
    if (w.Widened(family)) open[static_cast<size_t>(family)] = 6;
  if (w.Has(8)) open[4] = 6;
  if (w.Has(10)) open.fill(6);
  for (int d = 0; d <= 116; ++d) {
    int family = 7;
    while (kFamilies[static_cast<size_t>(family)].first_spell > d) --family;
    const int level = IDiv(d - kFamilies[static_cast<size_t>(family)].first_spell, 3) + 1;
    if (level <= open[static_cast<size_t>(family)] && g.party.LearnedSpells[static_cast<size_t>(d)] == 1)
      w.Set(d, d + 101);
  }
  return 38;
}

// Whether the kind lists the extra family of the all-levels ability held.
bool TakesExtraFamily(int family, int32_t kind) {
  const bool common = kind == 7 || kind == 8 || InRange(kind, 85, 90);
  switch (family) {
    case 1: return common || InRange(kind, 17, 43);
    case 2: return common || InRange(kind, 11, 16) || InRange(kind, 23, 43);
    case 3: return common || InRange(kind, 11, 22) || InRange(kind, 29, 49);
    default: return false;
  }
}

}  // namespace

void BuildSpellList(Game& g, int32_t member, int32_t kind) {
  SpellListWriter w(g, member);
  const PartyState& party = g.party;
  int32_t count = g.lists.MenuListCount;
  bool listed = true;
  if (InRange(kind, 11, 16)) {
    count = LevelList(w, 1, kind);
  } else if (InRange(kind, 17, 22)) {
    count = LevelList(w, 2, kind);
  } else if (InRange(kind, 23, 28)) {
    count = LevelList(w, 3, kind);
  } else if (InRange(kind, 29, 34)) {
    count = LevelList(w, 4, kind);
  } else if (InRange(kind, 35, 40)) {
    count = LevelList(w, 5, kind);
  } else if (InRange(kind, 41, 43)) {
    count = LevelList(w, 6, kind);
  } else if (InRange(kind, 85, 90)) {
    count = LevelList(w, 7, kind);
  } else if (InRange(kind, 44, 49)) {
    const int level = kind - 43;
    int32_t rows = 0;
    for (int family = 1; family <= 2; ++family) {
      const bool widened = w.Widened(family);
      w.Family(family, widened ? 6 : level);
      rows += widened ? 6 : level;
    }
    count = rows - 1;
  } else if (kind == 10) {
    for (int family : {1, 2, 3, 4, 6, 5, 7}) w.AllOf(family);
    count = 38;
  } else if (kind == 7) {
    w.AllOf(5);
    w.AllOf(7);
    count = 11;
  } else if (kind == 8) {
    w.AllOf(4);
    for (int t = 30; t <= 35; ++t) w.Slot(t, party.LearnedTechniques, t + 871);
    count = 7;
  } else if (kind == 6) {
    for (int t = 21; t <= 28; ++t) w.Slot(t, party.LearnedTechniques, t + 1699);
    count = 3;
  } else if (kind == 50) {
    count = CombinedList(g, w);
  } else if (kind == 51) {
    count = w.Indexed(48, party.LearnedEnemySkills, 0, 251, 2);
  } else if (kind == 52) {
    count = w.Indexed(20, party.LearnedTechniques, 0, 1301, 2);
  } else if (kind == 53) {
    count = w.Indexed(12, party.LearnedTechniques, 40, 921, 3);
  } else {
    listed = false;
  }

  // At most one more family: that of the first all-levels ability held.
  for (int family = 1; family <= 3; ++family) {
    if (!w.Has(kAbilityAllLevelsFirst + family - 1)) continue;
    if (TakesExtraFamily(family, kind)) {
      w.AllOf(family);
      count += 6;
      listed = true;
    }
    break;
  }
  if (listed) g.lists.MenuListCount = Wrap16(count);
}

}  // namespace qrzt
