/*
 * Shared helpers for the menu screens. The key helpers move a list hand or scroll
 * MenusState::ListScroll, playing a sound and setting a key lock. The drawing helpers pick panel
 * colours and fonts on the back buffer, align text to the right and turn digits full-width. Other
 * helpers build the member, job and HP/MP lines from PartyRecord and the job tables, and check
 * inventory room before worn equipment goes back into it. The help-line helpers switch to the help
 * font and always finish on the list font, so callers can rely on the list font afterwards.
 */
#include "menus/menu_common.h"

#include <algorithm>
#include <cstdio>

#include "events/script_text.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "party/fighter_stats.h"
#include "party/job_rules.h"
#include "party/member_stats.h"
#include "platform/text.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

// Width of the first help line in characters; the second line takes everything from character 17
// on, so a 20-character help splits 16 + 4.
constexpr int kHelpLineChars = 16;
constexpr int32_t kAbilityBareHands = 405;
constexpr int32_t kJobBareHands = 7;

}  // namespace

// Returns a reference so callers set or clear the flag directly in the BattleVars slot.
int32_t& PartyEdited(Game& g) { return g.battle.BattleVars[kBattleVarPartyEdited]; }

void LockCursor(Game& g) { g.frame.KeyWait = Wrap16(-g.settings.KeyRepeatFrames); }

void Moved(Game& g) {
  PlaySound(g, SoundCursor);
  LockCursor(g);
}

void Locked(Game& g, int16_t sound, KeyWaitMultiplier lock) {
  PlaySound(g, sound);
  LockKeys(g, lock);
}

// Page keys are tested before plain Up and Down, so S+Up pages instead of moving the hand; `at`
// returning 0 marks the end of the list.
bool ScrollListKeys(Game& g, int32_t& row, int32_t rows, int16_t (*at)(const Game&, int32_t),
                    KeyWaitMultiplier page_lock) {
  MenusState& ms = g.menus;
  const bool left = Pressed(g, platform::VkLeft);
  const bool up_s = AllPressed(g, {platform::VkUp, 'S'});
  if (left || up_s) {
    Locked(g, SoundCursor, page_lock);
    // Paging up clamps at the list top: ListScroll 3 with 8 rows gives 0, not -5.
    ms.ListScroll = static_cast<int16_t>(ms.ListScroll - rows < 0 ? 0 : ms.ListScroll - rows);
    return true;
  }
  const bool right = Pressed(g, platform::VkRight);
  const bool down_s = AllPressed(g, {platform::VkDown, 'S'});
  if (right || down_s) {
    Locked(g, SoundCursor, page_lock);
    int n = 0;
    while (n < rows && at(g, ms.ListScroll + rows + n) > 0) ++n;
    ms.ListScroll = static_cast<int16_t>(ms.ListScroll + n);
  } else if (Pressed(g, platform::VkUp)) {
    Moved(g);
    // Up moves the hand inside the window, scrolls at the top row, and at the very top only plays
    // the sound.
    if (row > 0) {
      row -= 1;
    } else if (ms.ListScroll > 0) {
      ms.ListScroll -= 1;
    }
  } else if (Pressed(g, platform::VkDown)) {
    Moved(g);
    // On the last row Down scrolls only when an entry lies below the window; elsewhere the hand
    // moves only onto a non-empty entry, so it never rests on a blank row.
    if (row == rows - 1) {
      if (at(g, ms.ListScroll + rows) > 0) ms.ListScroll += 1;
    } else if (at(g, ms.ListScroll + row + 1) > 0) {
      row += 1;
    }
  } else {
    // False only when none of the keys was pressed; a page key at the list's end still counts as
    // taken.
    return false;
  }
  return true;
}

// Even positions are the left column and odd ones the right, two per row.
bool TwoColumnArrows(Game& g, int32_t& pos, bool more_below) {
  MenusState& ms = g.menus;
  if (Pressed(g, platform::VkUp)) {
    Moved(g);
    // Positions 0 and 1 are the top row, where Up scrolls instead.
    if (pos > 1) {
      pos -= 2;
    } else if (ms.ListScroll > 0) {
      ms.ListScroll -= 1;
    }
  } else if (AnyPressed(g, {platform::VkLeft, platform::VkRight})) {
    Moved(g);
    // Toggles the column within the row: 4 becomes 5, 5 becomes 4.
    pos += pos % 2 == 0 ? 1 : -1;
  } else if (Pressed(g, platform::VkDown)) {
    Moved(g);
    // Positions 20 and 21 are the bottom row; Down there scrolls only while more_below, and the
    // scroll is not bounded here.
    if (pos < 20) {
      pos += 2;
    } else if (more_below) {
      ms.ListScroll += 1;
    }
  } else {
    return false;
  }
  return true;
}

