// The status screen: one member's full page. It only reads; Q and W change
// the member and Z returns to the main menu.
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/member_stats.h"
#include "party/menu_list.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

// Icon 201 marks a command that differs from the job's default; ability slot s uses icon 202 + s.
constexpr int32_t kIconCommandSlot = 201;
constexpr int32_t kIconFirstAbilitySlot = 202;

void DrawFrames(Game& g) {
  // The panel fill sits just inside the outer frame drawn below at (40,12)-(280,225).
  MenuPanel(g, 42, 14, 279, 224);
  static constexpr int32_t kFrames[][4] = {
      {40, 12, 280, 225}, {192, 12, 280, 75}, {163, 76, 280, 140}, {163, 138, 280, 158}, {163, 159, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  ForeWhite(g);
}

void DrawHeader(Game& g, int16_t m) {
  const PartyRecordTable& r = g.party.PartyRecord;
  DrawPartyMemberPose(g, m, 55, 50);
  DrawTextShadowed(g, 48, 20, g.party.PartyNames(m, 0) + "   LEVEL" + Str(r.Level(m)), kTextConfigured);
  DrawTextShadowed(g, 53, 31, g.db.JobTexts.NameOr0(r.Job(m)), kTextConfigured);
  const std::string line = JobLevelText(g, m, r.Job(m));
  // Only the one JobLevelText value compared here gets a full-width space in front; every other
  // line is drawn as returned.
  DrawTextShadowed(g, 58, 41, line == "ＭＡＳＴＥＲ！" ? "　" + line : line, kTextConfigured);
  DrawHpMpLine(g, m, false, 95, 55, 142, 175);
  DrawHpMpLine(g, m, true, 95, 65, 142, 175);
  DrawTextShadowed(g, 51, 80, "ＥＸＰ", kTextConfigured);
  DrawNumberEndingAt(g, 151, 80, 6, r.Exp(m));
  DrawTextShadowed(g, 51, 90, "ＮＥＸＴ", kTextConfigured);
  // ExpTable is indexed by the current level, and the subtraction is done in 64 bits.
  DrawNumberEndingAt(g, 151, 90, 6, static_cast<int64_t>(g.db.ExpTable.Get(r.Level(m))) - r.Exp(m));
}

// One row of the stats block: the label at (x, y), the value right-aligned to end, and the stat id
// passed to GetMemberStat.
struct StatLine {
  const char* label;
  int32_t x, y, end, stat;
};
constexpr StatLine kStats[] = {
    {"力", 51, 102, 99, StatStrength},
    {"体力", 111, 102, 159, StatVitality},
    {"魔力", 51, 112, 99, StatMagic},
    {"早さ", 111, 112, 159, StatSpeed},
    {"こうげきりょく", 51, 124, 159, StatAttack},
    {"ぼうぎょりょく", 51, 135, 159, StatDefence},
    {"まほうぼうぎょ", 51, 148, 159, StatMagicDefence},
    {"かいひりつ", 51, 160, 159, StatEvasion},
    {"そうびのおもさ", 51, 172, 159, StatWeight},
};

void DrawStats(Game& g, int16_t m) {
  for (const StatLine& s : kStats) {
    DrawTextShadowed(g, s.x, s.y, s.label, kTextConfigured);
    // Each value is right-aligned at its line's end column, with width 6.
    DrawNumberEndingAt(g, s.end, s.y, 6, GetMemberStat(g, m, s.stat));
  }
}

// Item ids run from 1 to last inclusive; 0 and negative ids are not items.
bool IsItem(int32_t id, int32_t last) { return id >= 1 && id <= last; }

// One icon per kind of equipment the member may use: a first row from the
// first thirteen samples, a second from the rest.
void DrawEquipmentKinds(Game& g, int16_t m) {
  // Fills g.lists.MenuList with this member's equipment samples; the loops below read indices 0 to
  // 25.
  BuildMenuList(g, m, ListEquipmentSamples);
  const auto& list = g.lists.MenuList;
  const ItemData& items = g.db.ItemTable;
  int k = 0;
  // Indices 0 to 12 draw only ids 1 to 399, packed left in 8-pixel steps regardless of gaps.
  for (size_t i = 0; i <= 12; ++i)
    if (IsItem(list[i], 399)) DrawCategoryIcon(g, 51 + 8 * k++, 184, items.TypeOr0(list[i]));
  // When index 12 holds an id from 1 to 400, the second row shows every nonzero sample; otherwise
  // it shows only ids of 400 and up.
  const bool all = IsItem(list[12], 400);
  k = 0;
  for (size_t i = 13; i <= 25; ++i) {
    const int16_t item = list[i];
    // A 0 entry is skipped without ending the row, so later samples still draw.
    if (item == 0 || (!all && item < 400)) continue;
    DrawCategoryIcon(g, 51 + 8 * k++, 194, items.TypeOr0(item));
  }
}

void DrawLearnedOrCaptured(Game& g, int16_t m) {
  const int32_t monster = g.party.PartyRecord.CapturedMonster(m);
  // A captured monster replaces the learned-ability count entirely.
  if (monster >= 1) {
    DrawTextShadowed(g, 51, 206, "ほかく：" + g.db.EnemyTexts.NameOr0(monster), kTextConfigured);
    return;
  }
  DrawTextShadowed(g, 51, 206, "しゅうとくアビリティ", kTextConfigured);
  int32_t learned = 0;
  // Counts ability ids 0 to 999 whose learned value is positive.
  for (int a = 0; a <= 999; ++a) learned += g.party.LearnedAbilities(m, a) > 0 ? 1 : 0;
  DrawNumberEndingAt(g, 159, 206, 6, learned);
}

// The command and ability slots with their costs against the capacity.
void DrawSlots(Game& g, int16_t m) {
  const PartyRecordTable& r = g.party.PartyRecord;
  const JobData& jobs = g.db.JobTable;
  const AbilityData& abilities = g.db.AbilityTable;
  // Totals the costs of the non-default commands and all equipped abilities, shown against the
  // job's capacity below.
  int32_t sum = 0;
  for (int s = 0; s < PartyRecordTable::CommandSlotCount; ++s) {
    const int32_t c = r.Commands(m, s);
    if (c == 0) continue;
    std::string name = g.db.AbilityTexts.NameOr0(c) + " ";
    DrawCommandText(g, 206, 19 + 13 * s, name, kTextConfigured, m);
    // A command equal to the job's default for that slot shows no icon or cost and adds nothing to
    // the total.
    if (c == jobs.DefaultCommandsOr0(r.Job(m), s)) continue;
    DrawCategoryIcon(g, 198, 20 + 13 * s, kIconCommandSlot);
    DrawNumberEndingAt(g, 273, 19 + 13 * s, 5, abilities.CostOr0(c));
    sum += abilities.CostOr0(c);
  }
  for (int s = 0; s < PartyRecordTable::AbilityTypeCount; ++s) {
    // Ability column 0 is not read; slot s comes from column s + 1.
    const int32_t a = r.Abilities(m, s + 1);
    if (a == 0) continue;
    DrawCategoryIcon(g, 168, 84 + 13 * s, kIconFirstAbilitySlot + s);
    std::string name = g.db.AbilityTexts.NameOr0(a) + "  ";
    DrawCommandText(g, 178, 83 + 13 * s, name, kTextConfigured, m);
    DrawNumberEndingAt(g, 273, 83 + 13 * s, 5, abilities.CostOr0(a));
    sum += abilities.CostOr0(a);
  }
  DrawTextShadowed(g, 178, 144, "ＪＰ", kTextConfigured);
  // The used total and slash end at x 233 and the capacity at x 273, giving for example "12 / "
  // followed by "30".
  DrawRightAligned(g, 233, 144, 5, Str(sum) + " / ");
  DrawNumberEndingAt(g, 273, 144, 5, jobs.AbilityCapacityOr0(r.Job(m)));
}

void DrawEquipment(Game& g, int16_t m) {
  const PartyRecordTable& r = g.party.PartyRecord;
  static constexpr const char* kLabels[5] = {"右", "左", "頭", "体", "飾"};
  const std::string_view bare = BareHandName(g, m);
  for (int i = 0; i < 5; ++i) {
    const int32_t item = r(m, PartyRecordTable::RightHandColumn + i);
    DrawCategoryIcon(g, 182, 167 + 11 * i, g.db.ItemTable.TypeOr0(item));
    // Only the two hand rows (0 and 1) can show the bare-hand name, and only when BareHandName is
    // non-empty; the icon still comes from the slot's item type.
    const bool hand_bare = i <= 1 && !bare.empty();
    DrawTextShadowed(g, 191, 166 + 11 * i, hand_bare ? std::string(bare) : g.db.ItemTexts.NameOr0(item),
                     kTextConfigured);
    DrawTextShadowed(g, 170, 166 + 11 * i, kLabels[i], kTextConfigured);
  }
}

}  // namespace

// Draws the whole page every frame, then acts on at most one key and returns the member to show
// next.
int16_t StatusScreen(Game& g, int16_t m) {
  DrawFrames(g);
  DrawHeader(g, m);
  DrawStats(g, m);
  DrawEquipmentKinds(g, m);
  DrawLearnedOrCaptured(g, m);
  DrawSlots(g, m);
  DrawEquipment(g, m);
  // While keys are locked, the page is drawn but no key is read.
  if (KeysLocked(g)) return m;
  // Each accepted key plays its sound and locks the keys, so one press is not handled again on the
  // next frame.
  const auto locked = [&](int16_t sound) {
    PlaySound(g, sound);
    LockKeys(g, KeyWaitMultiplier::Startup);
  };
  if (Pressed(g, 'Q')) {
    locked(SoundCursor);
    m = NeighbourMember(g, m, -1);
  } else if (Pressed(g, 'W')) {
    locked(SoundCursor);
    m = NeighbourMember(g, m, 1);
  } else if (Pressed(g, 'Z')) {
    locked(SoundCancel);
    // Z leaves through the menu state and returns the member unchanged.
    g.menus.MenuState = MenuMain;
  }
  return m;
}

}  // namespace qrzt
