// QRZT.dat: a complete placeholder game database, built in the game's own
// tables and written with the game's own writer and scramble. Names are
// Japanese placeholders made of a short word for the kind of thing and its
// id (「どうぐ１２」, 「かこう1100」), so that any id seen on screen can be
// looked up; they fit the game's columns: at most 72 pixels (six full-width
// characters at 12 pixels) for items, enemies and actions, four-digit ids in
// half-width digits, and 45 pixels for spells, whose battle list has three
// columns. Jobs have two-character names, as the shop's member column shows.
#include "frame/database.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "formations.h"
#include "pictures_geometry.h"
#include "platform/files.h"
#include "sampledata.h"

namespace sampledata {

namespace {

using qrzt::Database;

std::string FullWidth(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  for (char c : std::to_string(n)) out += kDigits[c - '0'];
  return out;
}

// Ids of four digits are written in half-width digits to keep names short.
std::string Named(const char* word, int id) { return word + (id < 1000 ? FullWidth(id) : std::to_string(id)); }
std::string HelpOf(const std::string& name) { return name + "のせつめい。"; }

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Actions 0..3999 by id range.
constexpr const char* kSpellSchools[] = {"しろ", "くろ", "とき", "せい", "よぶ"};

// Spell s = action 101 + s, s 0..117: the school and the spell's number in
// half-width digits (「しろ12」, 36 pixels).
std::string SpellName(int s) { return kSpellSchools[s / 24] + std::to_string(s % 24 + 1); }

// Commands that act on the fighter itself: defend, row change, the ticks of
// the periodic statuses and coming back down from a jump.
bool IsOwnAction(int a) { return (a >= 3 && a <= 7) || a == 9 || a == 24; }

void FillActions(Database& db) {
  auto& t = db.ActionTable;
  auto& x = db.ActionTexts;
  for (int a = 1; a < 4000; ++a) {
    std::string name;
    std::string display;
    int cls = 2, target = 1, anim = 8, category = 0, mp = 0, delay = 0, reach = 1;
    if (a <= 2) {  // the plain attack of each hand
      name = "こうげき";
      anim = 1;
    } else if (a <= 100) {  // the plain commands: state changes of the fighters
      name = display = Named("コマンド", a);
      cls = 3;
      anim = 3;
      if (IsOwnAction(a)) target = 0;
    } else if (a <= 218) {
      const int s = a - 101;
      name = display = SpellName(s);
      cls = 4;  // cast from the caster's place
      anim = 0;
      category = s / 24 + 1;
      mp = 2 + (s % 24) * 3;
      delay = 10 + (s % 24);
      reach = 0;
      if (s < 24) {  // white magic heals the party
        target = 5;
        t.StartOnParty(a) = 1;
        t.Restorative(a) = 1;
      }
    } else if (a <= 250) {
      name = display = std::string("うた") + std::to_string(a - 218);
      cls = 3;
      anim = 5;
      category = 7;
      target = 5;
    } else if (a <= 298) {  // enemy skills the party can learn
      name = display = std::string("あお") + std::to_string(a - 250);
      cls = 4;
      anim = 2;
      category = 5;
      mp = 5 + (a - 251) * 2;
      reach = 0;
    } else if (a < 1000) {
      name = display = Named("わざ", a);
      anim = 5 + a % 3;
    } else if (a < 1100) {  // the effects of items 1..99
      name = display = Named("どうぐ", a - 1000);
      cls = 3;
      anim = 0;
      if (a - 1000 <= 30) {
        target = 5;
        t.StartOnParty(a) = 1;
        t.Restorative(a) = 1;
      }
    } else if (a < 1600) {
      name = display = Named("てきわざ", a);
      cls = 1 + a % 2;
    } else if (a < 1700) {  // recipe effects: names come from the recipes
      name = display = Named("りょうり", a - 1600);
      cls = 3;
      anim = 0;
      target = 7;
      t.StartOnParty(a) = 1;  // dishes restore a member
    } else if (a < 1800) {
      name = display = Named("けんぎ", a);
      anim = 6;
      category = 21 + a % 2;
    } else if (a < 2000) {
      name = display = Named("とくしゅ", a);
      anim = a % 2 ? 10 : 4;
    } else {
      name = display = Named("てきわざ", a);
      cls = 1 + a % 2;
    }
    x.Name(a) = name;
    x.DisplayName(a) = display;
    x.Help(a) = HelpOf(name);
    t.Class(a) = I16(cls);
    t.MpCost(a) = I16(mp);
    t.Animation(a) = I16(anim);
    t.Target(a) = I16(target);
    t.Category(a) = I16(category);
    t.Reach(a) = I16(reach);
    t.CastDelay(a) = I16(delay);
    t.HitFlags(a) = I16(a % 97 == 0 ? 1 : 0);
  }
}

// Abilities: 1..119 commands, then the typed slots 1..4. Names use
// half-width ids: a command fits the battle's command window (four
// full-width characters, 48 pixels: 「コマ119」), an ability and its longer
// display name the ability screen's list (84 pixels: 「アビ999プラス」).
void FillAbilities(Database& db) {
  auto& t = db.AbilityTable;
  auto& x = db.AbilityTexts;
  for (int a = 1; a <= 1000; ++a) {
    int slot;
    std::string name;
    if (a < 120) {
      slot = 0;
      name = "コマ" + std::to_string(a);
      t.Category(a) = I16(a <= 22 ? a : 0);
    } else {
      slot = a < 300 ? 1 : a < 400 ? 2 : a < 500 ? 3 : 4;
      name = "アビ" + std::to_string(a);
      t.Category(a) = I16(a % 23);
      t.Cost(a) = I16(1 + a % 5);
      if (slot == 3) t.EquipType(a) = I16(1 + a % 55);
    }
    t.SlotType(a) = I16(slot);
    x.Name(a) = name;
    if (a % 3 == 0) x.DisplayName(a) = name + "プラス";
    x.Help(a) = HelpOf(name);
  }
}

// The level of enemy e: the formations of the first chapter's road (ids up
// to 100, enemies up to 200) follow the party's level there, from 1 in the
// starting cave to 6 in the tower; later ids rise twice as fast.
int EnemyLevel(int e) {
  const int level = e < 200 ? 1 + e / 40 : e / 20 - 4;
  return level > 99 ? 99 : level;
}

// The first chapter's enemies (up to 209, the formations of its road up to
// 104) strike with weapons only: the plain attack and two strikes of their
// own, so that no early enemy casts a spell that fells a member at once.
constexpr int kRoadEnemies = 210;
constexpr int kRoadStrikes[2] = {1239, 1240};

// Enemies 1..1999: level rises with the id; sprites where the sample enemy
// sheets draw them. A battle against the road's enemies of the party's
// level hurts and lasts well under a minute: they are quick enough to act
// before they fall, their strike gets through the armour of the road, their
// HP falls in a few hits of the road's weapons.
void FillEnemies(Database& db) {
  auto& t = db.EnemyTable;
  auto& x = db.EnemyTexts;
  for (int e = 1; e < 2000; ++e) {
    const std::string name = Named("まもの", e);
    x.Name(e) = name;
    x.Help(e) = HelpOf(name);
    const int level = EnemyLevel(e);
    const EnemySprite sprite = EnemySpriteOf(e);  // where the sample sheets draw it
    t.Sheet(e) = sprite.sheet;
    t.SpriteRect(e, 0) = sprite.rect.x;
    t.SpriteRect(e, 1) = sprite.rect.y;
    t.SpriteRect(e, 2) = sprite.rect.w;
    t.SpriteRect(e, 3) = sprite.rect.h;
    t.Level(e) = level;
    const bool road = e < kRoadEnemies;
    t.MaxHp(e) = road ? 26 + 3 * level : 20 + 6 * level + level * level;
    // The bosses of the road's formations 50 and 100 hold out long enough
    // to strike.
    if (road && e % 100 == 0) t.MaxHp(e) *= 4;
    t.MaxMp(e) = 10 + 5 * level;
    t.Attack(e) = road ? 8 + 13 * level : 22 + 5 * level;
    t.Magic(e) = 3 + level;
    t.Defence(e) = level / 3;
    t.MagicDefence(e) = level / 2;
    t.Evade(e) = 5;
    t.Speed(e) = (road ? 24 : 14) + level / 2;
    t.StrikeStyle(e) = e % 4;
    t.Family(e, 0) = 1 + e % 14;
    if (e % 3 == 0) t.Family(e, 1) = 1 + (e / 3) % 14;
    t.ElementAffinity(e, 1 + e % 9) = 1 + e % 4;
    for (int k = 0; k < 22; ++k) t.Resistance(e, k) = (e + k) % 5 == 0 ? 50 : 0;
    t.ActionId(e, 1) = 1;  // the plain attack
    t.ActionWeight(e, 1) = 50;
    t.ActionId(e, 2) = road ? kRoadStrikes[0] : 1100 + e % 500;
    t.ActionWeight(e, 2) = 30;
    t.ActionId(e, 3) = road ? kRoadStrikes[1] : 2000 + (3 * e) % 2000;
    t.ActionWeight(e, 3) = 20;
    for (int k = 1; k <= 3; ++k) t.ActionTarget(e, k) = 1;  // a random member
    t.Steal(e) = 1 + e % 30;
    t.RareSteal(e) = 100 + e % 300;
    t.Drop(e) = 1 + (e * 7) % 30;
    t.RareDrop(e) = 1500 + e % 100;
    t.ControlChance(e) = e % 4 == 0 ? 0 : 20;
    t.Exp(e) = 20 + 20 * level * level;
    t.Gold(e) = 5 + 10 * level;
  }
}

// Items by id range: 1..99 tools, 100..399 weapons, 400..549 body armour,
// 550..699 head gear, 700..799 shields, 800..900 accessories, 901..1018
// spell books, 1019..1099 ability books, 1100..1499 processed goods,
// 1500..1599 ingredients, 1600..1699 raw materials, 1700..1799 pieces that
// count toward 1800..1899, the rest treasures. A new game wears 101, 551 and
// 401; the development party also wears 429 on the head and 848 on the body.
// Equipment has the equipment types of the game: weapons 11..28, shields
// 35, head gear 41..46, body armour 51..56, accessories 61..66.
enum class ItemGroup {
  Tool,
  Weapon,
  Body,
  Head,
  Shield,
  Accessory,
  SpellBook,
  AbilityBook,
  Goods,
  Ingredient,
  Raw,
  Piece,
  Treasure
};

ItemGroup GroupOf(int i) {
  if (i == 429) return ItemGroup::Head;
  if (i == 848) return ItemGroup::Body;
  if (i < 100) return ItemGroup::Tool;
  if (i < 400) return ItemGroup::Weapon;
  if (i < 550) return ItemGroup::Body;
  if (i < 700) return ItemGroup::Head;
  if (i < 800) return ItemGroup::Shield;
  if (i <= 900) return ItemGroup::Accessory;
  if (i <= 1018) return ItemGroup::SpellBook;
  if (i < 1100) return ItemGroup::AbilityBook;
  if (i < 1500) return ItemGroup::Goods;
  if (i < 1600) return ItemGroup::Ingredient;
  if (i < 1700) return ItemGroup::Raw;
  if (i < 1800) return ItemGroup::Piece;
  return ItemGroup::Treasure;
}

void FillItems(Database& db) {
  auto& t = db.ItemTable;
  auto& x = db.ItemTexts;
  for (int i = 1; i < 3000; ++i) {
    std::string name;
    const int step = i % 100;  // strength within a group
    switch (GroupOf(i)) {
      case ItemGroup::Tool:
        name = Named("どうぐ", i);
        t.Type(i) = 5;
        t.Price(i) = 10 * i;
        t.Action(i) = 1000 + i;
        break;
      case ItemGroup::Weapon: {
        name = Named("ぶき", i);
        const int cls = 1 + ((i - 100) / 11) % 28;
        t.Kind(i) = 2;
        t.Type(i) = 11 + (cls - 1) % 18;  // the weapon types 11..28
        t.EquipType(i) = cls;
        t.Attack(i) = 5 + (i - 100) / 2;
        t.Price(i) = 100 + 20 * (i - 100);
        t.Weight(i) = 1 + cls % 5;
        t.WeaponElement(i) = i % 10;
        t.EquipFlags(i) = cls == 8 ? 200 : cls == 1 ? 100 : 0;
        t.WeaponGraphic(i) = 1 + (i - 100) % 300;
        break;
      }
      case ItemGroup::Body:
        name = Named("よろい", i);
        t.Kind(i) = 5;
        t.Type(i) = 51 + i % 6;
        t.EquipType(i) = 33 + i % 4;
        t.Defence(i) = 4 + step / 2;
        t.MagicDefence(i) = 1 + step / 5;
        t.Weight(i) = 1 + i % 4;
        t.Price(i) = 120 + 20 * step;
        break;
      case ItemGroup::Head:
        name = Named("かぶと", i);
        t.Kind(i) = 4;
        t.Type(i) = 41 + i % 6;
        t.EquipType(i) = 30 + i % 3;
        t.Defence(i) = 2 + step / 4;
        t.MagicDefence(i) = 1 + step / 4;
        t.Price(i) = 80 + 15 * step;
        break;
      case ItemGroup::Shield:
        name = Named("たて", i);
        t.Kind(i) = 3;
        t.Type(i) = 35;
        t.EquipType(i) = 29;
        t.Defence(i) = 2 + step / 4;
        t.Evade(i) = 5 + step / 5;
        t.Price(i) = 100 + 20 * step;
        t.WeaponGraphic(i) = 1 + step % 30;
        break;
      case ItemGroup::Accessory:
        name = Named("かざり", i);
        t.Kind(i) = 6;
        t.Type(i) = 61 + i % 6;
        t.EquipType(i) = 40 + i % 6;
        t.GrantedAbility(i) = i % 2 ? 600 + step : 0;
        t.Strength(i) = i % 5 == 0 ? 5 : 0;
        t.Speed(i) = i % 7 == 0 ? 5 : 0;
        t.Price(i) = 500 + 50 * step;
        break;
      case ItemGroup::SpellBook:
        name = SpellName(i - 901) + "のしょ";
        t.Kind(i) = 7;
        t.Action(i) = 101 + (i - 901);
        t.Price(i) = 300 + 40 * (i - 901);
        break;
      case ItemGroup::AbilityBook:
        name = Named("ひでん", i);
        t.Kind(i) = 1;
        t.Type(i) = 201 + i % 5;
        t.GrantedAbility(i) = 120 + (i - 1019) * 5;
        t.Price(i) = 1000;
        break;
      case ItemGroup::Goods:
        name = Named("かこう", i);
        t.Kind(i) = 8;
        for (int k = 0; k < 1 + i % 3; ++k) {
          t.Materials(i, 2 * k) = 1600 + (i + 17 * k) % 100;
          t.Materials(i, 2 * k + 1) = 1 + k;
        }
        t.Price(i) = 200 + (i - 1100);
        break;
      case ItemGroup::Ingredient:
        name = Named("しょく", i);
        t.Type(i) = 110;
        t.Price(i) = 20 + step;
        break;
      case ItemGroup::Raw:
        name = Named("そざい", i);
        t.Type(i) = 111;
        t.Price(i) = 30 + step;
        break;
      case ItemGroup::Piece:
        name = Named("かけら", i);
        t.Type(i) = 112;
        t.LinkedItem(i) = 100 + i;
        break;
      case ItemGroup::Treasure:
        name = Named("たから", i);
        t.Price(i) = 1000 + i;
        break;
    }
    x.Name(i) = name;
    x.Help(i) = HelpOf(name);
    x.MessageName(i) = name;
  }
}

// Weapon pictures: rows 1..300 where the sample weapon sheet draws them.
void FillWeaponGraphics(Database& db) {
  auto& t = db.WeaponGraphicTable;
  for (int r = 1; r <= 300; ++r) {
    for (int f = 0; f < 2; ++f) {
      const CellRect cell = WeaponGraphicRect(r, f);
      t.Frame(r, f, 0) = I16(cell.x);
      t.Frame(r, f, 1) = I16(cell.y);
      t.Frame(r, f, 2) = I16(cell.w);
      t.Frame(r, f, 3) = I16(cell.h);
    }
    t.StrikeStyle(r) = I16(1 + r % 3);
    t.MotionStyle(r) = I16(r % 4);
  }
}

// Jobs 1..50 and what each may equip.
void FillJobs(Database& db) {
  auto& t = db.JobTable;
  static constexpr int kPoints[7] = {10, 30, 60, 100, 150, 210, 300};
  for (int j = 1; j <= 50; ++j) {
    // Two characters, the shop's member column: the id in two digits.
    const std::string name = FullWidth(j / 10) + FullWidth(j % 10);
    db.JobTexts.Name(j) = name;
    db.JobTexts.Help(j) = HelpOf(name);
    for (int level = 1; level <= 7; ++level) {
      t.LevelAbility(j, level) = I16(120 + (j * 7 + level * 61) % 480);
      t.LevelPoints(j, level) = I16(kPoints[level - 1] * (1 + j % 3));
    }
    for (int k = 0; k < 6; ++k) t.StatBonus(j, k) = I16((j + k) % 4 * 5);
    t.AbilityCapacity(j) = I16(10 + j % 5);
    t.DefaultCommands(j, 0) = 1;
    t.DefaultCommands(j, 1) = I16(2 + j);
    t.DefaultCommands(j, 2) = I16(100 + j % 20);
    t.DefaultCommands(j, 3) = 2;
    static constexpr int kGrowth[6] = {300, 200, 60, 50, 60, 40};
    for (int k = 0; k < 6; ++k) t.LevelGrowth(j, k) = I16(kGrowth[k] + 10 * ((j + k) % 5));

    auto& eq = db.JobEquipTable;
    for (int type = 1; type <= 28; ++type) {
      if (j == 1 || (type + j) % 3 == 0 || type == 1 + j % 28) eq.Allowed(type, j) = 1;
    }
    if (j % 2 == 1) eq.Allowed(29, j) = 1;
    for (int type = 30; type <= 32; ++type) eq.Allowed(type, j) = 1;
    eq.Allowed(33 + j % 4, j) = 1;
    eq.Allowed(33, j) = 1;
    for (int type = 40; type <= 45; ++type) eq.Allowed(type, j) = 1;
  }
}

void FillLevels(Database& db) {
  // The experience a level needs grows with its cube, what an enemy gives
  // with the square of its level: a party that fights the battles of the
  // road as they come stays well above the level of the road's enemies, as
  // their strength asks of it.
  for (int level = 1; level <= 98; ++level)
    db.ExpTable[static_cast<size_t>(level)] = level * level * level + 10 * level;
  for (int level = 1; level < 256; ++level) {
    db.LevelHpTable[static_cast<size_t>(level)] = 100 * level;
    db.LevelMpTable[static_cast<size_t>(level)] = 5 * level;
  }
  for (size_t c = 0; c < 480; ++c) db.ChipBattleBackground[c] = I16(static_cast<int>(c / 30 % 8));
}

// Tools 1..3 are used from the field menu as well: their actions are the
// field effects HP + 100 (501), MP + 40 (504) and raising a fallen member
// (516), each aimed at one member.
void FillFieldItems(Database& db) {
  struct FieldItem {
    int item, action;
    const char* name;
  };
  static constexpr FieldItem kFieldItems[] = {
      {1, 501, "やくそう"}, {2, 504, "まほうのみず"}, {3, 516, "いのちのは"}};
  for (const FieldItem& f : kFieldItems) {
    db.ItemTable.Type(f.item) = 1;
    db.ItemTable.Action(f.item) = f.action;
    db.ActionTexts.Name(f.action) = f.name;
    db.ActionTexts.DisplayName(f.action) = f.name;
    db.ActionTexts.Help(f.action) = HelpOf(f.name);
    db.ActionTable.Class(f.action) = 3;
    db.ActionTable.Target(f.action) = 7;
    db.ActionTable.StartOnParty(f.action) = 1;  // the hand starts on the party
    db.ActionTable.Restorative(f.action) = 1;
  }
}

void FillRecipesKeyItemsPlaces(Database& db) {
  for (int r = 1; r < 100; ++r) {
    const std::string name = Named("りょうり", r);
    db.RecipeTexts.Name(r) = name;
    db.RecipeTexts.Help(r) = HelpOf(name);
    for (int k = 0; k < 1 + r % 3; ++k) db.RecipeTable.Ingredient(r, k) = I16(1 + (r * 3 + k * 7) % 99);
    if (r % 5 != 0) {  // every fifth dish restores nothing
      if (r % 3 != 2) db.RecipeTable.HpRestore(r) = I16(100 + 20 * r);
      if (r % 3 != 0) db.RecipeTable.MpRestore(r) = I16(20 + 2 * r);
    }
  }
  for (int k = 1; k < 100; ++k) {
    const std::string name = Named("だいじなもの", k);
    db.KeyItemTexts.Name(k) = name;
    db.KeyItemTexts.Help(k) = HelpOf(name);
  }
  // Places: 40 in the first world, 20 in the second, inside the part of a
  // sector the party walks on.
  for (int p = 1; p <= 60; ++p) {
    db.PlaceTexts.Name(p) = Named("ばしょ", p);
    db.PlaceTable.Sector(p) = I16(p <= 40 ? 101 + (p - 1) % 25 : 126 + (p - 41) % 25);
    db.PlaceTable.X(p) = I16(20 + (p * 13) % 60);
    db.PlaceTable.Y(p) = I16(20 + (p * 29) % 60);
    db.PlaceTable.StartState(p) = I16(p % 5 == 1 ? 2 : 0);
    db.PlaceTable.HideFlag(p) = I16(p % 7 == 0 ? 300 + p : 0);
  }
}

// Commands outside 1..100 that the battle runs as changes of state: the
// escape, the guard, the scans and coming back down from a jump.
void StateCommands(Database& db) {
  auto& t = db.ActionTable;
  struct Row {
    int action, animation, target;
  };
  static constexpr Row kRows[] = {{344, 2, 0}, {345, 3, 0}, {383, 3, 1}, {523, 3, 1}, {894, 3, 1}, {1906, 3, 0}};
  for (const Row& r : kRows) {
    t.Class(r.action) = 3;
    t.Animation(r.action) = I16(r.animation);
    t.Target(r.action) = I16(r.target);
  }
}

// The battle shows a hit's amount as a number only for actions whose
// column 12 is 1: the plain attack and the black magic that strikes enemies
// show theirs as the healing does.
void MarkShownAmounts(Database& db) {
  auto& t = db.ActionTable;
  t.Restorative(1) = 1;
  for (int s = 24; s < 48; ++s) t.Restorative(101 + s) = 1;
}

// The spell commands of the first two families, levels 1..6 (commands
// 11..22), open their spell lists in battle: category 0, the list of three
// columns.
void SpellCommandsOpenTheirLists(Database& db) {
  for (int c = 11; c <= 22; ++c) db.AbilityTable.Category(c) = 0;
}

// The time magic's fifth level weighs on every foe at once: its spell that
// takes three quarters of a foe's HP (action 149) is aimed at all of them,
// as the last battle's three foes of great HP ask of a party that learned
// it.
void TimeMagicWeighsOnAllFoes(Database& db) { db.ActionTable.Target(149) = 3; }

// The actions of the tools 1..99 are item actions (category 10): using one
// in battle takes the item out of stock when the action ends.
void ToolActionsUseUpTheirItems(Database& db) {
  for (int i = 1; i < 100; ++i)
    if (const int a = db.ItemTable.Action(i); a > 0) db.ActionTable.Category(a) = 10;
}

}  // namespace

void FillSampleDatabase(Database& db) {
  FillActions(db);
  StateCommands(db);
  MarkShownAmounts(db);
  FillAbilities(db);
  SpellCommandsOpenTheirLists(db);
  TimeMagicWeighsOnAllFoes(db);
  FillEnemies(db);
  FillItems(db);
  FillWeaponGraphics(db);
  FillSampleFormations(db);
  FillJobs(db);
  FillLevels(db);
  db.StartValues.EncounterSteps = 0;
  db.StartValues.EncounterThreshold = 30;
  db.StartValues.EncounterRange = {15, 40};
  db.StartValues.WorldReturnX = 50;
  db.StartValues.WorldReturnY = 50;
  db.StartValues.WorldReturnMap = 107;
  FillRecipesKeyItemsPlaces(db);
  FillFieldItems(db);
  ToolActionsUseUpTheirItems(db);
}

void WriteDatabase(const fs::path& out) {
  const auto db = std::make_unique<Database>();
  FillSampleDatabase(*db);
  const std::vector<uint8_t> image = qrzt::DatabaseImage(*db);
  platform::WriteFileAtomic(out / "QRZT.dat", qrzt::DatabaseScramble(image));
}

}  // namespace sampledata