platform::RgbColor MenuWindowColour(const Game& g) {
  const auto& cfg = g.settings.ConfigValues;
  return ConfiguredColor(cfg[CfgWindowRed], cfg[CfgWindowGreen], cfg[CfgWindowBlue]);
}

void MenuPanel(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  MenuPanel(g, x1, y1, x2, y2, MenuWindowColour(g));
}

void MenuPanel(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, platform::RgbColor fill) {
  // Without a back buffer nothing is drawn and no colours change.
  if (!g.display.BackBuffer) return;
  platform::Surface& s = *g.display.BackBuffer;
  s.fore_color = platform::Rgb(112, 112, 112);
  s.fill_color = fill;
  platform::DrawBox(s, x1, y1, x2, y2);
  // Leaves the fore colour white for the texts drawn on the panel.
  s.fore_color = platform::Rgb(255, 255, 255);
}

void UseListFont(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->font = g.display.FormFont.get();
}

void UseHelpFont(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->font = g.display.PictureFont.get();
}

void DrawHelpLines(Game& g, std::string_view text, int32_t x, int32_t y1, int32_t y2) {
  UseHelpFont(g);
  DrawTextShadowed(g, x, y1, CharMid(text, 1, kHelpLineChars), kTextConfigured);
  const std::string_view rest = CharRest(text, kHelpLineChars + 1);
  if (!rest.empty()) DrawTextShadowed(g, x, y2, rest, kTextConfigured);
  UseListFont(g);
}

void DrawCommandHelpLines(Game& g, std::string text, int32_t member, int32_t x, int32_t y1, int32_t y2) {
  UseHelpFont(g);
  std::string first(CharMid(text, 1, kHelpLineChars));
  std::string rest(CharRest(text, kHelpLineChars + 1));
  DrawCommandText(g, x, y1, first, kTextConfigured, member);
  if (!rest.empty()) DrawCommandText(g, x, y2, rest, kTextConfigured, member);
  UseListFont(g);
}

void DrawRightAligned(Game& g, int32_t end, int32_t y, int32_t per_char, std::string_view text, int32_t colour) {
  // Width is characters times per_char: "123" at 5 pixels ending at 100 starts at x 85.
  DrawTextShadowed(g, end - per_char * static_cast<int32_t>(CharCount(text)), y, text, colour);
}

std::string PlayTimeText(int32_t seconds) {
  // Negative times are shown as 0.
  const int32_t t = std::max<int32_t>(seconds, 0);
  char narrow[32];
  // 3725 seconds gives "01:02:05"; 360000 gives "100:00:00", since %02d only pads.
  const int n = std::snprintf(narrow, sizeof narrow, "%02d:%02d:%02d", static_cast<int>(t / 3600),
                              static_cast<int>(t / 60 % 60), static_cast<int>(t % 60));
  return std::string(narrow, static_cast<size_t>(n));
}

void DrawTextEndingAt(Game& g, int32_t end, int32_t y, std::string_view text, int32_t colour) {
  const platform::Surface* s = g.display.BackBuffer.get();
  if (!s || !s->font) return;
  DrawTextShadowed(g, end - s->font->TextWidth(text), y, text, colour);
}

void DrawAmountEndingAt(Game& g, int32_t end, int32_t left, int32_t y, int64_t n, int32_t colour) {
  const platform::Surface* s = g.display.BackBuffer.get();
  if (!s || !s->font) return;
  const std::string narrow = std::to_string(n);
  const std::string wide = WideText(narrow);
  // Full-width digits are used when they fit between `left` and `end`; otherwise the narrow string
  // is drawn.
  DrawTextEndingAt(g, end, y, end - s->font->TextWidth(wide) >= left ? wide : narrow, colour);
}

void DrawNumberEndingAt(Game& g, int32_t end, int32_t y, int32_t per_char, int64_t n, int32_t colour) {
  DrawRightAligned(g, end, y, per_char, Str(n), colour);
}

std::string WideText(std::string_view text) {
  // Each digit maps to a multi-byte full-width form, so the result is longer in bytes. Other
  // bytes, including those of multi-byte characters, are copied unchanged.
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      out += kDigits[c - '0'];
    } else if (c == ':') {
      out += "：";
    } else if (c == ' ') {
      out += "　";
    } else if (c == '-') {
      out += "－";
    } else {
      out += c;
    }
  }
  return out;
}

