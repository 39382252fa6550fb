// The formula of every action id that has one: one row per group of ids
// sharing a recipe, with its family and parameters; a compile-time index
// from id to row.
#include "battle/rules/damage/formula_table.h"

#include <array>

#include "battle/rules/damage/damage.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// A plain weapon strike fills only ids and family; every other field keeps FormulaRow's defaults,
// so RunFamily gets no parameters for these rows.
constexpr FormulaRow Strike(const char* ids) { return {ids, Family::WeaponStrike}; }
// The multiple k goes into the eighth field, the slot that Spell rows use for their factor; the
// form is always WeaponScaled, and a, k and the enemy pair stay 0.
constexpr FormulaRow Skill(const char* ids, double k) {
  return {ids, Family::WeaponSkill, Form::WeaponScaled, 0, 0, 0, 0, k};
}
// Special weapon forms carry no numbers; the form alone tells RunFamily which recipe to use.
constexpr FormulaRow SkillForm(const char* ids, Form form) { return {ids, Family::WeaponSkill, form}; }
// Only row 333 uses this family; it has no parameters.
constexpr FormulaRow Throw(const char* ids) { return {ids, Family::ThrowFormula}; }
// Int(a + k x Rnd) times the magic power; an enemy actor's a and k where
// the row gives them by side.
constexpr FormulaRow Spell(const char* ids, int32_t a, int32_t k, uint16_t elements) {
  // Plain form leaves the enemy pair at 0 and the factor at 1, so both sides use the same a and k.
  return {ids, Family::RandomSpell, Form::Plain, a, k, 0, 0, 1, elements};
}
// The second pair goes into the enemy slots; the form is BySide, which RunFamily reads to choose
// the pair by the actor's side.
constexpr FormulaRow SpellBySide(const char* ids, int32_t a, int32_t k, int32_t enemy_a, int32_t enemy_k,
                                 uint16_t elements) {
  return {ids, Family::RandomSpell, Form::BySide, a, k, enemy_a, enemy_k, 1, elements};
}
// The form and factor are passed through unchanged; the rows below pair BattleKind with 0.9 or
// 1.2, BattleKindEnemy with 0.85 and FlyingTarget with 1.
constexpr FormulaRow SpellVariant(const char* ids, int32_t a, int32_t k, uint16_t elements, Form form,
                                  double factor) {
  return {ids, Family::RandomSpell, form, a, k, 0, 0, factor, elements};
}
// Same field layout as Spell, but in the StrengthSpell family, and always with Plain form and
// factor 1.
constexpr FormulaRow StrengthSpell(const char* ids, int32_t a, int32_t k, uint16_t elements) {
  return {ids, Family::StrengthSpell, Form::Plain, a, k, 0, 0, 1, elements};
}
// Form and factor default to BySide and 1; only row 1703 overrides both, with
// BySideBattleKindEnemy and 0.9.
constexpr FormulaRow StrengthBySide(const char* ids, int32_t a, int32_t k, int32_t enemy_a, int32_t enemy_k,
                                    uint16_t elements, Form form = Form::BySide, double factor = 1) {
  return {ids, Family::StrengthSpell, form, a, k, enemy_a, enemy_k, factor, elements};
}
// Int(a + k x Rnd) times Int(ActorMagic x ActorLevel / d) + 4.
constexpr FormulaRow MagicLevel(const char* ids, int32_t a, int32_t k, int32_t d) {
  // The divisor d is stored as a double in the factor slot, and elements keep their default.
  // Example with d = 128, magic 20 and level 32: 640 / 128 = 5, plus 4 gives 9. With d = 256 the
  // same fighter gets Int(2.5) + 4 = 6.
  return {ids, Family::MagicLevelSpell, Form::Plain, a, k, 0, 0, static_cast<double>(d)};
}
// The fixed power sits in the a slot; k and the enemy pair are 0.
constexpr FormulaRow FixedPower(const char* ids, int32_t power, uint16_t elements) {
  return {ids, Family::FixedSpell, Form::Plain, power, 0, 0, 0, 1, elements};
}
// The enemy power goes into the enemy_a slot, mirroring SpellBySide; for example, row 1336 has 155
// and 115.
constexpr FormulaRow FixedPowerBySide(const char* ids, int32_t power, int32_t enemy_power, uint16_t elements) {
  return {ids, Family::FixedSpell, Form::BySide, power, 0, enemy_power, 0, 1, elements};
}
// UndeadOnly form with no elements; only row 1305 uses it.
constexpr FormulaRow FixedPowerOnUndead(const char* ids, int32_t power) {
  return {ids, Family::FixedSpell, Form::UndeadOnly, power};
}
// Only the power is set; the Plain form separates these rows from HealingWholeSide.
constexpr FormulaRow Healing(const char* ids, int32_t power) {
  return {ids, Family::HealingSpell, Form::Plain, power};
}
// The same family as Healing, but with WholeSideOnly form; rows 113 and 1967 share power 190.
constexpr FormulaRow HealingWholeSide(const char* ids, int32_t power) {
  return {ids, Family::HealingSpell, Form::WholeSideOnly, power};
}
// Only the power is given; the rows use 2, 8 or 10.
constexpr FormulaRow MpSpell(const char* ids, int32_t power) { return {ids, Family::MpSpell, Form::Plain, power}; }
// The amount is taken as given: the rows include 0, the negative -150 and 99999.
constexpr FormulaRow Fixed(const char* ids, int32_t amount, uint16_t elements) {
  return {ids, Family::FixedAmount, Form::Plain, amount, 0, 0, 0, 1, elements};
}
// Restores n (the amount is -n).
constexpr FormulaRow Restore(const char* ids, int32_t n, bool mp = false) {
  // Only rows 504, 505 and 506 set the last flag; other callers take its default, false.
  return {ids, Family::FixedRestore, Form::Plain, n, 0, 0, 0, 1, kNoElement, mp};
}
// n defaults to 0; row 1350 alone passes 2000, with NotOnSelf.
constexpr FormulaRow RestoreForm(const char* ids, Form form, int32_t n = 0) {
  return {ids, Family::FixedRestore, form, n};
}
// Rows 1600 and 1599 pick RecipeHp and RecipeMp; the recipe itself is left to RunFamily.
constexpr FormulaRow Recipe(const char* ids, Form form) { return {ids, Family::RecipeRestore, form}; }
// Elements default to none; among the rows below, only 1232 passes kThunder.
constexpr FormulaRow HpFraction(const char* ids, Form form, uint16_t elements = kNoElement) {
  return {ids, Family::TargetHpFraction, form, 0, 0, 0, 0, 1, elements};
}
// The form alone chooses how much of the actor's HP is used; there are no numbers.
constexpr FormulaRow ActorHp(const char* ids, Form form) { return {ids, Family::ActorHpAmount, form}; }
constexpr FormulaRow Mp(const char* ids, Form form) { return {ids, Family::MpAmount, form}; }
constexpr FormulaRow Special(const char* ids, Form form) { return {ids, Family::SpecialAmount, form}; }

