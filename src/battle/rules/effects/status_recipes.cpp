// The status recipes of the per-action step: statuses given without a
// roll, given by resistance rolls, and taken away.
#include <cstdint>

#include "battle/rules/effects/effect_call.h"

namespace qrzt::effects {

namespace {

// Checked on the target in SlowDeflected whether or not there was a deflect to cure.
constexpr int kBlinkAbility = 204;  // a cured deflect also stops the fighter
// A target with this ability is stopped by StealHaste even when it had no haste to lose.
constexpr int kStopsOnHasteLoss = 210;

// StatusImage: 0 becomes 20001, then 20000 becomes 20002.
void StackImage(EffectCall& c) {
  // Taken by reference so the second check sees the first check's write.
  int16_t& image = c.Status(StatusImage);
  if (image == 0) image = 20001;
  // The checks run in order, so 0 stops at 20001 in one call. Any other value, including 20001 and
  // 20002, is left as it is.
  if (image == 20000) image = 20002;
}

// Sets 20000 only when the image is off, so a stacked value is never overwritten.
void ImageWhenOff(EffectCall& c) {
  if (c.Status(StatusImage) == 0) c.Status(StatusImage) = 20000;
}

// A weakness chosen by the value the action's animation left.
void WeaknessByAnimation(EffectCall& c) {
  // Indexed by the animation value: 1 to 4 pick the first four element weaknesses, and 5 picks the
  // seventh, passing over the fifth and sixth.
  constexpr int kWeakness[] = {0,
                               StatusElementWeakFirst,
                               StatusElementWeakFirst + 1,
                               StatusElementWeakFirst + 2,
                               StatusElementWeakFirst + 3,
                               StatusElementWeakFirst + 6};
  const int32_t drawn = c.b().AnimWork[0];
  // A value outside 1 to 5, including 0, gives no weakness. A value of 5 sets
  // StatusElementWeakFirst + 6 to 20000.
  if (drawn >= 1 && drawn <= 5) c.Status(kWeakness[drawn]) = 20000;
}

void FrenzyOnOthers(EffectCall& c) {
  // Used on the actor itself it does nothing. Otherwise it matches row 390 of the table.
  if (c.T == c.A) return;
  // Berserk is a fixed 500 and is not scaled by k.
  c.Status(StatusBerserk) = 500;
  c.Status(StatusHaste) = static_cast<int16_t>(c.Evaluate(Scaled(1000)));
  // Cancel 1 has Close cancel the target's command without the gauge cap.
  c.result.Cancel = 1;
}

// One of five blessings.
void OneOfFive(EffectCall& c) {
  // The value of RandomBelow(c.g.rnd, 5) picks the outcome. Any value other than 0 to 3 falls to
  // the default, regen.
  switch (RandomBelow(c.g.rnd, 5)) {
    // The barrier is evaluated in the Scaled form, so a k of 1.5 gives 900.
    case 0: c.Status(StatusPhysicalBarrier) = static_cast<int16_t>(c.Evaluate(Scaled(600))); break;
    case 1: c.Status(StatusMagicBarrier) = static_cast<int16_t>(c.Evaluate(Scaled(600))); break;
    case 2:
      // Slow is cleared before haste is set, as the haste rows of the table do with S(StatusSlow,
      // kOff).
      c.Status(StatusSlow) = 0;
      c.Status(StatusHaste) = static_cast<int16_t>(c.Evaluate(Scaled(500)));
      break;
    // Float takes a fixed 20000 and is not scaled by k.
    case 3: c.Status(StatusFloat) = 20000; break;
    default: c.Status(StatusRegen) = static_cast<int16_t>(c.Evaluate(D500w)); break;
  }
}

// Berserk that a party member's use gives whatever the roll.
void BerserkByMember(EffectCall& c) {
  // The roll is made on every call, at chance 100 against attribute 2.
  const bool landed = c.Roll(100, 2);
  // Actor slots 0 to 3 give berserk even when the roll failed.
  if (landed || (c.A >= 0 && c.A < 4)) c.Status(StatusBerserk) = 20000;
}

// The member is stored one-based, so target 0 is written as 1.
void MarkMember(EffectCall& c) { c.b().BattleVars.MarkedMember() = c.T + 1; }

// Flips status s between off and 20000. It serves the shrink and changed-form toggles.
void Toggle(EffectCall& c, int s) {
  int16_t& v = c.Status(s);
  // Any value below 1, including negatives, counts as off and becomes 20000. Any positive value
  // becomes 0.
  v = v < 1 ? 20000 : 0;
}
void ToggleShrunk(EffectCall& c) { Toggle(c, StatusShrunk); }
void ToggleChangedForm(EffectCall& c) { Toggle(c, StatusChangedForm); }

// Uses the same on and off threshold as Toggle, but only the petrifying branch requests a mark.
void TogglePetrify(EffectCall& c) {
  int16_t& v = c.Status(StatusPetrify);
  if (v > 0) {
    v = 0;
  } else {
    v = 20000;
    // Close then sees the mark. For an enemy, Close also clears the petrify it finds and sets HP
    // to 0.
    c.result.Mark = 1;
  }
}

void SlowDeflected(EffectCall& c) {
  // Only a target that has a deflect has it swapped for slow, and it loses haste as well.
  if (c.Status(StatusDeflect) > 0) {
    c.Status(StatusDeflect) = 0;
    c.Status(StatusHaste) = 0;
    c.Status(StatusSlow) = static_cast<int16_t>(c.Evaluate(D500));
  }
  // The stop runs after the swap and independently of it.
  if (c.Has(c.T, kBlinkAbility)) c.Status(StatusStop) = static_cast<int16_t>(c.Evaluate(D350));
}

// Takes the target's haste to hasten the actor.
void StealHaste(EffectCall& c) {
  // Haste on the target is replaced by slow.
  if (c.Status(StatusHaste) > 0) {
    c.Status(StatusHaste) = 0;
    c.Status(StatusSlow) = static_cast<int16_t>(c.Evaluate(D500));
  }
  if (c.Has(c.T, kStopsOnHasteLoss)) c.Status(StatusStop) = static_cast<int16_t>(c.Evaluate(ScaledRnd(100, 100)));
  // The actor's haste is overwritten rather than extended, so a longer haste already in place is
  // replaced by the value of D500. The actor is hastened even when the target had no haste.
  c.ActorStatus(StatusHaste) = static_cast<int16_t>(c.Evaluate(D500));
}

// Evaluated in the PlusRnd form, where only the base is scaled by k and the draw is added
// afterwards.
constexpr Value kSleep = PlusRnd(400, 200);
// Evaluated in the ScaledRnd form, where the draw is scaled by k along with the base.
constexpr Value kParalysis = ScaledRnd(200, 250);

// Each row lists the action ids it covers, the steps Run carries out in order, and an optional
// function that Run calls after them. A failed RollFor skips the steps that follow it, by the
// count the step carries. Steps placed before a roll, such as the barriers of 1614 or the guard
// stance of 281, land anyway. Rows with several rolls, such as 1860 or 1874, roll each one
// independently. A row's function runs even when its roll failed, as MarkMember does for 1589.
// Cancel(2) additionally has Close cap the gauge at 3500.
constexpr Recipe kStatusRecipes[] = {
    // Statuses given without a roll: permanent, long and counter values.
    {{142, 601}, {S(StatusFloat, kPermanent)}},
    {{1249}, {S(StatusStop, kPermanent)}},
    {{553}, {S(StatusMagicBarrier, kPermanent)}},
    {{552}, {S(StatusPhysicalBarrier, kPermanent)}},
    {{1461}, {S(StatusGuardStance, kPermanent)}},
    {{129, 844}, {S(StatusGuardStance, kPermanent), S(StatusMagicStance, kPermanent)}},
    {{1464}, {S(StatusMagicStance, kPermanent)}},
    {{1224}, {S(StatusLevelOne, kPermanent)}},
    {{284}, {S(StatusAutoStrike, kPermanent)}},
    {{1928}, {}, &ImageWhenOff},
    {{111, 210, 1390, 1530}, {}, &StackImage},
    {{104, 305, 402, 565, 730, 753, 771, 1635, 1648}, {S(StatusSilence, kPermanent)}},
    {{109, 252, 304, 372, 404, 574, 704, 712, 757, 1326, 1418}, {S(StatusBlind, kPermanent)}},
    {{267, 411, 1636}, {S(StatusShrunk, kPermanent)}},
    {{266, 412}, {S(StatusChangedForm, kPermanent)}},
    {{1339}, {S(StatusShrunk, kPermanent), S(StatusChangedForm, kPermanent)}},
    {{374, 410, 768, 1379, 1417, 1423}, {S(StatusUndead, kPermanent)}},
    {{1255}, {S(StatusHpDrain, kPermanent)}},
    {{386}, {S(StatusElementWeakFirst, kPermanent)}},
    {{1389}, {S(StatusElementWeakFirst + 1, kPermanent)}},
    {{1509}, {S(StatusElementWeakFirst + 2, kPermanent)}},
    {{1528}, {}, &WeaknessByAnimation},
    {{1785},
     {S(StatusElementWeakFirst, kPermanent), S(StatusElementWeakFirst + 1, kPermanent),
      S(StatusElementWeakFirst + 2, kPermanent), S(StatusElementWeakFirst + 3, kPermanent),
      S(StatusElementWeakFirst + 4, kPermanent), S(StatusElementWeakFirst + 5, kPermanent),
      S(StatusElementWeakFirst + 6, kPermanent), S(StatusElementWeakFirst + 7, kPermanent),
      S(StatusElementWeakFirst + 8, kPermanent), Message(4)}},
    {{1764}, {S(StatusVulnerable, kPermanent), Message(8)}},
    {{1825}, {S(StatusNonElementalNull, kPermanent), Message(7)}},
    {{554, 850}, {S(StatusSlow, kOff), S(StatusHaste, kPermanent)}},
    {{269, 1256, 1335, 1407, 1410, 1422, 1556, 1576, 1826}, {S(StatusActionCountdown, Fixed(600))}},
    {{1914}, {S(StatusActionCountdown, Fixed(1200))}},
    {{1338}, {S(StatusBlind, kPermanent), S(StatusPoison, DP)}},
    {{1340}, {S(StatusUndead, kPermanent), S(StatusPoison, DP)}},
    {{114, 302, 306, 416, 551, 744, 875, 1471, 1661}, {S(StatusBerserk, kPermanent), Cancel(1)}},
    {{1794, 1814}, {S(StatusBlind, kPermanent), S(StatusConfusion, kPermanent), Cancel(1)}},
    {{112, 307, 405, 572, 713, 721, 758, 765, 803, 876, 1368, 1412, 1419, 1771},
     {S(StatusConfusion, kLong), Cancel(1)}},
    {{1548}, {S(StatusBerserk, kLong), S(StatusConfusion, kLong), Cancel(1)}},
    {{390}, {S(StatusBerserk, Fixed(500)), S(StatusHaste, Scaled(1000)), Cancel(1)}},
    {{1521}, {}, &FrenzyOnOthers},

    // Timed statuses given without a roll.
    {{137, 605, 902, 1613, 1677}, {S(StatusRegen, D500w)}},
    {{279, 1337, 1685}, {S(StatusRegen, D500w), Clear(2)}},
    {{1579, 1615}, {S(StatusRegen, D500w), S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000)}},
    {{144, 309, 408, 544, 545, 742, 877, 1257, 1472}, {S(StatusStop, D350)}},
    {{1442}, {S(StatusStop, D350), S(StatusActionCountdown, Fixed(2))}},
    {{148, 417, 707, 708, 1540}, {S(StatusFrozen, D350)}},
    {{195, 526, 735, 1332, 1612, 1670}, {S(StatusMagicBarrier, D2000)}},
    {{194, 525, 734, 1331, 1611, 1626}, {S(StatusPhysicalBarrier, D2000)}},
    {{199}, {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000)}},
    {{1817}, {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000), Message(15)}},
    {{1671}, {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000)}},
    {{1935}, {S(StatusMagicBarrier, Scaled(350)), S(StatusPhysicalBarrier, Scaled(350))}},
    {{167, 196, 527, 1616, 1773}, {S(StatusDeflect, Scaled(800))}},
    {{197}, {S(StatusEffectShield, D2000)}},
    {{198}, {S(StatusImmunity, D2000)}},
    {{1632}, {S(StatusImmunity, D2000), S(StatusEffectShield, D2000)}},
    {{191},
     {S(StatusElementShieldFirst, D2000), S(StatusElementShieldFirst + 1, kOff),
      S(StatusElementShieldFirst + 2, kOff)}},
    {{192},
     {S(StatusElementShieldFirst, kOff), S(StatusElementShieldFirst + 1, D2000),
      S(StatusElementShieldFirst + 2, kOff)}},
    {{193},
     {S(StatusElementShieldFirst, kOff), S(StatusElementShieldFirst + 1, kOff),
      S(StatusElementShieldFirst + 2, D2000)}},
    {{1643},
     {S(StatusElementShieldFirst, D2000), S(StatusElementShieldFirst + 1, D2000),
      S(StatusElementShieldFirst + 2, D2000)}},
    {{141, 150, 287, 541, 1424}, {S(StatusSlow, kOff), S(StatusHaste, D400)}},
    {{295, 567, 610, 1376},
     {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000), S(StatusSlow, kOff), S(StatusHaste, D400)}},
    {{138, 147, 308, 385, 409, 542, 546, 579, 720, 751, 772, 1408, 1750, 1889},
     {S(StatusHaste, kOff), S(StatusSlow, D500)}},
    {{387, 1547}, {S(StatusHpDrain, D300), S(StatusSlow, D500)}},
    {{122, 301, 373, 401, 752, 759}, {S(StatusPoison, DP)}},
    {{123, 303, 403, 564, 739, 754, 760, 802, 813, 1364, 1539, 1688}, {S(StatusSleep, kSleep), Cancel(2)}},
    {{1310}, {S(StatusSleep, PlusRnd(100, 10)), Cancel(2)}},
    {{251, 1549}, {S(StatusSleep, kSleep), S(StatusLevelDrain, PlusRnd(350, 100)), Cancel(2)}},
    {{363, 406, 738, 763, 766, 838, 1334}, {S(StatusParalysis, kParalysis), Cancel(2)}},
    {{151, 414, 755}, {S(StatusLevelDrain, D350)}},
    {{384, 415, 812, 837, 1260}, {S(StatusHpDrain, D300)}},
    {{1902}, {S(StatusHpDrain, D300), S(StatusMpDrain, D300), Message(14)}},
    {{1879}, {S(StatusMpDrain, ScaledRnd(30, 220)), Message(13)}},
    {{1641}, {S(StatusMpRegen, D500w)}},
    {{418, 1474, 1799}, {S(StatusCommandLock, PlusRnd(400, 200))}},
    {{1353}, {S(StatusMagicNull, Scaled(1000)), Message(16)}},
    {{749}, {}, &OneOfFive},

    // Statuses given by resistance rolls.
    {{258}, {}, &BerserkByMember},
    {{1614},
     {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000), RollFor(90, 2, 2),
      S(StatusBerserk, kPermanent), Cancel(1)}},
    {{358}, {RollFor(50, 2, 2), S(StatusBerserk, kLong), Cancel(1)}},
    {{1831}, {RollFor(30, 2, 2), S(StatusBerserk, kLong), Cancel(1)}},
    {{1388, 1555}, {RollFor(70, 5, 1), S(StatusFrozen, D350)}},
    {{1596}, {RollFor(90, 5, 1), S(StatusFrozen, D350)}},
    {{1845}, {RollFor(50, 5, 1), S(StatusFrozen, D350)}},
    {{1874},
     {RollFor(100, 5, 1), S(StatusFrozen, D350), RollFor(100, 6, 1), S(StatusBurning, ScaledRnd(100, 200))}},
    {{1751}, {RollFor(80, 52, 2), S(StatusGuardStance, kPermanent), S(StatusMagicStance, kPermanent)}},
    {{1252, 1923}, {RollFor(33, 21, 1), S(StatusSlow, D500)}},
    {{1939}, {RollFor(66, 21, 1), S(StatusSlow, D500), RollFor(75, 53, 1), S(StatusHpDrain, D300)}},
    {{1554}, {RollFor(50, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500)}},
    {{1595}, {RollFor(90, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500)}},
    {{1795}, {RollFor(100, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500)}},
    {{1589}, {RollFor(100, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500)}, &MarkMember},
    {{1360},
     {RollFor(100, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500), RollFor(100, 53, 1),
      S(StatusHpDrain, D300)}},
    {{1578},
     {RollFor(100, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500), RollFor(90, 41, 1),
      S(StatusUndead, kPermanent)}},
    {{1621},
     {RollFor(100, 21, 2), S(StatusHaste, kOff), S(StatusSlow, D500), RollFor(80, 31, 1), S(StatusPoison, D300)}},
    {{853}, {RollFor(33, 31, 1), S(StatusPoison, DP)}},
    {{1593}, {RollFor(90, 31, 1), S(StatusPoison, DP)}},
    {{1853, 1945}, {RollFor(80, 31, 1), S(StatusPoison, DP)}},
    {{1631},
     {S(StatusMagicBarrier, D2000), S(StatusPhysicalBarrier, D2000), RollFor(80, 31, 1), S(StatusPoison, D300)}},
    {{1591}, {RollFor(90, 32, 1), S(StatusSilence, kPermanent)}},
    {{1786, 1941}, {RollFor(50, 32, 1), S(StatusSilence, kPermanent)}},
    {{1860},
     {RollFor(50, 32, 1), S(StatusSilence, kPermanent), RollFor(50, 31, 1), S(StatusPoison, D300),
      RollFor(50, 34, 1), S(StatusBlind, kLong)}},
    {{1700}, {RollFor(40, 33, 2), S(StatusSleep, ScaledRnd(200, 400)), Cancel(2)}},
    {{1622},
     {RollFor(100, 33, 2), S(StatusSleep, ScaledRnd(200, 400)), Cancel(2), RollFor(80, 38, 1),
      S(StatusLevelDrain, ScaledRnd(200, 300))}},
    {{821}, {RollFor(25, 34, 1), S(StatusBlind, kPermanent)}},
    {{826}, {RollFor(30, 34, 1), S(StatusBlind, kPermanent)}},
    {{1938}, {RollFor(33, 34, 1), S(StatusBlind, kPermanent)}},
    {{1594}, {RollFor(90, 34, 1), S(StatusBlind, kPermanent)}},
    {{1919, 1924}, {RollFor(33, 34, 1), S(StatusBlind, kLong)}},
    {{359, 1701, 1704, 1705}, {RollFor(50, 34, 1), S(StatusBlind, kLong)}},
    {{1800, 1809, 1843}, {RollFor(90, 34, 1), S(StatusBlind, kLong), RollFor(100, 53, 1), S(StatusHpDrain, D300)}},
    {{355, 897}, {RollFor(70, 35, 2), S(StatusConfusion, kLong), Cancel(1)}},
    {{1832}, {RollFor(50, 35, 2), S(StatusConfusion, kLong), Cancel(1)}},
    {{1592}, {RollFor(90, 35, 1), S(StatusConfusion, kLong)}},
    {{1854},
     {RollFor(25, 35, 2), S(StatusConfusion, kLong), Cancel(1), RollFor(50, 32, 1), S(StatusSilence, kPermanent)}},
    {{157, 880}, {RollFor(80, 36, 2), S(StatusParalysis, Scaled(250)), Cancel(2)}},
    {{746, 818, 1518, 1908}, {RollFor(75, 36, 2), S(StatusParalysis, Scaled(300)), Cancel(2)}},
    {{281}, {S(StatusGuardStance, kPermanent), RollFor(75, 36, 2), S(StatusParalysis, Scaled(300)), Cancel(2)}},
    {{874, 1508}, {RollFor(50, 36, 2), S(StatusParalysis, Scaled(300)), Cancel(2)}},
    {{774, 1391},
     {RollFor(80, 31, 1), S(StatusPoison, DP), RollFor(80, 36, 2), S(StatusParalysis, Scaled(250)), Cancel(2),
      RollFor(80, 38, 1), S(StatusLevelDrain, D350)}},
    {{1855}, {RollFor(100, 37, 2), S(StatusPetrify, kPermanent), Cancel(2)}},
    {{1859}, {RollFor(40, 38, 1), S(StatusCommandLock, PlusRnd(400, 200))}},
    {{1942},
     {RollFor(30, 39, 1), S(StatusShrunk, kPermanent), RollFor(30, 40, 1), S(StatusChangedForm, kPermanent)}},
    {{823, 1766}, {RollFor(50, 41, 1), S(StatusUndead, kPermanent)}},
    {{1823, 1900}, {RollFor(70, 41, 1), S(StatusUndead, kPermanent)}},
    {{1431}, {RollFor(90, 41, 2), S(StatusUndead, kPermanent), S(StatusBlind, kLong)}},
    {{1780}, {RollFor(100, 52, 2), S(StatusNoDefence, kPermanent), Message(3)}},
    {{828, 887, 1796}, {RollFor(75, 53, 1), S(StatusHpDrain, D300)}},
    {{1961}, {RollFor(100, 53, 1), S(StatusHpDrain, D300)}},
    {{1400, 1898}, {RollFor(100, 53, 2), S(StatusHpDrain, D300), S(StatusMpDrain, D300)}},
    {{273, 904, 1501, 1533, 1597, 1630, 1776, 1820, 1850, 1964},
     {RollFor(60, 31, 1), S(StatusPoison, DP), RollFor(60, 32, 1), S(StatusSilence, kPermanent),
      RollFor(60, 34, 1), S(StatusBlind, kPermanent), RollFor(60, 35, 2), S(StatusConfusion, kLong), Cancel(1),
      RollFor(60, 39, 1), S(StatusShrunk, kPermanent), RollFor(60, 21, 2), S(StatusHaste, kOff),
      S(StatusSlow, D500)}},

    // Statuses taken away.
    {{110, 329, 615, 736, 762, 1650, 1660, 1676, 1679, 1933}, {Clear(2)}},
    {{115, 413, 722, 1485, 1642, 1645, 1680, 1778}, {Clear(3)}},
    // The dispel takes the contact mark with the barriers.
    {{162, 1510}, {Clear(4), SetFlag(FighterFlagsTable::ContactFreezeColumn, 0)}},
    {{161, 528, 1689}, {Clear(5)}},
    {{400}, {Clear(6)}},
    {{524, 1617}, {Clear(7)}},
    {{1620}, {Clear(3), Clear(2)}},
    {{514}, {S(StatusBerserk, kOff)}},
    {{871, 1361, 1362, 1968}, {S(StatusFloat, kOff)}},
    {{103, 507, 1690}, {S(StatusPoison, kOff)}},
    {{510, 1692}, {S(StatusSilence, kOff)}},
    {{508, 1693}, {S(StatusBlind, kOff)}},
    {{1655}, {S(StatusPoison, kOff), S(StatusSilence, kOff), S(StatusBlind, kOff)}},
    {{515, 1691}, {S(StatusParalysis, kOff)}},
    {{509}, {S(StatusPetrify, kOff)}},
    {{512}, {S(StatusShrunk, kOff)}},
    {{513}, {S(StatusChangedForm, kOff)}},
    {{511, 1694}, {S(StatusUndead, kOff)}},
    {{106, 1867}, {}, &ToggleShrunk},
    {{124, 1866}, {}, &ToggleChangedForm},
    {{130, 407, 714, 740, 764, 886, 1428}, {}, &TogglePetrify},
    {{1484}, {}, &SlowDeflected},
    {{1588}, {}, &StealHaste},
};

// Built at compile time from the table. It maps an action id to its row plus one, with 0 meaning
// no row, which is how FindStatusRecipe reads it.
constexpr auto kStatusIndex = IndexRecipes(kStatusRecipes);
// Counts every id listed across all rows. Adding or removing an id without updating 365 stops the
// build.
static_assert(CountRecipeIds(kStatusRecipes) == 365);

}  // namespace

const Recipe* FindStatusRecipe(int32_t id) {
  // Ids outside 0 to kActionIds - 1 have no recipe and are never used to read the index.
  if (id < 0 || id >= kActionIds) return nullptr;
  const int16_t row = kStatusIndex[static_cast<size_t>(id)];
  // Subtracting 1 undoes the offset that keeps 0 free for a missing id, so an index entry of 1
  // points at the first row, which covers ids 142 and 601.
  return row == 0 ? nullptr : &kStatusRecipes[row - 1];
}

}  // namespace qrzt::effects
