/*
 * Fills the shared menu list buffer for one list kind. BuildMenuList clears the buffer, looks the
 * kind up in a table of builder functions made at compile time, and calls the one it finds. The
 * builders write item, job, action, recipe or enemy ids into the buffer in one of three ways:
 * packed from position 0 through PackedList, sorted through InsertByValue or PlaceAfterKey, or at
 * fixed positions for the spell and technique pages. Most builders then set MenuListCount as a
 * last position, an entry count or a last row. Some also write back to the play state: the hunt
 * counts, the sound test's heard flags and the monster records.
 */
#include "party/menu_list.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/job_rules.h"

namespace qrzt {

namespace {

using List = std::array<int16_t, kMenuListSize>;

// The scans cover item ids 0..2999 and enemy ids 0..1999; kItems equals kMenuListSize, so even a
// list of every item fits the buffer.
constexpr int kItems = 3000;
constexpr int kEnemies = 2000;
// Ceiling for a folded monster record, the largest value an int16_t record can hold.
constexpr int16_t kMaxRecord = INT16_MAX;

bool AnyMemberHasJob(const Game& g, int32_t job) { return IsJobUnlocked(g, kWholeParty, job) == 1; }

// Inserts id before the first listed entry whose value is not above its
// own, or at the end: decreasing value, equal values with the later
// (higher) id first.
int InsertByValue(List& list, int n, int16_t id, int32_t value, const Game& g, bool attack) {
  // A full list keeps its n entries and drops id; below that bound, copy_backward's target n + 1
  // stays inside the array.
  if (n >= kMenuListSize) return n;
  const ItemData& items = g.db.ItemTable;
  int at = n;
  // Example: attacks 50, 30, 30 are listed and value 30 is inserted. Position 0 has 50, which is
  // above 30; position 1 has 30 <= 30, so the id lands at position 1, before both 30s.
  for (int p = 0; p < n; ++p) {
    const int32_t v =
        attack ? items.AttackOr0(list[static_cast<size_t>(p)]) : items.DefenceOr0(list[static_cast<size_t>(p)]);
    if (v <= value) {
      at = p;
      break;
    }
  }
  std::copy_backward(list.begin() + at, list.begin() + n, list.begin() + n + 1);
  list[static_cast<size_t>(at)] = id;
  return n + 1;
}

// The owned items of an item kind (or of kinds 2 and 3) the member may
// equip, by decreasing attack or defence.
void EquipmentList(Game& g, int32_t member, int32_t kind, bool hands) {
  // Writes into the buffer but leaves MenuListCount as it was. Hands mode takes weapons and
  // shields and sorts by attack; the other mode sorts by defence.
  List& list = g.lists.MenuList;
  const ItemData& items = g.db.ItemTable;
  const InventoryTable& inv = g.inventory.Inventory;
  int n = 0;
  for (int item = 0; item < kItems; ++item) {
    const int32_t k = items.Kind(item);
    const bool wanted = hands ? (k == kItemKindWeapon || k == kItemKindShield) : k == kind;
    // An item needs a positive owned count and CanEquip returning exactly 1 for this member.
    if (!wanted || inv.Count(item) <= 0 || CanEquip(g, member, item) != 1) continue;
    n = InsertByValue(list, n, static_cast<int16_t>(item), hands ? items.Attack(item) : items.Defence(item), g,
                      hands);
  }
}

void SetCount(Game& g, int32_t v) { g.lists.MenuListCount = Wrap16(v); }

// The packed layout: entries written from position 0 on, in order.
class PackedList {
 public:
  // Binds to the buffer without clearing it; BuildMenuList has already zeroed it, so positions
  // from Count() on stay 0.
  explicit PackedList(Game& g) : list_(g.lists.MenuList) {}
  void Add(int32_t e) {
    // Entries past kMenuListSize are dropped and not counted, so Count() never exceeds the buffer
    // size.
    if (n_ < kMenuListSize) list_[static_cast<size_t>(n_++)] = static_cast<int16_t>(e);
  }
  int Count() const { return n_; }