std::string JobLevelText(const Game& g, int32_t member, int32_t job) {
  const int32_t level = g.party.JobLevels.Get(member, job);
  // Job level 8 returns before the job table is read.
  if (level == 8) return "ＭＡＳＴＥＲ！";
  // Levels read odd columns: level 1 reads column 1, level 3 column 5.
  const int32_t needed = g.db.JobTable.Get(job, 2 * level - 1);  // the points of job level `level`
  return "J-LV " + Str(level) + "  " + Str(g.party.JobPoints.Get(member, job)) + "/" + Str(needed);
}

void DrawMemberLine(Game& g, int32_t member, int32_t x, int32_t y) {
  const PartyState& p = g.party;
  DrawTextShadowed(g, x, y, p.PartyNames(member, 0) + "  LEVEL" + Str(p.PartyRecord.Level(member)),
                   kTextConfigured);
}

void DrawJobLine(Game& g, int32_t member, int32_t x, int32_t y) {
  const int32_t job = g.party.PartyRecord.Job(member);
  DrawTextShadowed(g, x, y, g.db.JobTexts.NameOr0(job) + "  " + JobLevelText(g, member, job), kTextConfigured);
}

void DrawHpMpLine(Game& g, int32_t member, bool mp, int32_t label_x, int32_t y, int32_t value_end,
                  int32_t max_end) {
  const PartyRecordTable& r = g.party.PartyRecord;
  const int32_t value = mp ? r.Mp(member) : r.Hp(member);
  const int32_t max = GetMemberStat(g, member, mp ? StatMaxMp : StatMaxHp);
  DrawTextShadowed(g, label_x, y, mp ? "ＭＰ" : "ＨＰ", kTextConfigured);
  const std::string v = Str(value);
  // The digits end at value_end and " /" trails after them: value 123 with value_end 100 starts at
  // x 85.
  DrawTextShadowed(g, value_end - 5 * static_cast<int32_t>(v.size()), y, v + " /", kTextConfigured);
  DrawNumberEndingAt(g, max_end, y, 5, max);
}

int16_t NeighbourMember(const Game& g, int32_t m, int step) {
  int32_t k = m;
  for (int tries = 0; tries < 4; ++tries) {
    // Adding 4 keeps the step non-negative: from row 0 with step -1, (0 - 1 + 4) % 4 = 3.
    k = (k + step + 4) % 4;
    if (g.party.PartyRecord.Level(k) != 0) return static_cast<int16_t>(k);
  }
  return static_cast<int16_t>(m);
}

bool CanTakeOff(const Game& g, int32_t member, int32_t first, int32_t last) {
  const PartyRecordTable& r = g.party.PartyRecord;
  for (int32_t slot = first; slot <= last; ++slot) {
    const int32_t item = r.Get(member, PartyRecordTable::RightHandColumn + slot);
    // Both hands may hold the same item: every copy worn must fit.
    int32_t copies = 0;
    // The count includes the slot itself, so a piece worn in both hands is checked for room for
    // two.
    for (int32_t other = first; other <= last; ++other)
      if (r.Get(member, PartyRecordTable::RightHandColumn + other) == item) ++copies;
    if (!HasRoomFor(g, item, copies)) return false;
  }
  return true;
}

void ReequipMember(Game& g, int32_t member) {
  const bool all_fit = CanTakeOff(g, member);
  // Equipment is optimised only when CfgAutoEquip is 0 and every piece fits; otherwise each piece
  // that fits is taken off.
  if (g.settings.ConfigValues[CfgAutoEquip] == 0 && all_fit) {
    OptimizeEquipment(g, member);
    return;
  }
  PartyRecordTable& r = g.party.PartyRecord;
  for (int slot = 0; slot <= 4; ++slot) {
    // A reference into the record, so setting it to 0 empties the slot.
    int32_t& worn = r(member, PartyRecordTable::RightHandColumn + slot);
    if (!HasRoomFor(g, worn)) continue;  // kept on rather than dropped
    GainItem(g, worn);
    worn = 0;
  }
}

std::string_view BareHandName(const Game& g, int32_t member) {
  const PartyRecordTable& r = g.party.PartyRecord;
  const bool bare = HasAbility(g, member, kAbilityBareHands) == 1 || r.Job(member) == kJobBareHands;
  // An empty view when the member does not fight bare-handed or either hand holds something.
  if (!bare || r.RightHand(member) != 0 || r.LeftHand(member) != 0) return {};
  // Level thresholds 19, 44, 69 and 89 choose the name; level 50, for example, gets the third one.
  const int32_t level = r.Level(member);
  if (level <= 19) return "すで";
  if (level <= 44) return "こぶし";
  if (level <= 69) return "てっけん";
  if (level <= 89) return "ごうけん";
  return "としゅくうけん";
}

}  // namespace qrzt
