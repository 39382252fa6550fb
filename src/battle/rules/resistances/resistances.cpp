/*
 * Computes a fighter's resistance to a numbered attribute as a fixed pipeline over one value. The
 * base comes from worn item affinities for members, or from an enemy table column for enemies.
 * Status and ability bonuses come next, then element statuses and immunity abilities, then single
 * protections, then wards and shields, and then vulnerability. A last berserk exception can
 * override the result. Element values are merged through CombineAffinity's 5x5 table rather than
 * added. RollAgainstResistance draws first and then reads the finished value.
 */
#include "battle/rules/resistances/resistances.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int32_t kImmune = 100;
constexpr int32_t kEnemyBaseWithoutColumn = 100;
constexpr int32_t kWardBase = 20000;

// The EnemyTable column holding an attribute, 0 for none.
constexpr std::array<int16_t, 70> EnemyColumns() {
  std::array<int16_t, 70> column{};
  // Maps attributes 31..40 to columns 27..36.
  for (int a = 31; a <= 40; ++a) column[static_cast<size_t>(a)] = static_cast<int16_t>(a - 4);
  column[4] = 37;
  column[2] = 38;
  column[5] = 39;
  column[6] = 40;
  column[21] = 41;
  column[41] = 42;
  column[51] = 43;
  column[42] = 44;
  for (int a = 52; a <= 55; ++a) column[static_cast<size_t>(a)] = static_cast<int16_t>(a - 7);
  for (int a = 61; a <= 69; ++a) column[static_cast<size_t>(a)] = static_cast<int16_t>(a - 43);
  return column;
}
// Attributes left at 0 here, such as 3 or 56, give an enemy the base value of 100 in Base.
constexpr std::array<int16_t, 70> kEnemyColumn = EnemyColumns();

// The resistible statuses and attribute 51 (set A), the ones that the
// immunity status and ability 820 cover (set B), and the ones ward code 12
// covers (set C).
bool InSetA(int32_t a) { return a == 2 || a == 4 || a == 5 || a == 6 || (a >= 31 && a <= 42) || a == 51; }
bool InSetB(int32_t a) { return (a >= 31 && a <= 42) || a == 51; }
bool InSetC(int32_t a) { return a == 2 || a == 5 || a == 6 || (a >= 31 && a <= 40); }
bool IsElement(int32_t a) { return a >= 61 && a <= 69; }

// Abilities that make the fighter immune to one attribute.
struct Immunity {
  int32_t attribute;
  int32_t ability;
};
// A linear scan sets 100 for any matching row. Attributes 39 and 40 share ability 809, attribute 2
// has two abilities, and 42 and 51 share ability 814.
constexpr Immunity kImmunityAbilities[] = {
    {31, 801}, {32, 802}, {33, 803}, {34, 804}, {35, 805}, {36, 806}, {37, 807}, {38, 808}, {39, 809},
    {40, 809}, {2, 810},  {2, 846},  {21, 811}, {4, 812},  {41, 813}, {5, 815},  {42, 814}, {51, 814},
};

constexpr int kSetBAbility = 820;
constexpr int kResistAbilitySmall = 318;  // +33 to set A
constexpr int kResistAbilityLarge = 321;  // +50 to set A
constexpr int kVulnerableAbility = 507;
constexpr int kSilenceAndBerserkAbility = 846;
constexpr int kRestorativeDrainAbility = 924;
constexpr int32_t kRestorativeDrainAttribute = 53;

class Resist {
 public:
  Resist(const Game& g, int32_t fighter) : g_(g), f_(fighter) {}

  bool Has(int ability) const { return HasAbility(g_, f_, ability) == 1; }
  int16_t Status(int s) const { return g_.statuses.FighterStatus(f_, s); }
  // StatusWard holds a single value, so at most one ward code matches at a time.
  bool Ward(int k) const { return Status(StatusWard) == kWardBase + k; }
  bool Member() const { return f_ < kPartySize; }

  int32_t Base(int32_t a) const {
    // Members only have an element base. Every other attribute starts at 0 for them before
    // StatusBonuses.
    if (Member()) return IsElement(a) ? WornAffinity(a - kElementAttributeBase) : 0;
    const int16_t column = a >= 0 && a < 70 ? kEnemyColumn[static_cast<size_t>(a)] : 0;
    if (column == 0) return kEnemyBaseWithoutColumn;
    return g_.db.EnemyTable.Get(g_.battle.FighterRecord.DataId(f_), column);
  }

 private:
  // The affinities of the worn armour, weapons and lesser kinds skipped.
  int32_t WornAffinity(int32_t element) const {
    const PartyRecordTable& pr = g_.party.PartyRecord;
    int32_t v = 0;
    for (int32_t item : {pr.RightHand(f_), pr.LeftHand(f_), pr.Head(f_), pr.Body(f_), pr.Accessory(f_)}) {
      if (g_.db.ItemTable.KindOr0(item) <= 2) continue;
      const int32_t code = g_.db.ItemTable.ElementAffinityOr0(item, element);
      // While the running value is 0 (neutral), the item's code replaces it; after that, codes are
      // combined. For example, Weak then Null combines to 0, and a third item's Halve then simply
      // replaces that, giving 3.
      v = v > 0 ? CombineAffinity(v, code) : code;
    }
    return v;
  }

  const Game& g_;
  int32_t f_;
};