 private:
  List& list_;
  int n_ = 0;
};

// The spell, enemy-skill and technique pages: a fixed list of `count`
// candidates from `first` of the party's learned table, candidate i at
// position i as action first_action + i, drawn in `columns` columns.
enum class Learned { Spell, EnemySkill, Technique };
struct FixedPage {
  int32_t kind;
  Learned table;
  int first, count;
  int32_t first_action;
  int columns;
};
// Each row names the list kind it serves; MakeBuilderTable registers FixedPageList for every kind
// here. Example: white magic reads LearnedSpells 0..17 and lists candidate 5 as action 106 at
// position 5.
constexpr FixedPage kFixedPages[] = {
    {ListWhiteMagic, Learned::Spell, 0, 18, 101, 3},
    {ListBlackMagic, Learned::Spell, 18, 18, 119, 3},
    {ListTimeMagic, Learned::Spell, 36, 18, 137, 3},
    {ListHolyMagic, Learned::Spell, 90, 9, 191, 3},
    {ListSummons, Learned::Spell, 54, 18, 155, 3},
    {ListMagicSwords, Learned::Spell, 72, 18, 173, 3},
    {ListGateMagic, Learned::Spell, 99, 18, 200, 3},
    {ListBlueMagic, Learned::EnemySkill, 0, 48, 251, 3},
    {ListSongs, Learned::Technique, 0, 20, 1301, 2},
    {ListFieldTechniques, Learned::Technique, 40, 12, 921, 3},
    {ListSwordTechniques, Learned::Technique, 21, 8, 1720, 2},
    {ListPhantoms, Learned::Technique, 30, 6, 901, 2},
};

bool IsLearned(const Game& g, Learned table, int i) {
  const PartyState& party = g.party;
  switch (table) {
    case Learned::Spell: return party.LearnedSpells[static_cast<size_t>(i)] == 1;
    case Learned::EnemySkill: return party.LearnedEnemySkills[static_cast<size_t>(i)] == 1;
    case Learned::Technique: return party.LearnedTechniques[static_cast<size_t>(i)] == 1;
  }
  return false;
}

// The count ends as the last position whose candidate is learned and whose
// action has a name, divided by the number of columns; with no such
// candidate it is 0. A learned candidate without a name is still listed.
void FixedPageList(Game& g, int32_t, int32_t kind) {
  for (const FixedPage& p : kFixedPages) {
    if (p.kind != kind) continue;
    int32_t last = 0;
    // Unlearned candidates leave their position at 0, so gaps stay in place. Example: with three
    // columns and candidates 0, 4 and 7 learned and named, last is 7 and the count is 7 / 3, which
    // is 2, the last row.
    for (int i = 0; i < p.count; ++i) {
      if (!IsLearned(g, p.table, p.first + i)) continue;
      const int32_t action = p.first_action + i;
      g.lists.MenuList[static_cast<size_t>(i)] = static_cast<int16_t>(action);
      if (!g.db.ActionTexts.NameOr0(action).empty()) last = i;
    }
    SetCount(g, IDiv(last, p.columns));
    return;
  }
}

void MemberJobs(Game& g, int32_t member, int32_t) {
  PackedList l(g);
  // Job ids 1..50 with a positive level for this member, packed in id order.
  for (int j = 1; j <= 50; ++j)
    if (g.party.JobLevels.Get(member, j) > 0) l.Add(j);
  SetCount(g, l.Count() - 16);
}

void PartyJobs(Game& g, int32_t, int32_t) {
  PackedList l(g);
  for (int j = 1; j <= 50; ++j)
    if (AnyMemberHasJob(g, j)) l.Add(j);
  SetCount(g, l.Count() - 1);
}

// The empty choice first; the commands list abilities 1 and 2 for an empty
// first or fourth command slot.
void SlotAbilities(Game& g, int32_t member, int32_t kind) {
  const PartyState& party = g.party;
  PackedList l(g);
  // Entry 0, the empty choice, is always at position 0, so the count is the last position.
  l.Add(0);
  if (kind == ListSlotAbilities) {
    // Ability slots 0 and 3 of the member's record; an empty slot 0 offers ability 1 and an empty
    // slot 3 offers ability 2.
    if (party.PartyRecord.AbilitySlotsOr0(member, 0) == 0) l.Add(1);
    if (party.PartyRecord.AbilitySlotsOr0(member, 3) == 0) l.Add(2);
  }
  // Ability ids 1..999 whose slot type equals kind - 2 and that this member has learned; for
  // example, kind 4 lists slot type 2.
  for (int a = 1; a <= 999; ++a)
    if (g.db.AbilityTable.SlotType(a) == kind - ListSlotAbilities && party.LearnedAbilities.Get(member, a) > 0)
      l.Add(a);
  SetCount(g, l.Count() - 1);
}

// The kind is ignored: 0 is passed as the unused item kind, and hands mode selects weapons and
// shields.
void HandEquipment(Game& g, int32_t member, int32_t) { EquipmentList(g, member, 0, true); }

// Head, body and accessories: item kinds 4, 5 and 6.
void WornEquipment(Game& g, int32_t member, int32_t kind) { EquipmentList(g, member, kind - 4, false); }

void MagicCategories(Game& g, int32_t member, int32_t) {
  PackedList l(g);
  // True when any item id in first..last, inclusive, has a positive owned count.
  const auto own_any = [&g](int first, int last) {
    for (int item = first; item <= last; ++item)
      if (g.inventory.Inventory.Count(item) > 0) return true;
    return false;
  };
  bool recipe_known = false;
  // Only column 0 of each of the 100 recipe rows decides whether any recipe is known.
  for (int r = 0; r < 100; ++r) recipe_known = recipe_known || g.party.RecipeBook(r, 0) > 0;
  // The entries are category numbers, and their positions follow the order of these calls. The
  // magic screen opens kind category + 12, so entry 14 opens kind 26, the materials.
  l.Add(1);
  l.Add(2);
  l.Add(3);
  if (AnyMemberHasJob(g, 18)) l.Add(4);
  l.Add(5);
  if (AnyMemberHasJob(g, 19) || AnyMemberHasJob(g, 4)) l.Add(6);
  if (AnyMemberHasJob(g, 20) || AnyMemberHasJob(g, 4)) l.Add(7);
  if (AnyMemberHasJob(g, 22)) l.Add(8);
  if (AnyMemberHasJob(g, 25)) l.Add(12);
  // Categories 22 and 21 depend on this member alone, not on the whole party, and are listed in
  // that order.
  if (IsJobUnlocked(g, member, 3) == 1) l.Add(22);
  if (IsJobUnlocked(g, member, 2) == 1) l.Add(21);
  if (AnyMemberHasJob(g, 30)) l.Add(9);
  if (AnyMemberHasJob(g, 26)) l.Add(13);
  // The cook's job opens the ingredient and recipe pages when any member has it.
  if (own_any(1500, 1599) || AnyMemberHasJob(g, 28)) l.Add(14);
  if (recipe_known || AnyMemberHasJob(g, 28)) l.Add(15);
  if (own_any(1600, 1699)) l.Add(16);
  SetCount(g, l.Count() - 1);
}

void AbilityCategories(Game& g, int32_t, int32_t) {
  PackedList l(g);
  l.Add(1);
  l.Add(2);
  l.Add(3);
  if (AnyMemberHasJob(g, 18)) l.Add(4);
  l.Add(5);
  // kEntries[k] is listed when any member has kJobs[k]; for example, job 24 adds entry 11.
  static constexpr int16_t kEntries[] = {13, 11, 12, 14, 15, 16, 17, 18, 19, 20};
  static constexpr int16_t kJobs[] = {26, 24, 25, 27, 28, 29, 30, 31, 32, 33};
  for (size_t k = 0; k < std::size(kEntries); ++k)
    if (AnyMemberHasJob(g, kJobs[k])) l.Add(kEntries[k]);
  SetCount(g, l.Count() - 1);
}

// Families 2..9 always, the later ones once hunted; each count is held to
// 0..99999 on the way.
void HuntCounts(Game& g, int32_t, int32_t) {
  PackedList l(g);
  for (int f = 2; f <= 20; ++f) {
    // The reference writes the clamped value back into the play state: -5 is stored as 0, and
    // 120000 as 99999.
    int32_t& hunted = g.play.FamilyHuntCounts[static_cast<size_t>(f)];
    hunted = Clamp(hunted, 0, 99999);
    if (f < 10 || hunted > 0) l.Add(f);
  }
  // Unlike most of the packed lists, the count is the entry count, not the last position: families
  // 2..9 alone give 8.
  SetCount(g, l.Count());
}

// The owned items of the hundred from `first`, in two columns.
void OwnedItemsFrom(Game& g, int first) {
  PackedList l(g);
  for (int item = first; item < first + 100; ++item)
    if (g.inventory.Inventory.Count(item) > 0) l.Add(item);
  // Two columns, and the count is the last row: five owned items fill positions 0..4 and give a
  // count of 4 / 2, which is 2.
  SetCount(g, IDiv(l.Count() - 1, 2));
}
void Materials(Game& g, int32_t, int32_t) { OwnedItemsFrom(g, 1500); }
void RawMaterials(Game& g, int32_t, int32_t) { OwnedItemsFrom(g, 1600); }

int KnownRecipes(Game& g) {
  PackedList l(g);
  // Recipe row r is known when its column 0 is positive; the ids packed are the row numbers.
  for (int r = 0; r < 100; ++r)
    if (g.party.RecipeBook(r, 0) > 0) l.Add(r);
  return l.Count();
}
// Both kinds rebuild the packed list. RecipePage divides the last position over two columns, while
// Recipes keeps it whole; 7 recipes give 3 and 6.
void RecipePage(Game& g, int32_t, int32_t) { SetCount(g, IDiv(KnownRecipes(g) - 1, 2)); }
void Recipes(Game& g, int32_t, int32_t) { SetCount(g, KnownRecipes(g) - 1); }

void KeyItems(Game& g, int32_t, int32_t) {
  PackedList l(g);
  for (int k = 0; k < 100; ++k)
    if (g.party.KeyItems[static_cast<size_t>(k)] > 0) l.Add(k);
  SetCount(g, IDiv(l.Count() - 1, 2));
}

// Track 248 is never offered: it is marked unheard first.
void MusicTracks(Game& g, int32_t, int32_t) {
  // The flag is cleared in the play state itself, before the scan over tracks 0..300.
  g.play.MusicHeard[248] = 0;
  PackedList l(g);
  for (int t = 0; t <= 300; ++t)
    if (g.play.MusicHeard[static_cast<size_t>(t)] > 0) l.Add(t);
  SetCount(g, l.Count() - 1);
}

void WeaponsObtained(Game& g, int32_t, int32_t) {
  const ItemData& items = g.db.ItemTable;
  int n = 0;
  for (int item = 0; item < kItems; ++item) {
    // Counted by the obtained tally, not by ownership, and sorted by attack through InsertByValue.
    if (items.Kind(item) != kItemKindWeapon || g.play.ItemGotCount[static_cast<size_t>(item)] <= 0) continue;
    n = InsertByValue(g.lists.MenuList, n, static_cast<int16_t>(item), items.Attack(item), g, true);
  }
  // The last row of two columns, never below 3: 5 weapons give 4 / 2, which is 2, raised to 3.
  SetCount(g, std::max(IDiv(n - 1, 2), 3));
}

// Every item ever obtained but the kind-7 and linked ones, placed by sort key.
void ItemsObtained(Game& g, int32_t, int32_t) {
  const ItemData& items = g.db.ItemTable;
  int n = 0;
  for (int item = 1; item < kItems; ++item) {
    // Item 0 is never scanned, and type 112 is skipped as well as kind 7.
    if (g.play.ItemGotCount[static_cast<size_t>(item)] <= 0 || items.Kind(item) == 7 || items.Type(item) == 112)
      continue;
    n = PlaceAfterKey(g.lists.MenuList, n, static_cast<int16_t>(item), items.SortKey(item));
  }
  // The real entry count is kept here because the menu count is a row number with a floor of 10.
  g.lists.ItemsSeenCount = static_cast<int16_t>(n);
  SetCount(g, std::max(IDiv(n - 1, 2), 10));
}

// Ranks 0..2 always, 3..8 once won; the count stops at 5 (6 after the game
// is cleared) outside debug mode.
void ColosseumRanks(Game& g, int32_t, int32_t) {
  const bool debug = g.settings.DebugMode == 1;
  PackedList l(g);
  l.Add(0);
  l.Add(1);
  l.Add(2);
  for (int r = 3; r <= 8; ++r)
    if (g.play.ColosseumWins[static_cast<size_t>(r - 1)] > 0 || debug) l.Add(r);
  int32_t count = l.Count() - 1;
  // Example: wins for ranks 3..8 give positions 0..8 and a count of 8. This is cut to 5, or to 6
  // once GameCleared is positive.
  if (!debug) count = std::min(count, g.GameVars[GameCleared] > 0 ? 6 : 5);
  SetCount(g, count);
}

void EquipmentSamples(Game& g, int32_t member, int32_t) {
  static constexpr int16_t kSamples[] = {101, 130, 150, 155, 160, 170, 190, 205, 220,
                                         240, 255, 275, 295, 310, 325, 339, 701, 420};
  PackedList l(g);
  // The samples are fixed ids; only those CanEquip accepts for this member are packed, in table
  // order.
  for (int16_t item : kSamples)
    if (CanEquip(g, member, item) == 1) l.Add(item);
  SetCount(g, l.Count() - 1);
}

// The log up to and with its first empty entry.
void FoundItems(Game& g, int32_t, int32_t) {
  int i = 0;
  // The entry holding item 0 is written too, and i stops on it. The count is therefore the number
  // of entries before the first empty one, or 100 when there is none.
  for (; i < 100; ++i) {
    const int32_t item = g.play.FoundItemLog(i, 0);
    g.lists.MenuList[static_cast<size_t>(i)] = Wrap16(item);
    if (item == 0) break;
  }
  SetCount(g, i);
}

// The monster book: every enemy seen, variants folded into their base.
void MonsterBook(Game& g, int32_t, int32_t) {
  List& list = g.lists.MenuList;
  auto& records = g.play.MonsterRecords;
  const EnemyData& enemies = g.db.EnemyTable;
  int n = 0;
  // The count is raised only as entries are added, so it starts from 0 here.
  g.lists.MenuListCount = 0;
  for (int m = 0; m < kEnemies; ++m) {
    const bool named = !g.db.EnemyTexts.Name(m).empty();
    // Debug mode marks every named enemy as recorded in columns 0, 1 and 3 and clears column 2.
    if (g.settings.DebugMode == 1 && named) {
      records(m, 0) = 1;
      records(m, 1) = 1;
      records(m, 3) = 1;
      records(m, 2) = 0;
    }
    // When ScanMarksDefeat is set for the enemy, a positive column 0 also fills columns 1..3.
    if (enemies.ScanMarksDefeat(m) > 0 && records(m, 0) > 0) {
      for (int c = 1; c <= 3; ++c) records(m, c) = 1;
    }
    int32_t base = BestiaryVariantBase(m);
    // A BestiaryGroup above 1 replaces the variant table's answer as the base.
    if (enemies.BestiaryGroup(m) > 1) base = enemies.BestiaryGroup(m);
    // A base outside the table folds nothing.
    if (base > 0 && base < kEnemies) {
      for (int c = 0; c <= 10; ++c) {
        // Each of columns 0..10 is added into the base, with the sum held to kMaxRecord. The
        // variant's own value is then zeroed, so a folded variant counts as unseen below.
        records(base, c) = static_cast<int16_t>(std::min<int32_t>(records(base, c) + records(m, c), kMaxRecord));
        records(m, c) = 0;
      }
    }
    const bool seen = records(m, 0) > 0 || records(m, 1) > 0;
    // Seen enemies with a BestiaryOrder are placed by that key through PlaceAfterKey; the count
    // moves only when the list took the id.
    if (seen && enemies.BestiaryOrder(m) > 0) {
      const int before = n;
      n = PlaceAfterKey(list, n, static_cast<int16_t>(m), enemies.BestiaryOrder(m));
      if (n != before) g.lists.MenuListCount = static_cast<int16_t>(n);
      continue;
    }
    // The plain path skips group 1, the never-alone enemies (base -1) and unseen enemies, and
    // appends the rest in id order.
    if (enemies.BestiaryGroup(m) == 1 || base < 0 || !seen) continue;
    if (n >= kMenuListSize) continue;
    // An unnamed enemy is written here, but n does not advance, so the next appended id overwrites
    // it.
    list[static_cast<size_t>(n)] = static_cast<int16_t>(m);
    if (named) {
      ++n;
      g.lists.MenuListCount = static_cast<int16_t>(n);
    }
  }
}

using ListBuilder = void (*)(Game& g, int32_t member, int32_t kind);
// The table covers kinds 0..99; kinds 0, 22, 23 and 40..98 keep null entries.
constexpr int kLastKind = ListMonsterBook;

// The builder of each list kind; kinds without one build nothing.
constexpr std::array<ListBuilder, kLastKind + 1> MakeBuilderTable() {
  // Value-initialised to null pointers; BuildMenuList treats null as no builder.
  std::array<ListBuilder, kLastKind + 1> t{};
  const auto set = [&t](int kind, ListBuilder b) { t[static_cast<size_t>(kind)] = b; };
  set(ListMemberJobs, MemberJobs);
  for (int k = ListSlotAbilities; k <= ListSlotAbilitiesLast; ++k) set(k, SlotAbilities);
  set(ListHandEquipment, HandEquipment);
  for (int k : {ListHeadEquipment, ListBodyEquipment, ListAccessories}) set(k, WornEquipment);
  set(ListMagicCategories, MagicCategories);
  set(ListAbilityCategories, AbilityCategories);
  // Every fixed page kind shares FixedPageList, which finds its row again by kind.
  for (const FixedPage& p : kFixedPages) set(p.kind, FixedPageList);
  set(ListHuntCounts, HuntCounts);
  set(ListMaterials, Materials);
  set(ListRecipePage, RecipePage);
  set(ListRawMaterials, RawMaterials);
  set(ListKeyItems, KeyItems);
  set(ListMusicTracks, MusicTracks);
  set(ListRecipes, Recipes);
  set(ListWeaponsObtained, WeaponsObtained);
  set(ListItemsObtained, ItemsObtained);
  set(ListPartyJobs, PartyJobs);
  set(ListColosseumRanks, ColosseumRanks);
  set(ListEquipmentSamples, EquipmentSamples);
  set(ListFoundItems, FoundItems);
  set(ListMonsterBook, MonsterBook);
  return t;
}

constexpr auto kBuilders = MakeBuilderTable();

}  // namespace

int PlaceAfterKey(List& list, int n, int16_t id, int32_t key) {
  if (n >= kMenuListSize) return n;
  int at = n;
  // Example: for a list of 5, 9, 12 and key 10, the search from the end passes 12 and stops at 9.
  // The id goes to position 2, giving 5, 9, id, 12; with no entry at or below the key, the id goes
  // first.
  if (key > 0) {
    at = 0;
    for (int p = n - 1; p >= 0; --p) {
      // Stored ids are compared with the key, not the listed entries' own keys.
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

int32_t BestiaryVariantBase(int32_t m) {
  // The tables are searched in order with std::find, and an id found in none of them reaches the
  // switch. Example: 60 is in kTwoBelow and folds into 58; 718 and 719 both fold into 729.
  static constexpr int16_t kOneBelow[] = {
      17,  46,  59,  131, 152, 195, 207, 211, 218, 232, 242, 244, 256, 259, 261, 265, 269, 282, 288, 290, 294,
      298, 301, 303, 305, 307, 310, 312, 314, 316, 322, 325, 327, 344, 347, 356, 358, 361, 366, 369, 373, 375,
      380, 382, 392, 394, 405, 420, 452, 457, 462, 464, 466, 471, 473, 479, 481, 486, 489, 492, 495, 502, 504,
      508, 510, 514, 516, 520, 523, 557, 559, 562, 567, 574, 576, 579, 585, 587, 591, 593, 595, 597, 599, 602,
      607, 613, 621, 642, 645, 650, 655, 658, 666, 668, 671, 673, 677, 681, 684, 691, 695, 701, 706, 708, 713,
      715, 717, 723, 726, 728, 730, 732, 736, 742, 745, 747, 753, 755, 757, 759, 761, 763, 766, 770, 802};
  static constexpr int16_t kTwoBelow[] = {60,  132, 212, 345, 421, 458, 487, 490, 493,
                                          496, 511, 600, 674, 678, 709, 737, 803};
  static constexpr int16_t kThreeBelow[] = {133, 213, 459, 679};
  static constexpr int16_t kNeverAlone[] = {196, 197, 603, 604};
  const auto in = [m](const auto& ids) { return std::find(std::begin(ids), std::end(ids), m) != std::end(ids); };
  if (in(kOneBelow)) return m - 1;
  if (in(kTwoBelow)) return m - 2;
  if (in(kThreeBelow)) return m - 3;
  if (in(kNeverAlone)) return -1;
  switch (m) {
    case 121: return 113;
    case 122: return 116;
    case 134: return 130;
    case 718:
    case 719: return 729;
    default: return 0;
  }
}

void BuildMenuList(Game& g, int32_t member, int32_t kind) {
  // The buffer is cleared before the kind is checked, so even an out-of-range kind leaves it
  // zeroed; only a builder sets MenuListCount.
  g.lists.MenuList.fill(0);
  if (kind < 0 || kind > kLastKind) return;
  if (const ListBuilder build = kBuilders[static_cast<size_t>(kind)]) build(g, member, kind);
}

}  // namespace qrzt
