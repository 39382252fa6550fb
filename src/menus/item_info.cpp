// The item detail window: which of the party's jobs may equip one item, its
// attack or defence values, its stat bonuses and weight, and its element
// (weapons) or its element affinities (armour). Z goes back to the screen
// that opened it.
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/job_rules.h"
#include "party/menu_list.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int kElements = 9;
constexpr const char* kElementNames[kElements] = {"炎", "冷", "雷", "風", "水", "地", "聖", "闇", "毒"};

// The jobs any member has, three columns of twelve; grey where the job may
// not equip the item.
void DrawJobs(Game& g, int32_t item) {
  BuildMenuList(g, 0, ListPartyJobs);
  g.lists.MenuListCount = 45;
  const int32_t equip_type = g.db.ItemTable.EquipTypeOr0(item);
  for (int i = 0; i < 3; ++i) {
    for (int v = 0; v < 12; ++v) {
      const int16_t job = g.lists.MenuList[static_cast<size_t>(v + 12 * i)];
      if (job == 0) continue;
      const bool allowed = g.db.JobEquipTable.AllowedOr0(equip_type, job) == 1;
      DrawTextShadowed(g, 50 + 75 * i, 35 + 12 * v, g.db.JobTexts.NameOr0(job),
                       allowed ? kTextWhite : kTextDarkGrey);
    }
  }
}

struct ValueLabel {
  const char* label;
  int32_t x, y;
  int column;
};
constexpr ValueLabel kWeaponValues[] = {{"こうげき ", 50, 190, ItemData::AttackColumn},
                                        {"かいひ ", 120, 190, ItemData::EvadeColumn}};
constexpr ValueLabel kArmourValues[] = {{"ぼうぎょ ", 50, 190, ItemData::DefenceColumn},
                                        {"まほうぼうぎょ ", 120, 190, ItemData::MagicDefenceColumn},
                                        {"かいひ ", 210, 190, ItemData::EvadeColumn}};
constexpr ValueLabel kBonusValues[] = {{"力 ", 50, 201, ItemData::StrengthColumn},
                                       {"体力 ", 90, 201, ItemData::VitalityColumn},
                                       {"魔力 ", 135, 201, ItemData::MagicColumn},
                                       {"早さ ", 180, 201, ItemData::SpeedColumn},
                                       {"おもさ ", 225, 201, ItemData::WeightColumn}};

template <size_t N>
void DrawValues(Game& g, int32_t item, const ValueLabel (&values)[N]) {
  for (const ValueLabel& v : values)
    DrawTextShadowed(g, v.x, v.y, v.label + Str(g.db.ItemTable.Get(item, v.column)), kTextConfigured);
}

// The mark of an affinity code; empty for a code that has none.
std::string_view AffinityMark(int32_t code) {
  static constexpr const char* kMarks[] = {"－ ", "× ", "○ ", "△ ", "◎ ", "－ "};
  return code >= 0 && code <= 5 ? kMarks[code] : "";
}

}  // namespace

std::string ItemElementLine(const Game& g, int32_t item) {
  const ItemData& items = g.db.ItemTable;
  std::string line;
  if (items.KindOr0(item) == kItemKindWeapon) {
    const int32_t e = items.WeaponElementOr0(item);
    if (e >= 1 && e <= kElements) line = std::string("属性 ") + kElementNames[e - 1];
    return line;
  }
  for (int e = 1; e <= kElements; ++e) {
    line += kElementNames[e - 1];
    line += AffinityMark(items.ElementAffinityOr0(item, e));
  }
  return line;
}

void ItemInfoWindow(Game& g, int32_t item, int16_t return_state) {
  MenuPanel(g, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  ForeWhite(g);
  const ItemData& items = g.db.ItemTable;
  DrawCategoryIcon(g, 60, 20, items.TypeOr0(item));
  DrawTextShadowed(g, 69, 20, g.db.ItemTexts.NameOr0(item) + " を装備できるジョブ", kTextConfigured);
  DrawJobs(g, item);
  if (items.KindOr0(item) == kItemKindWeapon) {
    DrawValues(g, item, kWeaponValues);
  } else {
    DrawValues(g, item, kArmourValues);
  }
  DrawValues(g, item, kBonusValues);
  const std::string elements = ItemElementLine(g, item);
  if (!elements.empty()) DrawTextShadowed(g, 50, 212, elements, kTextConfigured);
  if (!KeysLocked(g) && Pressed(g, 'Z')) {
    Locked(g, SoundCancel, KeyWaitMultiplier::Startup);
    g.menus.MenuState = return_state;
  }
}

}  // namespace qrzt
