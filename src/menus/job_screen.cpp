// The job screen: the member's current job, the jobs the member may take,
// and for the job under the cursor its fixed commands, icons, job level and
// the member's four main stats under it. X changes the job at once; leaving
// after a change leads on to the ability setting or the equipment screen.
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/job_rules.h"
#include "party/member_stats.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

constexpr int kRows = 9;
constexpr int kFirstIconColumn = 27;  // JobTable columns 27..34: the job's category icons

int16_t JobAt(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

void DrawHeader(Game& g, int16_t m) {
  DrawPartyMemberPose(g, m, 50, 18);
  DrawMemberLine(g, m, 80, 21);
  DrawJobLine(g, m, 85, 34);
}

void DrawJobList(Game& g, int16_t m) {
  const MenusState& ms = g.menus;
  for (int i = 0; i < kRows; ++i) {
    const int16_t j = JobAt(g, ms.ListScroll + i);
    if (j <= 0) continue;
    DrawTextShadowed(g, 55, 59 + 13 * i, g.db.JobTexts.NameOr0(j), kTextConfigured);
    DrawTextShadowed(g, 143, 59 + 13 * i, "Ｌ" + Str(g.party.JobLevels.Get(m, j)), kTextConfigured);
  }
  DrawCursorHand(g, 37, 59 + 13 * ms.CursorState[2]);
}

// The member's stat under job j against the current job: higher yellow,
// lower grey.
void DrawStatPreview(Game& g, int16_t m, int32_t j, int32_t stat, int32_t x, int32_t y) {
  int32_t& job = g.party.PartyRecord.Job(m);
  const int32_t now = GetMemberStat(g, m, stat);
  const int32_t kept = job;
  job = j;
  const int32_t then = GetMemberStat(g, m, stat);
  job = kept;
  const int32_t colour = then > now ? kTextYellow : then < now ? kTextGrey : kTextWhite;
  DrawTextShadowed(g, x, y, Str(then), colour);
}

void DrawJobPanel(Game& g, int16_t m, int32_t j) {
  const JobData& jobs = g.db.JobTable;
  for (int slot = 0; slot < PartyRecordTable::CommandSlotCount; ++slot) {
    const int32_t c = jobs.DefaultCommandsOr0(j, slot);
    if (c == 0) continue;
    std::string name = g.db.AbilityTexts.NameOr0(c) + " ";
    DrawCommandText(g, 182, 59 + 13 * slot, name, kTextConfigured, m);
  }
  DrawTextShadowed(g, 258, 59, "ＪＰ", kTextConfigured);
  DrawTextShadowed(g, 258, 70, Str(jobs.AbilityCapacityOr0(j)), kTextConfigured);
  DrawTextShadowed(g, 183, 123, JobLevelText(g, m, j), kTextConfigured);
  DrawTextShadowed(g, 182, 136, "力", kTextConfigured);
  DrawTextShadowed(g, 229, 136, "体力", kTextConfigured);
  DrawTextShadowed(g, 182, 149, "魔力", kTextConfigured);
  DrawTextShadowed(g, 229, 149, "早さ", kTextConfigured);
  int k = 0;
  for (int c = kFirstIconColumn; c < kFirstIconColumn + 8; ++c) {
    const int32_t icon = jobs.Get(j, c);
    if (icon != 0) DrawCategoryIcon(g, 182 + 8 * k++, 163, icon);
  }
  DrawStatPreview(g, m, j, StatStrength, 205, 136);
  DrawStatPreview(g, m, j, StatVitality, 252, 136);
  DrawStatPreview(g, m, j, StatMagic, 205, 149);
  DrawStatPreview(g, m, j, StatSpeed, 252, 149);
}

// The command slots after a job change: a slot that held the old job's
// fixed command, that the new job fixes, or whose ability the member has
// not learned takes the new job's command (possibly none).
void RefitCommands(Game& g, int16_t m) {
  const JobData& jobs = g.db.JobTable;
  const int32_t old_job = g.menus.JobBeforeChange;
  const int32_t new_job = g.party.PartyRecord.Job(m);
  for (int s = 0; s < PartyRecordTable::CommandSlotCount; ++s) {
    int32_t& slot = g.party.PartyRecord.Commands(m, s);
    const int32_t fixed = jobs.DefaultCommandsOr0(new_job, s);
    if (slot == jobs.DefaultCommandsOr0(old_job, s) || fixed != 0 || g.party.LearnedAbilities.Get(m, slot) == 0)
      slot = fixed;
  }
}

void Leave(Game& g, int16_t m) {
  MenusState& ms = g.menus;
  LockKeys(g, KeyWaitMultiplier::Startup);
  if (PartyEdited(g) == 0) {
    PlaySound(g, SoundCancel);
    ms.MenuState = MenuMain;
    ms.ListCursor = 0;
    ms.CursorState[2] = 2;
    ms.ListScroll = 0;
    return;
  }
  PlaySound(g, SoundDone);
  if (HasAnyJobOrAbility(g, m, 1) == 0) {
    ms.MenuState = MenuEquipment;
    ms.CursorState[2] = 0;
    ReequipMember(g, m);
  } else {
    ms.MenuState = MenuAbilities;
    ms.CursorState[2] = 2;
  }
  ms.ListCursor = 0;
  ms.ListScroll = 0;
  RefitCommands(g, m);
}

void Paged(Game& g) { Locked(g, SoundCursor, KeyWaitMultiplier::Startup); }

// Another member; the job the screen compares with is the new member's.
void SwitchMember(Game& g, int16_t& m, int step) {
  Paged(g);
  m = NeighbourMember(g, m, step);
  g.menus.JobBeforeChange = 0;
}

void Input(Game& g, int16_t& m) {
  MenusState& ms = g.menus;
  int32_t& row = ms.CursorState[2];
  if (ScrollListKeys(g, row, kRows, JobAt, KeyWaitMultiplier::Startup)) return;
  if (PartyEdited(g) == 0 && Pressed(g, 'Q')) {
    SwitchMember(g, m, -1);
  } else if (PartyEdited(g) == 0 && Pressed(g, 'W')) {
    SwitchMember(g, m, 1);
  } else if (Pressed(g, 'Z')) {
    Leave(g, m);
    ms.JobBeforeChange = 0;
  } else if (Pressed(g, 'X')) {
    Paged(g);
    // A row left empty by a member switch holds no job to take.
    const int16_t job = JobAt(g, ms.ListScroll + row);
    if (job <= 0) return;
    g.party.PartyRecord.Job(m) = job;
    PartyEdited(g) = 1;
    g.frame.ReloadPartySprites = 1;
  }
}

}  // namespace

int16_t JobScreen(Game& g, int16_t m) {
  MenusState& ms = g.menus;
  if (ms.JobBeforeChange == 0) ms.JobBeforeChange = Wrap16(g.party.PartyRecord.Job(m));
  if (g.display.BackBuffer) g.display.BackBuffer->fill_color = MenuWindowColour(g);
  ForeWhite(g);
  DrawHeader(g, m);
  BuildMenuList(g, m, ListMemberJobs);
  DrawJobList(g, m);
  DrawJobPanel(g, m, JobAt(g, ms.ListScroll + ms.CursorState[2]));
  if (ms.ListScroll > 0) DrawScrollArrow(g, 151, 49, true);
  if (JobAt(g, ms.ListScroll + kRows) > 0) DrawScrollArrow(g, 151, 173, false);
  FlushKeys(g);
  if (!KeysLocked(g)) Input(g, m);
  BuildMenuList(g, m, ListMemberJobs);
  return m;
}

}  // namespace qrzt
