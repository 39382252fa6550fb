#include "party_care.h"

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "menu_keys.h"
#include "menus/menu_state.h"
#include "party/field_use.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkUp;

namespace {

// The road's spells and items of care: the white magic that raises and
// mends (best first), the herb that mends a hundred HP and the feather that
// raises a fallen member to 1 HP.
constexpr int kRaiseSpells[] = {116, 108};
constexpr int kCureSpells[] = {113, 107, 101};
constexpr int kHerb = 1, kFeather = 3;
constexpr int kHerbHp = 100;
// A herb is worth its use while it mends a tenth of the member's HP.
constexpr int kHerbWorthFactor = 10;
constexpr int kWhiteMagic = 1;  // the magic screen's category of the white spells
constexpr int kMostHeals = 8;   // uses of spells and items in one visit to the menu
constexpr int64_t kPutOffFrames = 250;
constexpr int kWeaponKind = 2;

int Level(const Game& g, int m) { return g.party.PartyRecord.Level(m); }
int Hp(const Game& g, int m) { return g.party.PartyRecord.Hp(m); }
int MaxHp(const Game& g, int m) { return GetMemberStat(g, m, StatMaxHp); }
bool Fallen(const Game& g, int m) { return Level(g, m) > 0 && Hp(g, m) == 0; }
// Low: under a third of the member's HP, where one more battle may fell it.
bool Low(const Game& g, int m) { return Level(g, m) > 0 && Hp(g, m) > 0 && 3 * Hp(g, m) < MaxHp(g, m); }
int Owned(const Game& g, int item) { return g.inventory.Inventory.CountOr0(item); }
// The record's ability slots: the command slots, then one slot of each
// ability type.
constexpr int kSlots = PartyRecordTable::AbilitySlotCount, kFirstAbilitySlot = PartyRecordTable::CommandSlotCount;
int32_t& Slot(Game& g, int m, int s) { return g.party.PartyRecord.AbilitySlots(m, s); }
int32_t SlotOf(const Game& g, int m, int s) { return g.party.PartyRecord.AbilitySlotsOr0(m, s); }

// A member who can cast the spell in the field now, or -1.
int CasterOf(const Game& g, int spell) {
  if (g.party.LearnedSpells[static_cast<size_t>(spell - 101)] != 1) return -1;
  for (int c = 0; c < 4; ++c)
    if (Level(g, c) > 0 && CanCastInField(g, c, spell) == 1) return c;
  return -1;
}

// One use of care: a member casting a spell on a target, or an item used
// on it (caster -1).
struct Use {
  int caster = -1, spell = 0, item = 0, target = -1;
};

Use RaiseFor(const Game& g, int t) {
  for (const int s : kRaiseSpells)
    if (const int c = CasterOf(g, s); c >= 0) return {c, s, 0, t};
  if (Owned(g, kFeather) > 0) return {-1, 0, kFeather, t};
  return {};
}

Use CureFor(const Game& g, int t) {
  for (const int s : kCureSpells)
    if (const int c = CasterOf(g, s); c >= 0) return {c, s, 0, t};
  if (Owned(g, kHerb) > 0 && kHerbWorthFactor * kHerbHp >= MaxHp(g, t)) return {-1, 0, kHerb, t};
  return {};
}

// The neediest use: the fallen first, then the lowest share of HP.
Use NextUse(const Game& g) {
  for (int m = 0; m < 4; ++m)
    if (Fallen(g, m))
      if (Use u = RaiseFor(g, m); u.target >= 0) return u;
  int low = -1;
  for (int m = 0; m < 4; ++m)
    if (Low(g, m) && (low < 0 || int64_t{Hp(g, m)} * MaxHp(g, low) < int64_t{Hp(g, low)} * MaxHp(g, m))) low = m;
  return low < 0 ? Use{} : CureFor(g, low);
}

// Back to the command column from whatever screen of the menu is open.
void BackToCommands(Autopilot& p, Game& g) {
  for (int k = 0; k < 8 && g.menus.MenuState != MenuMain && g.frame.GameMode == ModeMenu; ++k)
    Tap(p, g, Autopilot::kCancel);
  Expect(p, g.frame.GameMode == ModeMenu && g.menus.MenuState == MenuMain,
         "the menu does not come back to its commands");
}

// The index of the value in the menu list as the open screen built it; -1.
int ListIndex(const Game& g, int value) {
  for (int i = 0; i < kMenuListSize; ++i)
    if (g.lists.MenuList[static_cast<size_t>(i)] == value) return i;
  return -1;
}

// On the field target choice: the hand to member t, and the use taken.
bool TakeTarget(Autopilot& p, Game& g, int t) {
  auto& cs = g.menus.CursorState;
  for (int k = 0; k < 4 && cs[4] != t; ++k) Tap(p, g, VkDown);
  const int hp = Hp(g, t);
  Tap(p, g, Autopilot::kCheck);
  const bool taken = Hp(g, t) != hp;
  if (g.menus.MenuState == MenuFieldTarget) Tap(p, g, Autopilot::kCancel);
  return taken;
}

bool Cast(Autopilot& p, Game& g, const Use& u) {
  MenusState& ms = g.menus;
  OpenForMember(p, g, kMagicCommand, u.caster);
  Expect(p, ms.MenuState == MenuMagic, "the magic screen does not open");
  const int row = ListIndex(g, kWhiteMagic);
  Expect(p, row >= 0, "member " + std::to_string(u.caster + 1) + " has no white magic");
  for (int k = 0; k < 20 && ms.CursorState[2] != row; ++k) Tap(p, g, ms.CursorState[2] < row ? VkDown : VkUp);
  Tap(p, g, Autopilot::kCheck);
  const int at = ListIndex(g, u.spell);
  Expect(p, ms.ListCursor == 1 && at >= 0, "spell " + std::to_string(u.spell) + " is not in the white magic");
  for (int k = 0; k < 20 && ms.CursorState[3] != at; ++k) Tap(p, g, ArrowToward(ms.CursorState[3], at, 3));
  Tap(p, g, Autopilot::kCheck);
  Expect(p, ms.MenuState == MenuFieldTarget, "spell " + std::to_string(u.spell) + " cannot be cast here");
  return TakeTarget(p, g, u.target);
}

bool UseItem(Autopilot& p, Game& g, const Use& u) {
  MenusState& ms = g.menus;
  auto& cs = ms.CursorState;
  for (int k = 0; k < 9 && cs[0] != kItemsCommand; ++k) Tap(p, g, cs[0] < kItemsCommand ? VkDown : VkUp);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, ms.MenuState == MenuItems && ms.ItemCursorArea == 0, "the item screen does not open");
  for (int k = 0; k < 3 && cs[2] != 0; ++k) Tap(p, g, platform::VkLeft);
  Tap(p, g, Autopilot::kCheck);
  int at = -1;
  for (int i = 0; i < kItemIds && at < 0; ++i)
    if (g.inventory.Inventory.Slot(i) == u.item) at = i;
  Expect(p, ms.ItemCursorArea == 1 && at >= 0, "item " + std::to_string(u.item) + " is not in the list");
  for (int k = 0; k < 3000 && 2 * ms.ListScroll + cs[3] != at; ++k)
    Tap(p, g, ArrowToward(2 * ms.ListScroll + cs[3], at, 2));
  Tap(p, g, Autopilot::kCheck);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, ms.MenuState == MenuFieldTarget, "item " + std::to_string(u.item) + " cannot be used here");
  return TakeTarget(p, g, u.target);
}

