// What every field-menu screen and the shops share: their sounds and key
// locks, the window colour and panels, the cursor hand, the scroll arrows,
// help lines, numbers in the run time's Str form, and the member and job
// lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "ui/keys.h"

namespace qrzt {

struct Game;

enum MenuSound : int16_t {
  SoundRemove = 106,  // an ability or a piece of equipment taken off
  SoundInn = 810,     // a night paid for
  SoundRefused = 903,
  SoundCursor = 904,  // cursor moves and accepted confirms
  SoundCancel = 905,
  SoundDone = 906,  // leaving a set-up that is valid
  SoundPaid = 907,  // a purchase or sale
};

// Text colours of the menus (a colour of 0 is the configured text colour).
constexpr int32_t kTextConfigured = 0;
constexpr int32_t kTextWhite = static_cast<int32_t>(platform::Rgb(255, 255, 255));
constexpr int32_t kTextYellow = static_cast<int32_t>(platform::Rgb(255, 255, 0));
constexpr int32_t kTextGrey = static_cast<int32_t>(platform::Rgb(200, 200, 200));
constexpr int32_t kTextDarkGrey = static_cast<int32_t>(platform::Rgb(150, 150, 150));

// The word that follows an amount of money.
constexpr const char* kCurrencyWord = "Ｇ";

// The party-edited flag the job and ability screens set (a BattleVars slot
// while the menu runs).
int32_t& PartyEdited(Game& g);

// The short lock after a cursor move: KeyWait := -cursor wait.
void LockCursor(Game& g);

// The hand moved one step: the cursor sound and the short cursor lock.
void Moved(Game& g);

// A key that did something: its sound, then the key lock.
void Locked(Game& g, int16_t sound, KeyWaitMultiplier lock);

// The keys of a scrolling list with `rows` visible rows, `at` answering the
// entry at a list position (0 = none): Left or S+Up pages up, Right or
// S+Down pages down (the page keys lock with `page_lock`), Up and Down move
// the hand or scroll by one. True when one of these keys was taken.
bool ScrollListKeys(Game& g, int32_t& row, int32_t rows, int16_t (*at)(const Game&, int32_t),
                    KeyWaitMultiplier page_lock);

// The arrows of a list in two columns whose hand moves over eleven rows
// (positions 0..21): Up and Down move the hand a row, or scroll at the top
// and bottom rows (down only while `more_below`); Left and Right switch the
// column. Each sounds and locks shortly. True when one was taken.
bool TwoColumnArrows(Game& g, int32_t& pos, bool more_below);

// The window colour the configuration gives the panels.
platform::RgbColor MenuWindowColour(const Game& g);
// A screen's background box: fore colour grey 112, fill colour the window
// colour (or `fill`), then the fore colour white for the texts.
void MenuPanel(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void MenuPanel(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, platform::RgbColor fill);

// A help text in the help lines' font: its first 16 characters at (x, y1),
// the rest at (x, y2); then the lists' font again.
void DrawHelpLines(Game& g, std::string_view text, int32_t x = 50, int32_t y1 = 187, int32_t y2 = 204);
// The same for a command's help (the capture command reads differently
// while the member holds a monster).
void DrawCommandHelpLines(Game& g, std::string text, int32_t member, int32_t x = 50, int32_t y1 = 187,
                          int32_t y2 = 204);
// The lists' font (the form's) and the help lines' font (the picture area's).
void UseListFont(Game& g);
void UseHelpFont(Game& g);

// Where a text right-aligned in a window whose right edge is at x 280 ends
// (the frame's inner grey line stands at x 277).
constexpr int32_t kFramedTextEnd = 275;
// The play time as "HH:MM:SS" in narrow digits, the hours growing past two
// digits as they must; a time below 0 shows as 0.
std::string PlayTimeText(int32_t seconds);

// A text drawn so that it ends at x `end`, `per_char` pixels a character.
void DrawRightAligned(Game& g, int32_t end, int32_t y, int32_t per_char, std::string_view text,
                      int32_t colour = kTextConfigured);
// A text drawn so that its last glyph's advance ends at x `end`, measured in
// the back buffer's font.
void DrawTextEndingAt(Game& g, int32_t end, int32_t y, std::string_view text, int32_t colour = kTextConfigured);
// An amount right-aligned to end at `end` in full-width digits, or in
// narrow digits when the full-width ones would reach left of `left`.
void DrawAmountEndingAt(Game& g, int32_t end, int32_t left, int32_t y, int64_t n,
                        int32_t colour = kTextConfigured);
// The number in the run time's Str form (a leading blank unless negative),
// right-aligned the same way.
void DrawNumberEndingAt(Game& g, int32_t end, int32_t y, int32_t per_char, int64_t n,
                        int32_t colour = kTextConfigured);
// The digits, colon, blank and minus of a text in their full-width forms.
std::string WideText(std::string_view text);

// The job line of member m under job j: "ＭＡＳＴＥＲ！" at job level 8,
// else "J-LV", the level, the job points and the points the level needs.
std::string JobLevelText(const Game& g, int32_t member, int32_t job);
// The member's name, "  LEVEL" and the level, at (x, y).
void DrawMemberLine(Game& g, int32_t member, int32_t x, int32_t y);
// The current job's name, two blanks and its job line, at (x, y).
void DrawJobLine(Game& g, int32_t member, int32_t x, int32_t y);
// The member's HP or MP line ("ＨＰ" at (label_x, y)): the value and " /"
// ending at `value_end`, the maximum ending at `max_end`, 5 pixels a character.
void DrawHpMpLine(Game& g, int32_t member, bool mp, int32_t label_x, int32_t y, int32_t value_end,
                  int32_t max_end);

// The previous (step -1) or next (step 1) party row with a level above 0,
// wrapping; m itself when no other row has one.
int16_t NeighbourMember(const Game& g, int32_t m, int step);

// Whether the pieces the member wears in slots first..last (0..4) all fit
// back into the inventory: a piece held at the item cap would be dropped.
bool CanTakeOff(const Game& g, int32_t member, int32_t first = 0, int32_t last = 4);

// After an ability or job change: with CfgAutoEquip 0 the member's best
// equipment is put on, otherwise all five pieces go back into the inventory.
// When some piece would not fit back, nothing is optimised and only the
// pieces that fit are taken off; the rest stay worn.
void ReequipMember(Game& g, int32_t member);

// The bare-hand weapon name by level, for a member that fights bare-handed
// (ability 405 or job 7) with both hands empty; empty otherwise.
std::string_view BareHandName(const Game& g, int32_t member);

}  // namespace qrzt