// Each ids string lists single ids and inclusive ranges "a-b", separated by commas. Spaces are
// ignored. A row's position r becomes r + 1 in the index, so rows can be reordered freely, but no
// id may appear in two rows, or BuildIndex fails the static_assert.
constexpr FormulaRow kFormulas[] = {
    // Weapon strikes.
    Strike("1, 2, 8, 24, 364, 366, 367, 389, 391, 710, 715-717, 810, 811, 822, 823, 851, 856, 858, 870, 879, "
           "882, 884, 893, 896, 898, 1204, 1206, 1207, 1221, 1222, 1238-1240, 1246, 1248, 1260, 1334, "
           "1343-1346, 1360, 1373, 1374, 1391, 1399, 1400, 1456-1458, 1461-1464, 1495-1498, 1536, 1538, 1541, "
           "1546, 1574, 1582, 1584, 1702, 1720-1723, 1726, 1727, 1757, 1760, 1769, 1772, 1775, 1778, 1780, "
           "1781, 1810, 1816, 1844, 1898, 1921"),
    // Weapon skills: the weapon's attack times a multiple of the weapon
    // multiplier, or one of the special forms.
    Skill("874, 878, 1218, 1247, 1325, 1401-1404, 1751, 1768, 1798, 1803", 0.5),
    Skill("376-380, 388, 705, 818, 829, 1214-1216, 1230, 1231, 1241, 1327-1329, 1378, 1393, 1435, 1436, "
          "1446, 1447, 1537, 1543, 1559, 1704, 1705, 1758, 1761, 1788, 1815, 1853, 1872, 1920, 1944",
          0.75),
    Skill("1707", 0.8),
    Skill("1836-1838", 1),
    Skill("319-324, 365, 370, 701-703, 741, 835, 836, 873, 883, 1210, 1211, 1234-1237, 1242, 1262, 1324, "
          "1333, 1398, 1409, 1413, 1426, 1427, 1455, 1489, 1490, 1512, 1558, 1577, 1583, 1797, 1802, 1821, "
          "1897, 1972",
          1.5),
    Skill("371, 743, 820, 1491, 1573, 1934", 1.75),
    Skill("1357, 1375, 1411, 1416, 1420, 1421, 1506, 1525, 1557, 1774, 1779, 1787, 1818, 1822, 1911", 2),
    Skill("1223, 1443, 1526, 1912", 3),
    Skill("723", 4),
    Skill("1913", 5),
    SkillForm("889", Form::WeaponRandomFactor),
    SkillForm("1759", Form::WeaponWoundFactor),
    SkillForm("1725", Form::WeaponSturdy),
    SkillForm("397", Form::WeaponFiveSixths),
    SkillForm("399", Form::WeaponHalf),
    SkillForm("262, 294", Form::WeaponLevelMatch),
    Throw("333"),
    // Random spells.
    Spell("119, 310, 531, 1950", 15, 2, kFire),
    Spell("120, 311, 532, 1951", 15, 2, kCold),
    Spell("121, 312, 533, 737, 1952", 15, 2, kThunder),
    Spell("125, 534, 602, 727", 50, 7, kFire),
    Spell("126, 535, 603, 728", 50, 7, kCold),
    Spell("127, 536, 604, 729, 1508", 50, 7, kThunder),
    Spell("128, 607, 867, 868, 1894", 105, 4, kPoison),
    Spell("131, 537, 847, 1863, 1953", 135, 28, kFire),
    Spell("132, 538, 848, 1864, 1954", 135, 28, kCold),
    Spell("133, 539, 849, 1865, 1899, 1955", 135, 28, kThunder),
    Spell("135, 540, 1367, 1369", 234, 18, kNoElement),
    Spell("148, 708, 1388", 11, 4, kCold),
    Spell("152", 50, 150, kNoElement),
    Spell("155, 156", 31, 5, kNoElement),
    Spell("157, 880", 40, 10, kNoElement),
    Spell("158", 55, 8, kCold),
    Spell("159", 55, 8, kFire),
    Spell("160", 55, 8, kThunder),
    Spell("164", 100, 13, kEarth),
    Spell("165", 115, 13, kFire | kCold | kThunder | kWind),
    Spell("166", 108, 18, kWind),
    Spell("169", 135, 23, kWater),
    Spell("170", 75, 25, kFire),
    Spell("171, 1553", 205, 18, kNoElement),
    Spell("172", 150, 50, kDark),
    Spell("253", 70, 10, kEarth),
    Spell("255", 18, 3, kWind),
    Spell("256, 845", 50, 7, kWind),
    Spell("257", 135, 18, kWind),
    Spell("268", 72, 8, kWater),
    Spell("272", 62, 7, kFire),
    Spell("282, 1592", 80, 28, kWind),
    Spell("283", 90, 20, kFire),
    Spell("286, 1892", 144, 20, kWater),
    Spell("325", 122, 12, kWater),
    Spell("334", 50, 15, kFire),
    Spell("335", 50, 15, kWater),
    Spell("336", 50, 15, kThunder),
    Spell("346", 75, 27, kNoElement),
    Spell("350", 107, 16, kFire | kWind),
    Spell("357, 1896", 45, 18, kDark),
    Spell("358", 23, 120, kFire),
    Spell("359", 64, 9, kDark),
    Spell("360", 11, 45, kFire),
    Spell("550, 608, 869, 1895", 65, 10, kEarth),
    Spell("611, 1488", 221, 20, kNoElement),
    Spell("706", 21, 10, kFire | kCold | kThunder),
    Spell("726", 44, 8, kFire),
    Spell("746", 55, 8, kNoElement),
    Spell("773, 885", 75, 18, kThunder),
    Spell("804", 55, 5, kEarth),
    Spell("805", 125, 10, kEarth),
    Spell("821", 40, 10, kWind),
    Spell("824, 825", 60, 15, kNoElement),
    Spell("826", 15, 10, kNoElement),
    Spell("827", 65, 8, kNoElement),
    Spell("828", 40, 12, kNoElement),
    Spell("830", 40, 7, kThunder),
    Spell("837", 35, 7, kPoison),
    Spell("853", 40, 10, kPoison),
    Spell("854", 170, 7, kNoElement),
    Spell("861, 862", 63, 7, kFire),
    Spell("863, 864", 63, 7, kCold),
    Spell("865, 866", 63, 7, kThunder),
    Spell("887", 35, 34, kWater),
    Spell("901", 110, 10, kWater),
    Spell("904, 1964", 100, 4, kWind | kDark),
    Spell("905", 190, 56, kNoElement),
    Spell("906, 1513", 130, 30, kFire | kCold | kThunder),
    Spell("1205", 50, 16, kNoElement),
    Spell("1208", 90, 28, kFire),
    Spell("1209", 90, 28, kCold),
    Spell("1252", 70, 28, kWater),
    Spell("1330", 144, 18, kNoElement),
    Spell("1341", 55, 4, kCold),
    Spell("1354", 82, 10, kFire | kCold | kThunder),
    Spell("1355", 82, 10, kDark),
    Spell("1394", 140, 23, kCold),
    Spell("1431", 55, 4, kDark),
    Spell("1440", 188, 18, kHoly),
    Spell("1441", 60, 14, kNoElement),
    Spell("1442", 20, 4, kNoElement),
    Spell("1445", 50, 24, kNoElement),
    Spell("1451, 1893", 110, 24, kNoElement),
    Spell("1453", 334, 18, kNoElement),
    Spell("1518", 110, 20, kNoElement),
    Spell("1519", 110, 28, kDark),
    Spell("1520", 150, 40, kWind | kWater),
    Spell("1555", 78, 20, kCold),
    Spell("1587", 150, 20, kWater),
    Spell("1591", 80, 28, kFire),
    Spell("1593", 80, 28, kPoison),
    Spell("1594", 80, 28, kHoly),
    Spell("1595", 80, 28, kWater),
    Spell("1596", 80, 28, kCold),
    Spell("1598", 100, 18, kEarth),
    Spell("1700", 60, 10, kHoly),
    Spell("1701", 70, 13, kDark),
    Spell("1710", 65, 10, kWater),
    Spell("1766, 1800", 88, 22, kWind),
    Spell("1767", 300, 40, kNoElement),
    Spell("1786", 88, 22, kDark),
    Spell("1792", 152, 38, kFire),
    Spell("1796", 110, 50, kHoly | kDark),
    Spell("1807", 223, 28, kFire),
    Spell("1809", 180, 28, kFire),
    Spell("1830", 50, 220, kEarth),
    Spell("1834", 172, 15, kWater),
    Spell("1845", 140, 32, kCold),
    Spell("1847", 150, 32, kNoElement),
    Spell("1849", 163, 32, kNoElement),
    Spell("1854", 120, 43, kNoElement),
    Spell("1855", 55, 20, kNoElement),
    Spell("1856", 181, 30, kHoly | kDark),
    Spell("1859", 31, 20, kThunder),
    Spell("1860", 105, 40, kPoison),
    Spell("1873", 100, 34, kNoElement),
    Spell("1875", 160, 45, kFire | kCold),
    Spell("1876", 160, 36, kHoly | kDark),
    Spell("1877", 120, 20, kDark),
    Spell("1878", 120, 20, kHoly),
    Spell("1879", 99, 25, kNoElement),
    Spell("1884", 185, 39, kAllNine),
    Spell("1890", 110, 18, kWind),
    Spell("1902", 50, 25, kNoElement),
    Spell("1903", 160, 30, kWater | kDark),
    Spell("1908", 120, 20, kNoElement),
    Spell("1919", 20, 20, kNoElement),
    Spell("1923", 55, 18, kWater),
    Spell("1924", 60, 24, kWater | kHoly),
    Spell("1931", 234, 18, kDark),
    Spell("1938", 65, 10, kWind),
    Spell("1939", 88, 10, kWater),
    Spell("1941, 1942", 50, 60, kNoElement),
    Spell("1943", 40, 110, kNoElement),
    Spell("1945", 88, 10, kPoison),
    Spell("1948", 88, 7, kCold),
    Spell("1969", 135, 16, kWater),
    SpellBySide("317", 110, 20, 25, 6, kFire),
    SpellBySide("347, 1347", 75, 25, 55, 25, kWind),
    SpellBySide("352", 87, 16, 55, 16, kWater),
    SpellBySide("897", 20, 4, 40, 24, kDark),
    SpellBySide("1754", 240, 22, 180, 22, kWind),
    SpellBySide("1795", 140, 20, 110, 20, kWind),
    SpellVariant("1449", 130, 30, kFire | kCold | kThunder, Form::BattleKind, 0.9),
    SpellVariant("1452", 100, 16, kDark, Form::BattleKind, 1.2),
    SpellVariant("1839", 180, 36, kFire, Form::BattleKindEnemy, 0.85),
    SpellVariant("1840", 180, 36, kCold, Form::BattleKindEnemy, 0.85),
    SpellVariant("1841", 180, 36, kThunder, Form::BattleKindEnemy, 0.85),
    SpellVariant("1386", 100, 30, kNoElement, Form::FlyingTarget, 1),
    // Strength spells.
    StrengthSpell("354", 25, 3, kNoElement),
    StrengthSpell("355", 42, 5, kNoElement),
    StrengthSpell("809", 55, 3, kNoElement),
    StrengthSpell("857", 240, 7, kNoElement),
    StrengthSpell("1362, 1968", 380, 30, kNoElement),
    StrengthSpell("1379", 10, 20, kEarth),
    StrengthSpell("1554", 80, 24, kNoElement),
    StrengthSpell("1806", 130, 20, kWind),
    StrengthSpell("1819", 125, 40, kDark),
    StrengthSpell("1823, 1900", 80, 33, kPoison),
    StrengthSpell("1831", 125, 20, kDark),
    StrengthSpell("1832", 125, 20, kWind),
    StrengthSpell("1843", 120, 42, kNoElement),
    StrengthSpell("1851", 40, 10, kNoElement),
    StrengthSpell("1881", 145, 25, kNoElement),
    StrengthSpell("1946", 190, 50, kNoElement),
    StrengthSpell("1947", 135, 40, kNoElement),
    StrengthBySide("1359", 175, 30, 125, 10, kEarth),
    StrengthBySide("1703", 100, 22, 120, 22, kWind, Form::BySideBattleKindEnemy, 0.9),
    // Magic-level spells.
    MagicLevel("313", 45, 6, 128),
    MagicLevel("314", 230, 26, 128),
    MagicLevel("318, 548, 724", 45, 6, 256),
    MagicLevel("1473, 1542, 1551, 1783, 1868, 1869", 90, 12, 256),
    // Fixed spells.
    FixedPower("117, 280, 1284, 1366, 1370, 1891", 211, kHoly),
    FixedPower("1793", 211, kDark),
    FixedPower("1323", 100, kHoly),
    FixedPower("1932", 200, kEarth),
    FixedPower("801", 60, kNoElement),
    FixedPower("814", 55, kNoElement),
    FixedPowerBySide("1336", 155, 115, kCold),
    FixedPowerOnUndead("1305", 225),
    // Healing spells.
    Healing("101, 1432", 17),
    Healing("161", 30),
    Healing("1933", 60),
    Healing("107, 806, 1930", 65),
    Healing("902", 85),
    Healing("1385, 1801, 1444, 1544, 1929", 190),
    HealingWholeSide("113, 1967", 190),
    // MP spells.
    MpSpell("105, 136, 549, 725, 767, 1415, 1711, 1870, 1871", 8),
    MpSpell("162", 10),
    MpSpell("1259", 2),
    // Fixed amounts.
    Fixed("139", 0, kNoElement),
    Fixed("18", 4, kNoElement),
    Fixed("815", 100, kNoElement),
    Fixed("356", 666, kNoElement),
    Fixed("259", 1000, kNoElement),
    Fixed("1940", 2444, kNoElement),
    Fixed("1434, 1527", 9999, kNoElement),
    Fixed("1507", 9999, kThunder),
    Fixed("1228, 1349, 1812, 1905", 99999, kNoElement),
    Fixed("1509", 99999, kThunder),
    Fixed("570", -150, kNoElement),
    // Fixed restores.
    Restore("501, 840, 842", 100),
    Restore("502, 841, 843", 500),
    Restore("265", 1000),
    Restore("1351", 99999),
    Restore("504", 40, true),
    Restore("505", 120, true),
    Restore("506", 300, true),
    RestoreForm("260", Form::ActorHp),
    RestoreForm("1350", Form::NotOnSelf, 2000),
    // The recipe book.
    Recipe("1600", Form::RecipeHp),
    Recipe("1599", Form::RecipeMp),
    // Shares of the target's HP.
    HpFraction("143, 348, 606, 1255, 1550, 1852, 1454", Form::HalfHpUp),
    HpFraction("149, 278, 1888", Form::ThreeQuartersHpUp),
    HpFraction("1203", Form::AllHp),
    HpFraction("1450, 1585", Form::AllHpButOne),
    HpFraction("275, 1776", Form::RandomPartOfHp),
    HpFraction("808, 1811", Form::HalfMaxHp),
    HpFraction("1383, 1392, 1483, 1974, 1961", Form::HalfMaxHpUp),
    HpFraction("1580, 1590, 1708", Form::QuarterMaxHpUp),
    HpFraction("1232", Form::QuarterMaxHpUp, kThunder),
    HpFraction("1348", Form::EighthMaxHpUp),
    HpFraction("1916", Form::NineTenthsMaxHp),
    HpFraction("400", Form::HealEighth),
    HpFraction("1459", Form::HealQuarter),
    HpFraction("1874", Form::HealToFull),
    HpFraction("1405", Form::LowestPartyMaxHp),
    HpFraction("859", Form::SparedBlow),
    HpFraction("6", Form::PoisonTick),
    // Amounts from the actor's HP.
    ActorHp("392, 1709", Form::ActorAllHp),
    ActorHp("745", Form::ActorHalfHp),
    ActorHp("891", Form::ActorThirdHp),
    ActorHp("271, 1219, 1762", Form::ActorMissingHp),
    ActorHp("261", Form::ActorHalfMissingHp),
    ActorHp("1233", Form::ActorHalfMissingHpUp),
    ActorHp("1500", Form::ActorHalfMaxHpUp),
    // MP amounts.
    Mp("276", Form::ResistedHalfMp),
    Mp("1882, 1883, 1937", Form::AllMp),
    Mp("839", Form::MpByLevel),
    Mp("1430", Form::MpRestoreByLevel),
    Mp("5", Form::MpRestoreByStats),
    // Special amounts.
    Special("7", Form::RegenTick),
    Special("331", Form::LevelAndChance),
    Special("1220", Form::LevelTimesFifty),
    Special("274", Form::Steps),
    Special("1229", Form::Defeats),
    Special("1433", Form::AnimationHits),
    Special("146", Form::FixedMultiplierBurst),
};