// Whether member m holds a weapon (in its hands or among the party's
// items) that job j may hold.
bool Armed(const Game& g, int m, int j) {
  const ItemData& items = g.db.ItemTable;
  const auto holds = [&](int w) {
    return w > 0 && items.KindOr0(w) == kWeaponKind &&
           g.db.JobEquipTable.AllowedOr0(items.EquipTypeOr0(w), j) == 1;
  };
  const PartyRecordTable& pr = g.party.PartyRecord;
  if (holds(pr.RightHandOr0(m)) || holds(pr.LeftHandOr0(m))) return true;
  for (int i = 0; i < kItemIds; ++i)
    if (holds(g.inventory.Inventory.Slot(i))) return true;
  return false;
}

}  // namespace

const PartyPlan& PartyPlan::Road() {
  static const PartyPlan plan{
      // Member 1 fights bare-handed all the way (the fist job); members 2
      // and 4 as well until the time magic's job; member 3 mends in the
      // white magic's jobs, and takes the one that holds swords once the
      // party has bought them for the last dungeon.
      {{{{kFistJob}}, {{kFistJob}, {26}}, {{9}, {11}, {13, true}}, {{kFistJob}, {26}}}},
      // The type-1 slot: a full gauge at a battle's start, more HP with
      // each level, enemy skills learned, else one of the jobs' others;
      // the type-2 slot: guards against statuses and against blows, else
      // one of the jobs' others; the type-4 slot: the time mage's fifth.
      // The type-3 slot stays empty: its abilities change what a member
      // may wear, and the fist fights with empty hands.
      {{{272, 251, 244, 291, 230}, {321, 319, 363, 352}, {}, {546}}},
  };
  return plan;
}

