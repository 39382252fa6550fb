/*
 * Fills the shared menu list buffer for one list kind and sets the bound the screens scroll by.
 * BuildMenuList clears the buffer first. It then adds entries in scan order, sorts them in by
 * value through InsertByValue or PlaceAfterKey, or hands off to helpers for equipment, the
 * fixed-position spell and technique pages, the magic and ability categories and the monster book.
 * These helpers write straight into g.lists.MenuList and rely on that clear. The monster book also
 * rewrites the monster records as it scans, folding each variant's records into its base enemy.
 */
#include "ui/menu_list.h"

#include <algorithm>
#include <cstddef>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/job_rules.h"

namespace qrzt {

namespace {

using List = std::array<int16_t, kMenuListSize>;

// Item lists scan ids 0..kItems-1 and the monster book scans enemy ids 0..kEnemies-1.
constexpr int kItems = 3000;
constexpr int kEnemies = 2000;
// The cap for a monster record when a variant's counts are added into its base.
constexpr int16_t kMaxRecord = INT16_MAX;

// Any member counts; only a result of exactly 1 from IsJobUnlocked means yes.
bool AnyMemberHasJob(const Game& g, int32_t job) { return IsJobUnlocked(g, kWholeParty, job) == 1; }

// Inserts id before the first listed entry whose value is not above its
// own, or at the end: decreasing value, equal values with the later
// (higher) id first.
int InsertByValue(List& list, int n, int16_t id, int32_t value, const Game& g, bool attack) {
  // When the list is full, the id is dropped and the count is returned unchanged.
  if (n >= kMenuListSize) return n;
  const ItemData& items = g.db.ItemTable;
  int at = n;
  for (int p = 0; p < n; ++p) {
    // Only ids are stored, so each entry's value is read again from the item table. Example:
    // entries valued 30 and 20 and a new id valued 20 put the new id at position 1, before the old
    // 20.
    const int32_t v = attack ? items.AttackOr0(list[static_cast<size_t>(p)]) : items.DefenceOr0(list[static_cast<size_t>(p)]);
    if (v <= value) {
      at = p;
      break;
    }
  }
  // Shifts entries at..n-1 one place right. Because n < kMenuListSize was checked, n + 1 stays
  // inside the buffer.
  std::copy_backward(list.begin() + at, list.begin() + n, list.begin() + n + 1);
  list[static_cast<size_t>(at)] = id;
  return n + 1;
}

// The owned items of an item kind (or of kinds 2 and 3) the member may
// equip, by decreasing attack or defence.
void EquipmentList(Game& g, int32_t member, int32_t kind, bool hands) {
  List& list = g.lists.MenuList;
  const ItemData& items = g.db.ItemTable;
  const InventoryTable& inv = g.inventory.Inventory;
  int n = 0;
  for (int item = 0; item < kItems; ++item) {
    const int32_t k = items.Kind(item);
    // With hands set, weapons and shields share one list ranked by attack. Otherwise a single kind
    // is listed, ranked by defence.
    const bool wanted = hands ? (k == kItemKindWeapon || k == kItemKindShield) : k == kind;
    // Only owned items qualify, and CanEquip must return exactly 1 for this member.
    if (!wanted || inv.Count(item) <= 0 || CanEquip(g, member, item) != 1) continue;
    n = InsertByValue(list, n, static_cast<int16_t>(item), hands ? items.Attack(item) : items.Defence(item), g, hands);
  }
}

// A list with a fixed position per candidate: the count ends as the last
// position whose candidate qualifies and has a name, divided by the number
// of columns. With no such candidate it is 0.
template <typename Qualifies>
void FixedList(Game& g, int candidates, int columns, int32_t first_action, Qualifies qualifies) {
  List& list = g.lists.MenuList;
  int32_t last = 0;
  for (int i = 0; i < candidates; ++i) {
    if (!qualifies(i)) continue;
    const int32_t action = first_action + i;
    // Each candidate keeps its own slot i, so the candidates that fail leave 0 gaps between listed
    // ones.
    list[static_cast<size_t>(i)] = static_cast<int16_t>(action);
    // Only a named action moves the end. A qualifying action with an empty name still fills its
    // slot but does not extend the count.
    if (!g.db.ActionTexts.NameOr0(action).empty()) last = i;
  }
  // last is a position, not a count, and it is passed through IDiv by the column count.
  g.lists.MenuListCount = static_cast<int16_t>(IDiv(last, columns));
}

// Spell s (0..117) learned by the party.
bool SpellLearned(const Game& g, int s) { return g.party.LearnedSpells[static_cast<size_t>(s)] == 1; }
bool TechniqueLearned(const Game& g, int t) { return g.party.LearnedTechniques[static_cast<size_t>(t)] == 1; }

// Callers pass values such as n - 1, which is -1 for an empty list before it is narrowed to 16
// bits.
void SetCount(Game& g, int32_t v) { g.lists.MenuListCount = Wrap16(v); }

// Kind 11: the categories of the field magic menu.
int MagicCategories(Game& g, int32_t member, List& list) {
  int n = 0;
  // There is no bound check here; at most sixteen entries are added, far below the buffer size.
  const auto add = [&](int16_t e) { list[static_cast<size_t>(n++)] = e; };
  const auto own_any = [&g](int first, int last) {
    for (int item = first; item <= last; ++item)
      if (g.inventory.Inventory.Count(item) > 0) return true;
    return false;
  };
  bool recipe_known = false;
  // A recipe is known when its column 0 in the recipe book is positive. Once one is found, ||
  // skips the remaining tests.
  for (int r = 0; r < 100; ++r) recipe_known = recipe_known || g.party.RecipeBook(r, 0) > 0;
  // Entries 1, 2, 3 and 5 are always listed. The others depend on jobs held by any member or by
  // this member, or on owned items, and the order of the calls is the order shown.
  add(1);
  add(2);
  add(3);
  if (AnyMemberHasJob(g, 18)) add(4);
  add(5);
  if (AnyMemberHasJob(g, 19) || AnyMemberHasJob(g, 4)) add(6);
  if (AnyMemberHasJob(g, 20) || AnyMemberHasJob(g, 4)) add(7);
  if (AnyMemberHasJob(g, 22)) add(8);
  if (AnyMemberHasJob(g, 25)) add(12);
  // Entries 22 and 21 depend on this member's own jobs 3 and 2, and 22 is added first.
  if (IsJobUnlocked(g, member, 3) == 1) add(22);
  if (IsJobUnlocked(g, member, 2) == 1) add(21);
  if (AnyMemberHasJob(g, 30)) add(9);
  if (AnyMemberHasJob(g, 26)) add(13);
  // The cook's job opens the ingredient and recipe pages when any member has it.
  if (own_any(1500, 1599) || AnyMemberHasJob(g, 28)) add(14);
  if (recipe_known || AnyMemberHasJob(g, 28)) add(15);
  if (own_any(1600, 1699)) add(16);
  return n;
}

// Kind 12: the categories of the battle's and the ability menu's lists.
int AbilityCategories(Game& g, List& list) {
  int n = 0;
  // Entries 1, 2, 3 and 5 are always listed. At most fifteen entries are added, so there is no
  // bound check.
  const auto add = [&](int16_t e) { list[static_cast<size_t>(n++)] = e; };
  add(1);
  add(2);
  add(3);
  if (AnyMemberHasJob(g, 18)) add(4);
  add(5);
  static constexpr int16_t kEntries[] = {13, 11, 12, 14, 15, 16, 17, 18, 19, 20};
  static constexpr int16_t kJobs[] = {26, 24, 25, 27, 28, 29, 30, 31, 32, 33};
  // kEntries and kJobs are parallel: entry kEntries[k] appears when any member has job kJobs[k],
  // for example entry 11 for job 24.
  for (size_t k = 0; k < std::size(kEntries); ++k)
    if (AnyMemberHasJob(g, kJobs[k])) add(kEntries[k]);
  return n;
}

// Kind 99: the monster book.
void MonsterBook(Game& g) {
  List& list = g.lists.MenuList;
  auto& records = g.play.MonsterRecords;
  const EnemyData& enemies = g.db.EnemyTable;
  int n = 0;
  // The count starts at 0 and grows only as entries are actually placed.
  g.lists.MenuListCount = 0;
  for (int m = 0; m < kEnemies; ++m) {
    const bool named = !g.db.EnemyTexts.Name(m).empty();
    // Debug mode marks every named enemy with records 0, 1 and 3 set and record 2 cleared.
    if (g.settings.DebugMode == 1 && named) {
      records(m, 0) = 1;
      records(m, 1) = 1;
      records(m, 3) = 1;
      records(m, 2) = 0;
    }
    // For a recorded enemy with a positive ScanMarksDefeat value, records 1 to 3 are all set.
    if (enemies.ScanMarksDefeat(m) > 0 && records(m, 0) > 0) {
      for (int c = 1; c <= 3; ++c) records(m, c) = 1;
    }
    // A BestiaryGroup above 1 replaces the table's base; a group of exactly 1 keeps the enemy off
    // the plain list below.
    int32_t base = BestiaryVariantBase(m);
    if (enemies.BestiaryGroup(m) > 1) base = enemies.BestiaryGroup(m);
    // A base outside the table folds nothing.
    if (base > 0 && base < kEnemies) {
      for (int c = 0; c <= 10; ++c) {
        // Records 0..10 of the variant are added into the base, capped at INT16_MAX, and then
        // zeroed. A folded variant therefore reads as unseen just below and is not listed itself.
        records(base, c) = static_cast<int16_t>(std::min<int32_t>(records(base, c) + records(m, c), kMaxRecord));
        records(m, c) = 0;
      }
    }
    const bool seen = records(m, 0) > 0 || records(m, 1) > 0;
    // Enemies with a positive BestiaryOrder are sorted in by that order and skip the plain append
    // below.
    if (seen && enemies.BestiaryOrder(m) > 0) {
      const int before = n;
      n = PlaceAfterKey(list, n, static_cast<int16_t>(m), enemies.BestiaryOrder(m));
      // The count changes only when PlaceAfterKey actually inserted, that is, when the list was
      // not full.
      if (n != before) g.lists.MenuListCount = static_cast<int16_t>(n);
      continue;
    }
    // Group 1, a base of -1 and unseen enemies are left out.
    if (enemies.BestiaryGroup(m) == 1 || base < 0 || !seen) continue;
    if (n >= kMenuListSize) continue;
    // The id is written even for a nameless enemy, but n advances only when the enemy is named, so
    // the next listed enemy writes over that slot.
    list[static_cast<size_t>(n)] = static_cast<int16_t>(m);
    if (named) {
      ++n;
      g.lists.MenuListCount = static_cast<int16_t>(n);
    }
  }
}

}  // namespace

int PlaceAfterKey(List& list, int n, int16_t id, int32_t key) {
  if (n >= kMenuListSize) return n;
  int at = n;
  if (key > 0) {
    // When no entry is at or below the key, the id goes to the front.
    at = 0;
    // Scanning from the end keeps equal keys in arrival order. Example: entries 5, 9 and 12 with
    // key 9 put the id at position 2, right after the 9.
    for (int p = n - 1; p >= 0; --p) {
      if (list[static_cast<size_t>(p)] <= key) {
        at = p + 1;
        break;
      }
    }
  }
  std::copy_backward(list.begin() + at, list.begin() + n, list.begin() + n + 1);
  list[static_cast<size_t>(at)] = id;
  return n + 1;
}

// Looks the enemy up in offset tables: ids in kOneBelow fold into the id one lower, kTwoBelow two
// lower and kThreeBelow three lower.
int32_t BestiaryVariantBase(int32_t m) {
  static constexpr int16_t kOneBelow[] = {
      17,  46,  59,  131, 152, 195, 207, 211, 218, 232, 242, 244, 256, 259, 261, 265, 269, 282, 288, 290,
      294, 298, 301, 303, 305, 307, 310, 312, 314, 316, 322, 325, 327, 344, 347, 356, 358, 361, 366, 369,
      373, 375, 380, 382, 392, 394, 405, 420, 452, 457, 462, 464, 466, 471, 473, 479, 481, 486, 489, 492,
      495, 502, 504, 508, 510, 514, 516, 520, 523, 557, 559, 562, 567, 574, 576, 579, 585, 587, 591, 593,
      595, 597, 599, 602, 607, 613, 621, 642, 645, 650, 655, 658, 666, 668, 671, 673, 677, 681, 684, 691,
      695, 701, 706, 708, 713, 715, 717, 723, 726, 728, 730, 732, 736, 742, 745, 747, 753, 755, 757, 759,
      761, 763, 766, 770, 802};
  static constexpr int16_t kTwoBelow[] = {60,  132, 212, 345, 421, 458, 487, 490, 493,
                                          496, 511, 600, 674, 678, 709, 737, 803};
  static constexpr int16_t kThreeBelow[] = {133, 213, 459, 679};
  static constexpr int16_t kNeverAlone[] = {196, 197, 603, 604};
  const auto in = [m](const auto& ids) { return std::find(std::begin(ids), std::end(ids), m) != std::end(ids); };
  if (in(kOneBelow)) return m - 1;
  if (in(kTwoBelow)) return m - 2;
  if (in(kThreeBelow)) return m - 3;
  // -1 keeps these enemies off the plain list.
  if (in(kNeverAlone)) return -1;
  // A few variants fold into a base that is not just below them. Ids matched by no table and no
  // case return 0.
  switch (m) {
    case 121: return 113;
    case 122: return 116;
    case 134: return 130;
    case 718: case 719: return 729;
    default: return 0;
  }
}

void BuildMenuList(Game& g, int32_t member, int32_t kind) {
  List& list = g.lists.MenuList;
  // Every build starts from a zero-filled buffer. The kinds that write by position, or that leave
  // unused slots, rely on this.
  list.fill(0);
  const ItemData& items = g.db.ItemTable;
  const InventoryTable& inv = g.inventory.Inventory;
  const PartyState& party = g.party;
  int n = 0;
  // add drops any entry past the buffer end rather than writing out of range.
  const auto add = [&](int32_t e) {
    if (n < kMenuListSize) list[static_cast<size_t>(n++)] = static_cast<int16_t>(e);
  };

  switch (kind) {
    case 1:
      for (int j = 1; j <= 50; ++j)
        if (party.JobLevels.Get(member, j) > 0) add(j);
      // The count is n - 16; for example, 20 jobs with a level above 0 give 4.
      SetCount(g, n - 16);
      return;
    case 2: case 3: case 4: case 5: case 6:
      // Every slot list starts with entry 0. Kind 2 also adds 1 and 2 when the member's party
      // records 15 and 18 are 0, then each learned ability whose slot type is kind - 2.
      add(0);
      if (kind == 2) {
        if (party.PartyRecord.Get(member, 15) == 0) add(1);
        if (party.PartyRecord.Get(member, 18) == 0) add(2);
      }
      for (int a = 1; a <= 999; ++a)
        if (g.db.AbilityTable.SlotType(a) == kind - 2 && party.LearnedAbilities.Get(member, a) > 0) add(a);
      // The count is the last position, n - 1.
      SetCount(g, n - 1);
      return;
    case 7:
      // The equipment kinds leave MenuListCount as it was.
      EquipmentList(g, member, 0, true);
      return;
    case 8: case 9: case 10:
      // Kinds 8, 9 and 10 list item kinds 4, 5 and 6.
      EquipmentList(g, member, kind - 4, false);
      return;
    case 11:
      n = MagicCategories(g, member, list);
      SetCount(g, n - 1);
      return;
    case 12:
      n = AbilityCategories(g, list);
      SetCount(g, n - 1);
      return;
    case 13: case 14: case 15: {
      // Kinds 13, 14 and 15 take spells 0-17, 18-35 and 36-53, with action id = spell + 101; kind
      // 14, for example, lists actions 119..136.
      const int first = 18 * (kind - 13);
      FixedList(g, 18, 3, first + 101, [&](int i) { return SpellLearned(g, first + i); });
      return;
    }
    case 16:
      // Nine slots for spells 90..98.
      FixedList(g, 9, 3, 90 + 101, [&](int i) { return SpellLearned(g, 90 + i); });
      return;
    case 17:
      FixedList(g, 18, 3, 54 + 101, [&](int i) { return SpellLearned(g, 54 + i); });
      return;
    case 18:
      FixedList(g, 18, 3, 72 + 101, [&](int i) { return SpellLearned(g, 72 + i); });
      return;
    case 19:
      FixedList(g, 18, 3, 99 + 101, [&](int i) { return SpellLearned(g, 99 + i); });
      return;
    case 20:
      // 48 enemy skills, with action ids starting at 251.
      FixedList(g, 48, 3, 251, [&](int i) { return party.LearnedEnemySkills[static_cast<size_t>(i)] == 1; });
      return;
    case 21:
      // Techniques 0..19 in two columns, with action ids starting at 1301.
      FixedList(g, 20, 2, 1301, [&](int i) { return TechniqueLearned(g, i); });
      return;
    case 24:
      // Techniques 40..51, with action ids starting at 921.
      FixedList(g, 12, 3, 921, [&](int i) { return TechniqueLearned(g, 40 + i); });
      return;
    case 33:
      // Techniques 21..28, with action ids starting at 1720.
      FixedList(g, 8, 2, 1720, [&](int i) { return TechniqueLearned(g, 21 + i); });
      return;
    case 34:
      // Techniques 30..35, with action ids starting at 901.
      FixedList(g, 6, 2, 901, [&](int i) { return TechniqueLearned(g, 30 + i); });
      return;
    case 25:
      for (int f = 2; f <= 20; ++f) {
        int32_t& hunted = g.play.FamilyHuntCounts[static_cast<size_t>(f)];
        // The hunt count is clamped to 0..99999 in place, so building the list also rewrites the
        // stored value.
        hunted = Clamp(hunted, 0, 99999);
        // Families 2..9 are always listed; 10..20 are listed only once hunted.
        if (f < 10 || hunted > 0) add(f);
      }
      // The count here is n itself, not n - 1.
      SetCount(g, n);
      return;
    case 26: case 28: {
      const int first = kind == 26 ? 1500 : 1600;
      for (int item = first; item < first + 100; ++item)
        if (inv.Count(item) > 0) add(item);
      // n - 1 is passed through IDiv by 2, giving a bound for pages with two entries per row.
      SetCount(g, IDiv(n - 1, 2));
      return;
    }
    case 27: case 31:
      for (int r = 0; r < 100; ++r)
        if (party.RecipeBook(r, 0) > 0) add(r);
      // Kind 27 uses the halved bound and kind 31 the plain last position.
      SetCount(g, kind == 27 ? IDiv(n - 1, 2) : n - 1);
      return;
    case 29:
      for (int k = 0; k < 100; ++k)
        if (party.KeyItems[static_cast<size_t>(k)] > 0) add(k);
      SetCount(g, IDiv(n - 1, 2));
      return;
    case 30:
      // Track 248 is cleared before the scan, so the sound test never lists it.
      g.play.MusicHeard[248] = 0;
      for (int t = 0; t <= 300; ++t)
        if (g.play.MusicHeard[static_cast<size_t>(t)] > 0) add(t);
      SetCount(g, n - 1);
      return;
    case 32:
      for (int item = 0; item < kItems; ++item) {
        if (items.Kind(item) != kItemKindWeapon || g.play.ItemGotCount[static_cast<size_t>(item)] <= 0) continue;
        n = InsertByValue(list, n, static_cast<int16_t>(item), items.Attack(item), g, true);
      }
      // Weapons ever obtained, ranked by attack; the bound never drops below 3.
      SetCount(g, std::max(IDiv(n - 1, 2), 3));
      return;
    case 35:
      for (int item = 1; item < kItems; ++item) {
        // Item kind 7 and item type 112 are kept out of the library.
        if (g.play.ItemGotCount[static_cast<size_t>(item)] <= 0 || items.Kind(item) == 7 || items.Type(item) == 112)
          continue;
        n = PlaceAfterKey(list, n, static_cast<int16_t>(item), items.SortKey(item));
      }
      // ItemsSeenCount keeps the real entry count, while the bound is at least 10.
      g.lists.ItemsSeenCount = static_cast<int16_t>(n);
      SetCount(g, std::max(IDiv(n - 1, 2), 10));
      return;
    case 36:
      for (int j = 1; j <= 50; ++j)
        if (AnyMemberHasJob(g, j)) add(j);
      SetCount(g, n - 1);
      return;
    case 37: {
      add(0);
      add(1);
      add(2);
      for (int r = 3; r <= 8; ++r)
        if (g.play.ColosseumWins[static_cast<size_t>(r - 1)] > 0 || g.settings.DebugMode == 1) add(r);
      int32_t count = n - 1;
      // Outside debug mode the bound is capped at 5, or at 6 once GameCleared is positive.
      if (g.settings.DebugMode != 1) count = std::min(count, g.GameVars[GameCleared] > 0 ? 6 : 5);
      SetCount(g, count);
      return;
    }
    case 38: {
      static constexpr int16_t kSamples[] = {101, 130, 150, 155, 160, 170, 190, 205, 220,
                                             240, 255, 275, 295, 310, 325, 339, 701, 420};
      for (int16_t item : kSamples)
        if (CanEquip(g, member, item) == 1) add(item);
      SetCount(g, n - 1);
      return;
    }
    case 39: {
      int i = 0;
      // Copies the found-item log up to and including its first 0. The count is the number of
      // entries before that 0, or 100 when the log has none.
      for (; i < 100; ++i) {
        const int32_t item = g.play.FoundItemLog(i, 0);
        list[static_cast<size_t>(i)] = Wrap16(item);
        if (item == 0) break;
      }
      SetCount(g, i);
      return;
    }
    case 99:
      MonsterBook(g);
      return;
    default:
      return;
  }
}

}  // namespace qrzt