// The array is one larger than the highest id, so index 1974 is valid and slot 0 is never used.
constexpr int kFormulaIds = 1975;  // ids 1..1974

// Calls visit(id) for every id of a row's list "a, b-c, ...".
template <typename Visit>
constexpr void ForEachId(const char* ids, Visit visit) {
  // first holds the start of a range; n is -1 until a digit of the current entry is read.
  int first = -1;
  int n = -1;
  bool range = false;
  // There is no loop condition; the return on the terminator ends the loop.
  for (const char* p = ids;; ++p) {
    const char ch = *p;
    if (ch >= '0' && ch <= '9') {
      // The first digit replaces the -1 with 0 before accumulating. For example, "715" builds 7,
      // then 71, then 715.
      n = (n < 0 ? 0 : n * 10) + (ch - '0');
    } else if (ch == '-') {
      // The left bound is saved and a new number is started; the range is expanded only when its
      // entry closes.
      first = n;
      n = -1;
      range = true;
    } else if (ch == ',' || ch == '\0') {
      if (range) {
        // "715-717" visits 715, 716 and 717. A reversed range such as "9-5" visits nothing.
        for (int id = first; id <= n; ++id) visit(id);
      } else {
        // An empty entry, such as an empty string or a trailing comma, reaches here with n = -1;
        // BuildIndex rejects it because it is below 1.
        visit(n);
      }
      // Both flags are reset so the next entry starts clean, whether it is a single id or a range.
      range = false;
      n = -1;
      if (ch == '\0') return;
    }
  }
}