const std::vector<PlanMilestone>& RoadMilestones() {
  static const std::vector<PlanMilestone> milestones = {
      {"the-cave", {7, 7, 9, 7}, {}},
      {"the-coast-town", {7, 7, 11, 7}, {{2, 244}}},
      {"the-second-audience", {7, 26, 11, 26}, {{0, 230}}},
      {"the-dim-region", {0, 0, 0, 0}, {{1, 363}, {2, 319}, {3, 363}}},
      {"out-of-the-basement", {0, 0, 0, 0}, {{0, 352}}},
      {"a-night-in-the-summoners-village", {7, 26, 13, 26}, {}},
      {"the-top-of-the-last-tower", {0, 0, 0, 0}, {{1, 546}, {2, 272}, {3, 546}}},
      {"the-last-battle-and-the-ending", {7, 26, 13, 26}, {{0, 352}, {1, 546}, {2, 272}, {3, 546}}},
  };
  return milestones;
}

int PartyPlan::JobFor(const Game& g, int m) const {
  int job = g.party.PartyRecord.Job(m);
  for (const Job& j : jobs[static_cast<size_t>(m)])
    if (g.party.JobLevels.Get(m, j.job) > 0 && (!j.armed || Armed(g, m, j.job))) job = j.job;
  return job;
}

int PartyPlan::AbilityFor(const Game& g, int m, int s) const {
  for (const int a : abilities[static_cast<size_t>(s - kFirstAbilitySlot)])
    if (g.party.LearnedAbilities.Get(m, a) == 1) return a;
  return 0;
}

bool PartyCare::JobsWanted(const Game& g) const {
  for (int m = 0; m < 4; ++m)
    if (Level(g, m) > 0 && plan_.JobFor(g, m) != g.party.PartyRecord.Job(m)) return true;
  return false;
}

bool PartyCare::AbilitiesWanted(const Game& g) const {
  for (int m = 0; m < 4; ++m) {
    if (Level(g, m) == 0) continue;
    for (int s = kFirstAbilitySlot; s < kSlots; ++s) {
      const int a = plan_.AbilityFor(g, m, s);
      if (a != 0 && SlotOf(g, m, s) != a) return true;
    }
  }
  return false;
}

bool PartyCare::HealWanted(const Game& g) const { return NextUse(g).target >= 0; }

bool PartyCare::CanBeGiven(const Game& g) {
  return FieldQuiet(g) && g.GameVars[Countdown] <= 0 && g.GameVars[Vehicle] == 0;
}

bool PartyCare::Wanted(const Game& g) const {
  if (!CanBeGiven(g) || g.host.frame_number < put_off_until_) return false;
  return JobsWanted(g) || AbilitiesWanted(g) || HealWanted(g);
}

std::vector<std::string> PartyCare::Lacks(const Game& g) const {
  std::vector<std::string> lacks;
  const auto member = [](int m) { return "member " + std::to_string(m + 1); };
  for (int m = 0; m < 4; ++m)
    if (Fallen(g, m)) lacks.push_back(member(m) + " has fallen");
  if (!CanBeGiven(g)) return lacks;
  for (int m = 0; m < 4; ++m) {
    if (Level(g, m) == 0) continue;
    if (plan_.JobFor(g, m) != g.party.PartyRecord.Job(m))
      lacks.push_back(member(m) + " wears job " + std::to_string(g.party.PartyRecord.Job(m)) + ", not job " +
                      std::to_string(plan_.JobFor(g, m)));
    for (int s = kFirstAbilitySlot; s < kSlots; ++s) {
      const int a = plan_.AbilityFor(g, m, s);
      if (a != 0 && SlotOf(g, m, s) != a)
        lacks.push_back(member(m) + " has not set ability " + std::to_string(a) + " in slot " + std::to_string(s));
    }
  }
  for (int m = 0; m < 4; ++m)
    if (Low(g, m) && CureFor(g, m).target >= 0)
      lacks.push_back(member(m) + " is left low at " + std::to_string(Hp(g, m)) + " HP");
  return lacks;
}