// The status base of set A, its immunities and bonuses.
int32_t StatusBonuses(const Game& g, const Resist& r, int32_t fighter, int32_t a, int32_t v) {
  if (InSetA(a)) {
    if (r.Member()) {
      // This overwrites the member's base with 25 minus the rounded weight, floored at 0. For
      // example, a weight of 10.5 rounds to 10, giving 15.
      v = 25 - RoundHalfEven(GetFighterStat(g, fighter, StatWeight));
      if (v < 0) v = 0;
    }
    if (InSetB(a) && (r.Has(kSetBAbility) || r.Status(StatusImmunity) > 0)) v = kImmune;
    if (InSetC(a) && r.Ward(12)) v = kImmune;
    // These additions come after the immunity overrides, so an immune value can exceed 100. For
    // example, 100 plus 33 gives 133.
    if (r.Has(kResistAbilitySmall)) v += 33;
    if (r.Has(kResistAbilityLarge)) v += 50;
  } else if (a == kRestorativeDrainAttribute && r.Has(kRestorativeDrainAbility) &&
             g.db.ActionTable.RestorativeOr0(g.battle.ResolvingAction) == 1) {
    v = 0;
  }
  return v;
}

int32_t ImmunitiesAndElementStatuses(const Resist& r, int32_t a, int32_t v) {
  if (IsElement(a)) {
    // Status `a` adds Null and status `a+10` adds Weak, in that order. Having both ends neutral: 0
    // combined with Null gives 2, and 2 combined with Weak gives 0.
    if (r.Status(a) > 0) v = CombineAffinity(v, AffinityNull);
    if (r.Status(a + 10) > 0) v = CombineAffinity(v, AffinityWeak);
    return v;
  }
  for (const Immunity& row : kImmunityAbilities)
    if (row.attribute == a && r.Has(row.ability)) v = kImmune;
  return v;
}

int32_t SingleProtections(const Resist& r, int32_t a, int32_t v) {
  if (a == 31 && r.Ward(4)) v = kImmune;
  if (a == 32 && r.Has(kSilenceAndBerserkAbility)) v = kImmune;
  if (a == 33 && r.Ward(6)) v = kImmune;
  return v;
}

int32_t EffectAndElementProtections(const Resist& r, int32_t a, int32_t v) {
  if ((a == 51 || a == 55) && r.Status(StatusEffectShield) > 0) v = kImmune;
  // Only elements 1..3 get this layering. The order is halve, then the shield status, then null,
  // then absorb, each combined into the running value.
  if (a >= 61 && a <= 63) {
    const int e = a - kElementAttributeBase;
    if (r.Ward(e)) v = CombineAffinity(v, AffinityHalve);
    if (r.Status(StatusElementShieldFirst - 1 + e) > 0) v = CombineAffinity(v, AffinityNull);
    if (r.Ward(6 + e)) v = CombineAffinity(v, AffinityNull);
    if (r.Ward(12 + e)) v = CombineAffinity(v, AffinityAbsorb);
  }
  if (a == ElementAttribute(ElementPoison)) {
    // Poison wards assign the code outright, discarding the item base.
    if (r.Ward(4)) v = AffinityHalve;
    if (r.Ward(10)) v = AffinityNull;
  }
  if (a == ElementAttribute(ElementHoly) && r.Ward(17)) v = CombineAffinity(v, AffinityAbsorb);
  return v;
}

int32_t Vulnerability(const Game& g, const Resist& r, int32_t fighter, int32_t a, int32_t v) {
  if (!IsElement(a)) {
    // Sets -100, so the immunity-off check below never fires after this.
    if (r.Has(kVulnerableAbility)) v = -100;
    // Only an exact 100 is cleared. A value raised to 133 keeps its immunity.
    if (v == kImmune && g.battle.FighterFlags.ImmunityOff(fighter) > 0) v = 0;
  } else if (r.Has(kVulnerableAbility) && (v == AffinityNull || v == AffinityHalve)) {
    v = AffinityNeutral;
  }
  return v;
}

}  // namespace

int32_t CombineAffinity(int32_t current, int32_t added) {
  static constexpr int32_t kCombined[5][5] = {
      {0, 1, 2, 3, 4}, {1, 1, 0, 1, 0}, {2, 0, 2, 2, 4}, {3, 1, 2, 3, 4}, {4, 0, 4, 4, 4},
  };
  // The row is the current code and the column is the added code. For example, Null plus Absorb
  // gives Absorb, and Halve plus Weak gives Weak.
  if (added < 1 || added > 4 || current < 0 || current > 4) return current;
  return kCombined[current][added];
}

int32_t GetResistValue(const Game& g, int32_t fighter, int32_t attribute) {
  const Resist r(g, fighter);
  int32_t v = r.Base(attribute);
  v = StatusBonuses(g, r, fighter, attribute, v);
  v = ImmunitiesAndElementStatuses(r, attribute, v);
  v = SingleProtections(r, attribute, v);
  v = EffectAndElementProtections(r, attribute, v);
  v = Vulnerability(g, r, fighter, attribute, v);
  // Party members never resist a berserk given by the party.
  if (attribute == StatusBerserk && g.battle.CurrentAction.Actor() < kPartySize && fighter < kPartySize) v = 0;
  return v;
}

int16_t RollAgainstResistance(Game& g, int32_t fighter, int32_t attribute, int32_t chance, int32_t mode) {
  const float r = RandomSingle(g.rnd, 100);
  const int32_t resist = GetResistValue(g, fighter, attribute);
  // Mode 0 lands when the draw is at most chance minus resist. For example, with chance 90 and
  // resist 33, draws up to 57 land.
  if (mode == 0) return r <= static_cast<float>(chance - resist) ? 1 : 0;
  // For a positive mode, the return is 1 when resisted. For example, mode 1 with chance 90 and
  // resist 33 is resisted for draws above 57.
  return r > static_cast<float>(IDiv(chance, mode) - resist) ? 1 : 0;
}

}  // namespace qrzt