// The index is built once at compile time. It maps each id to its row and records whether the
// table was well formed.
struct FormulaIndex {
  // Storing r + 1 lets the zero-filled array mean that no id has a formula. int16_t caps the table
  // at 32767 rows.
  std::array<int16_t, kFormulaIds> row{};  // row + 1, 0 = no formula
  // Counts ids that were accepted; rejected ids are not counted.
  int ids = 0;
  bool valid = true;  // every id within 1..1974 and listed once
};

// Walks every row's list through ForEachId. Since kIndex is constexpr, the whole walk runs during
// compilation.
constexpr FormulaIndex BuildIndex() {
  FormulaIndex index;
  for (size_t r = 0; r < std::size(kFormulas); ++r) {
    ForEachId(kFormulas[r].ids, [&](int id) {
      // An out-of-range id or one already taken only clears valid; the first row to claim an id
      // keeps it.
      if (id < 1 || id >= kFormulaIds || index.row[static_cast<size_t>(id)] != 0) {
        index.valid = false;
        return;
      }
      // For example, id 715 lies in the first row, so slot 715 receives 1.
      index.row[static_cast<size_t>(id)] = static_cast<int16_t>(r + 1);
      ++index.ids;
    });
  }
  return index;
}

// If any check fails, the static_asserts below turn it into a compile error, so a bad table cannot
// build.
constexpr FormulaIndex kIndex = BuildIndex();
static_assert(kIndex.valid, "a formula id is listed twice or lies outside 1..1974");
// Every action id with a formula, the two recipe formulas among them.
static_assert(kIndex.ids == 592);

}  // namespace

// The bounds check comes before indexing, so any int32_t is accepted. For id 715 the slot holds 1,
// and the result is &kFormulas[0].
const FormulaRow* FindFormula(int32_t formula_id) {
  if (formula_id < 1 || formula_id >= kFormulaIds) return nullptr;
  const int16_t row = kIndex.row[static_cast<size_t>(formula_id)];
  // A slot holding 0 means no row lists the id.
  return row == 0 ? nullptr : &kFormulas[row - 1];
}

void RunDamageFormula(Game& g, DamageCalc& c) {
  // An id without a formula leaves c as it was; otherwise RunFamily applies the row's family and
  // parameters.
  if (const FormulaRow* row = FindFormula(c.FormulaId)) RunFamily(g, c, *row);
}

}  // namespace qrzt