void PartyCare::SetAbilities(Autopilot& p, Game& g, int m) {
  MenusState& ms = g.menus;
  auto& cs = ms.CursorState;
  for (int s = kFirstAbilitySlot; s < kSlots; ++s) {
    const int a = plan_.AbilityFor(g, m, s);
    if (a == 0 || SlotOf(g, m, s) == a) continue;
    for (int k = 0; k < kSlots && cs[2] != s; ++k)
      Tap(p, g, (s - cs[2] + kSlots) % kSlots <= kSlots / 2 ? VkDown : VkUp);
    Tap(p, g, Autopilot::kCheck);
    const int at = ListIndex(g, a);
    Expect(p, ms.ListCursor == 1 && at >= 0,
           "ability " + std::to_string(a) + " is not offered for slot " + std::to_string(s));
    for (int k = 0; k < 200 && ms.ListScroll + cs[3] != at; ++k)
      Tap(p, g, ms.ListScroll + cs[3] < at ? VkDown : VkUp);
    Tap(p, g, Autopilot::kCheck);
    Expect(p, Slot(g, m, s) == a, "ability " + std::to_string(a) + " is not set in slot " + std::to_string(s));
    ++abilities_set;
  }
}

void PartyCare::ChangeJob(Autopilot& p, Game& g, int m, int job) {
  MenusState& ms = g.menus;
  OpenForMember(p, g, kJobCommand, m);
  Expect(p, ms.MenuState == MenuJobs, "the job screen does not open");
  // The list holds the jobs the member has, in id order (the frame around
  // the screen writes over some of its entries once it is drawn).
  int at = 0;
  for (int j = 1; j < job; ++j) at += g.party.JobLevels.Get(m, j) > 0 ? 1 : 0;
  Expect(p, g.party.JobLevels.Get(m, job) > 0,
         "job " + std::to_string(job) + " is not offered to member " + std::to_string(m + 1));
  for (int k = 0; k < 60 && ms.ListScroll + ms.CursorState[2] != at; ++k)
    Tap(p, g, ms.ListScroll + ms.CursorState[2] < at ? VkDown : VkUp);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, g.party.PartyRecord.Job(m) == job,
         "member " + std::to_string(m + 1) + " does not take job " + std::to_string(job));
  ++job_changes;
  // Leaving after the change goes on to the abilities (or, with none
  // learned, to the equipment, worn at its best).
  Tap(p, g, Autopilot::kCancel);
  if (ms.MenuState == MenuAbilities) SetAbilities(p, g, m);
  BackToCommands(p, g);
}

bool PartyCare::HealOnce(Autopilot& p, Game& g) {
  const Use u = NextUse(g);
  if (u.target < 0) return false;
  const bool done = u.item ? UseItem(p, g, u) : Cast(p, g, u);
  BackToCommands(p, g);
  if (done) ++heals;
  return done;
}

void PartyCare::Give(Autopilot& p, Game& g) {
  if (!OpenMenu(p, g)) {
    put_off_until_ = g.host.frame_number + kPutOffFrames;
    return;
  }
  for (int m = 0; m < 4; ++m)
    if (Level(g, m) > 0 && plan_.JobFor(g, m) != g.party.PartyRecord.Job(m))
      ChangeJob(p, g, m, plan_.JobFor(g, m));
  for (int m = 0; m < 4; ++m) {
    bool wanted = false;
    for (int s = kFirstAbilitySlot; s < kSlots; ++s)
      wanted = wanted || (plan_.AbilityFor(g, m, s) != 0 && SlotOf(g, m, s) != plan_.AbilityFor(g, m, s));
    if (!wanted || Level(g, m) == 0) continue;
    OpenForMember(p, g, kAbilityCommand, m);
    Expect(p, g.menus.MenuState == MenuAbilities, "the ability screen does not open");
    SetAbilities(p, g, m);
    BackToCommands(p, g);
  }
  for (int k = 0; k < kMostHeals && HealOnce(p, g); ++k) {
  }
  // Care that could not be given (a spell that took no effect) waits for
  // a while before the menu is opened again for it.
  if (HealWanted(g)) put_off_until_ = g.host.frame_number + kPutOffFrames;
  CloseMenu(p, g);
}

}  // namespace qrzt::road
