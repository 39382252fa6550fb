// The argument format of every event command and of every event condition:
// which numbers sit in which character columns, how the game writes each
// (its digits) and which values it may hold. One table serves every way:
// the area scripts' writer and the treasure builders format every argument
// from typed values through it, the event commands read their fields
// through it, and the integrity checks read every written argument back
// through it and name any text its command would read differently from how
// it was meant.
//
// A field is read as the command reads it: the characters at its columns
// (blanks skipped, an optional sign) as a number, or the whole argument. It
// is written right-aligned in its columns, zero-padded to its digits ("0170"
// for a four-digit flag, " 008" for a pan step of three digits in four
// columns); the columns between fields are blanks. Messages, captions and
// the question of a choice are free text from their column to the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_state.h"  // the command codes Op...
#include "events/script_text.h"
#include "field/field_state.h"  // the condition kinds Cond...
#include "frame/game_vars.h"

namespace qrzt {

// One numeric field: 1-based first column and width (0 = the whole
// argument), the digits the game writes, and the values it may hold. A field
// the command does not read is always written as its min.
struct ArgFieldFormat {
  const char* name;
  uint8_t column;
  uint8_t width;
  uint8_t digits;
  int32_t min, max;
  bool unread = false;
};

// The format of a command code's argument (or of a condition kind's): its
// fields, then free text from text_column (0 = none), and the layout the
// game's tables write it in.
struct ArgFormat {
  int16_t code;
  const char* name;
  const char* layout;
  std::span<const ArgFieldFormat> fields;
  uint8_t text_column = 0;
};

// The tables: every command code's format and every condition kind's.
namespace arg_formats {

using F = ArgFieldFormat;

inline constexpr int32_t kAny3 = 999;

// One flag, value and the like.
inline constexpr F kBit[] = {{"value", 1, 1, 1, 0, 1}};
inline constexpr F kTwoDigits[] = {{"value", 1, 2, 2, 0, 99}};
inline constexpr F kStep[] = {{"direction", 1, 1, 1, 0, kMaxDirection},
                              {"count", 3, 2, 2, 1, 1, true},
                              {"no-count", 6, 1, 1, 0, 1},
                              {"keep-facing", 8, 1, 1, 0, 1},
                              {"walker", 10, 2, 2, 0, 16},
                              {"speed", 13, 2, 2, 0, 99},
                              {"through", 16, 1, 1, 0, 1}};
inline constexpr F kSetFlag[] = {{"flag", 1, 4, 4, 0, 2999}, {"value", 6, 1, 1, 0, 2}};
inline constexpr F kWarp[] = {{"map", 1, 4, 4, kFirstMapId, kMaxMapId},
                              {"x", 6, 3, 3, 0, kMapSide - 1},
                              {"y", 10, 3, 3, 0, kMapSide - 1},
                              {"facing", 14, 1, 1, 0, kMaxDirection},
                              {"transition", 16, 1, 1, 0, 2}};
// A relative warp: the sign and three digits of the map offset, and the
// tile offsets added to the party's position.
inline constexpr F kWarpBy[] = {{"offset", 1, 4, 4, -999, 999},
                                {"dx", 6, 3, 3, -99, 999},
                                {"dy", 10, 3, 3, -99, 999},
                                {"facing", 14, 1, 1, 0, kMaxDirection},
                                {"transition", 16, 1, 1, 0, 2}};
inline constexpr F kItem[] = {{"item", 1, 4, 4, 0, 2999}, {"times", 6, 1, 1, 0, 9}, {"take", 8, 1, 1, 0, 1}};
inline constexpr F kGold[] = {{"take", 1, 1, 1, 0, 1}, {"amount", 3, 8, 8, 0, 99999999}};
inline constexpr F kGrantJob[] = {{"who", 1, 2, 2, 0, 99}, {"job", 4, 3, 3, 0, 50}};
inline constexpr F kWalkerRoute[] = {{"walker", 1, 2, 2, 0, 16},
                                     {"mode", 3, 4, 4, 0, 9999},
                                     {"position", 8, 2, 2, 0, 99},
                                     {"speed", 11, 2, 2, 0, 99}};
inline constexpr F kShopRow[] = {{"row", 1, 3, 3, 0, kShopRows - 1}};
inline constexpr F kBattle[] = {{"formation", 1, 5, 5, 0, FormationData::Rows - 1}};
inline constexpr F kSound[] = {{"sound", 1, 4, 4, 0, 9999}};
inline constexpr F kMusic[] = {{"track", 1, 3, 3, 0, 999}};
inline constexpr F kFace[] = {{"walker", 1, 2, 2, 0, 16}, {"facing", 4, 1, 1, 0, kMaxDirection}};
inline constexpr F kWait[] = {{"frames", 1, 5, 5, 0, 99999}};
inline constexpr F kShake[] = {{"x", 1, 3, 3, 0, kLastingQuake}, {"y", 5, 3, 3, 0, kLastingQuake}};
inline constexpr F kFlash[] = {{"count", 1, 3, 3, 0, kMaxFlashCount}};
// The steps are read from four columns each but written in three digits
// after a blank, unless a sign and three digits fill the four.
inline constexpr F kPanView[] = {{"x", 1, 4, 4, -999, 9999},
                                 {"y", 6, 4, 4, -999, 9999},
                                 {"step-x", 10, 4, 3, -999, 999},
                                 {"step-y", 14, 4, 3, -999, 999}};
inline constexpr F kLeader[] = {{"member", 1, 2, 2, 0, kStoryLeaders}};
inline constexpr F kVehicle[] = {{"vehicle", 1, 3, 3, 1, kVehicles}};
inline constexpr F kOverlay[] = {{"picture", 1, 3, 3, 0, kAny3},     {"x", 5, 3, 3, -99, kAny3},
                                 {"y", 9, 3, 3, -99, kAny3},         {"source-x", 13, 3, 3, -99, kAny3},
                                 {"source-y", 17, 3, 3, -99, kAny3}, {"width", 21, 3, 3, 0, kAny3},
                                 {"height", 25, 3, 3, 0, kAny3}};
inline constexpr F kStartEffect[] = {
    {"slot", 1, 2, 2, 0, 10}, {"layer", 4, 1, 1, 0, 2}, {"effect", 6, 3, 3, 0, kAny3}};
inline constexpr F kMapDrawMode[] = {{"mode", 1, 2, 2, 0, kLastMapDrawMode}};
inline constexpr F kRecipe[] = {{"recipe", 1, 0, 2, 0, 99}};
inline constexpr F kKeyItem[] = {{"key-item", 1, 2, 2, 0, 99}, {"take", 4, 1, 1, 0, 1}};
inline constexpr F kMoveOverlay[] = {{"x", 1, 4, 4, -999, 9999},
                                     {"y", 6, 4, 4, -999, 9999},
                                     {"step-x", 11, 3, 3, kMinOverlayStep, kMaxOverlayStep},
                                     {"step-y", 15, 3, 3, kMinOverlayStep, kMaxOverlayStep}};
inline constexpr F kChoice[] = {{"target", 1, 3, 3, 0, kMaxChoiceTarget}};
inline constexpr F kPicture[] = {{"picture", 1, 0, 1, 0, kMaxPicture}};
inline constexpr F kFlashColor[] = {{"count", 1, 3, 3, 0, kMaxFlashCount},
                                    {"red", 5, 3, 3, 0, 255},
                                    {"green", 9, 3, 3, 0, 255},
                                    {"blue", 13, 3, 3, 0, 255}};
inline constexpr F kWalkerSprite[] = {{"walker", 1, 2, 2, 0, 16}, {"sprite", 4, 4, 4, 0, 9999}};
inline constexpr F kPlace[] = {{"place", 1, 0, 3, 0, 199}};

inline constexpr ArgFormat kCommands[] = {
    {OpCaption, "OpCaption", "text", {}, 1},
    {OpMessage, "OpMessage", "text", {}, 1},
    {OpMessageBottom, "OpMessageBottom", "text", {}, 1},
    {OpWalkerStep, "OpWalkerStep", "D NN T K AA SS P", kStep},
    {OpLeaderStep, "OpLeaderStep", "D NN T K AA SS P", kStep},
    {OpSetFlag, "OpSetFlag", "FFFF V", kSetFlag},
    {OpWarp, "OpWarp", "MMMM XXX YYY F T", kWarp},
    {OpItem, "OpItem", "IIII N M", kItem},
    {OpGold, "OpGold", "S NNNNNNNN", kGold},
    {OpGrantJob, "OpGrantJob", "CC JJJ", kGrantJob},
    {OpWalkerRoute, "OpWalkerRoute", "AAMMMM PP SS", kWalkerRoute},
    {OpOpenShop, "OpOpenShop", "NNN", kShopRow},
    {OpBattle, "OpBattle", "NNNNN", kBattle},
    {OpSound, "OpSound", "NNNN", kSound},
    {OpMusic, "OpMusic", "NNN", kMusic},
    {OpHideLeader, "OpHideLeader", "V", kBit},
    {OpFace, "OpFace", "AA F", kFace},
    {OpWait, "OpWait", "NNNNN", kWait},
    {OpShake, "OpShake", "XXX YYY", kShake},
    {OpRecoverParty, "OpRecoverParty", "", {}},
    {OpFlash, "OpFlash", "NNN", kFlash},
    {OpHoldMusic, "OpHoldMusic", "V", kBit},
    {OpLockInput, "OpLockInput", "V", kBit},
    {OpPanView, "OpPanView", "XXXX YYYY SSS TTT", kPanView},
    {OpLeaderOverride, "OpLeaderOverride", "NN", kLeader},
    {OpBoardVehicle, "OpBoardVehicle", "NNN", kVehicle},
    {OpShowOverlay, "OpShowOverlay", "PPP XXX YYY SXX SYY WWW HHH", kOverlay},
    {OpKeepFieldMusic, "OpKeepFieldMusic", "V", kBit},
    {OpMapDrawMode, "OpMapDrawMode", "NN", kMapDrawMode},
    {OpStartEffect, "OpStartEffect", "SS L EEE", kStartEffect},
    {OpNoWorldView, "OpNoWorldView", "V", kBit},
    {OpLearnRecipe, "OpLearnRecipe", "NN", kRecipe},
    {OpKeyItem, "OpKeyItem", "CC D", kKeyItem},
    {OpMoveOverlay, "OpMoveOverlay", "XXXX YYYY SSS TTT", kMoveOverlay},
    {OpSetSwitch, "OpSetSwitch", "NN", kTwoDigits},
    {OpChoice, "OpChoice", "NNN text", kChoice, 5},
    {OpChoiceBottom, "OpChoiceBottom", "NNN text", kChoice, 5},
    {OpLearnTechnique, "OpLearnTechnique", "NN", kTwoDigits},
    {OpDeferPicture, "OpDeferPicture", "N", kPicture},
    {OpFlashColor, "OpFlashColor", "NNN RRR GGG BBB", kFlashColor},
    {OpLoadPicture, "OpLoadPicture", "N", kPicture},
    {OpWalkerSprite, "OpWalkerSprite", "AA NNNN", kWalkerSprite},
    {OpPrologueMode, "OpPrologueMode", "", {}},
    {OpClearStatuses, "OpClearStatuses", "", {}},
    {OpPlaceKnown, "OpPlaceKnown", "NNN", kPlace},
    {OpPlaceVisited, "OpPlaceVisited", "NNN", kPlace},
    {OpSpecial, "OpSpecial", "NN", kTwoDigits},
};
inline constexpr ArgFormat kRelativeWarp = {OpWarp, "OpWarp (relative)", "+NNN XXX YYY F T", kWarpBy};

// Conditions read their argument with the run time's Val, the whole text
// or cut columns.
inline constexpr F kCondFlag[] = {{"flag", 1, 0, 4, 0, 2999}};
inline constexpr F kCondSpell[] = {{"spell", 1, 0, 3, 0, 999}};
inline constexpr F kCondGold[] = {{"gold", 1, 0, 8, 0, 99999999}};
inline constexpr F kCondItem[] = {{"item", 1, 0, 4, 0, 2999}};
inline constexpr F kCondWalkerAt[] = {{"walker", 1, 2, 2, 0, 16}, {"x", 4, 2, 2, 0, 99}, {"y", 7, 2, 2, 0, 99}};
inline constexpr F kCondVehicle[] = {{"vehicle", 1, 0, 2, 0, kVehicles}};
inline constexpr F kCondPattern[] = {{"pattern", 1, 0, 1, 0, 9}};

inline constexpr ArgFormat kConditions[] = {
    {CondFlagSet, "CondFlagSet", "FFFF", kCondFlag},
    {CondFlagClear, "CondFlagClear", "FFFF", kCondFlag},
    {CondSpellLearned, "CondSpellLearned", "NNN", kCondSpell},
    {CondGoldAtLeast, "CondGoldAtLeast", "NNNNNNNN", kCondGold},
    {CondGoldAtMost, "CondGoldAtMost", "NNNNNNNN", kCondGold},
    {CondItemOwned, "CondItemOwned", "IIII", kCondItem},
    {CondCounterSet, "CondCounterSet", "", {}},
    {CondWalkerAt, "CondWalkerAt", "AA XX YY", kCondWalkerAt},
    {CondVehicle, "CondVehicle", "NN", kCondVehicle},
    {CondSwitchPattern, "CondSwitchPattern", "N", kCondPattern},
    {CondChip105Present, "CondChip105Present", "", {}},
};

}  // namespace arg_formats

// The format of command code `code`, for the argument text (a warp whose
// argument starts with a sign is relative and has a format of its own);
// nullptr for a code without a meaning.
constexpr const ArgFormat* CommandFormatOf(int16_t code, std::string_view text = {}) {
  if (code == OpWarp && !text.empty() && (text[0] == '+' || text[0] == '-')) return &arg_formats::kRelativeWarp;
  for (const ArgFormat& f : arg_formats::kCommands) {
    if (f.code == code) return &f;
  }
  return nullptr;
}
// The format of the argument of condition kind `kind`; nullptr for a kind
// without one.
constexpr const ArgFormat* ConditionFormatOf(int16_t kind) {
  for (const ArgFormat& f : arg_formats::kConditions) {
    if (f.code == kind) return &f;
  }
  return nullptr;
}

// The argument text of the values (one per field, in order) and the free
// text; empty and a description in *fault when a value lies outside its
// field or there are too few or too many.
std::string FormatArg(const ArgFormat& format, std::initializer_list<int32_t> values, std::string_view text = {},
                      std::string* fault = nullptr);
std::string FormatArg(const ArgFormat& format, std::span<const int32_t> values, std::string_view text = {},
                      std::string* fault = nullptr);

// The value of one field as its command (or, with `condition`, its
// condition) reads it from the text.
int32_t ReadArgField(const ArgFieldFormat& field, std::string_view text, bool condition = false);
// The values of every field as the command reads them from the text.
std::vector<int32_t> ReadArgFields(const ArgFormat& format, std::string_view text, bool condition = false);

// What the commands read: the values of the fields of command `Code`'s
// format (the relative warp's with `Relative`) as the command reads them
// from its argument, in the format's order, so that no command names a
// column of its own. A command names the values with a binding:
//
//   const auto [flag, value] = ReadCommandArgs<EventOpCode::OpSetFlag>(arg);
template <EventOpCode Code, bool Relative = false>
std::array<int32_t, CommandFormatOf(Code, Relative ? "+" : "")->fields.size()> ReadCommandArgs(
    std::string_view arg) {
  constexpr const ArgFormat* format = CommandFormatOf(Code, Relative ? "+" : "");
  std::array<int32_t, format->fields.size()> values{};
  for (size_t k = 0; k < values.size(); ++k) values[k] = ReadArgField(format->fields[k], arg);
  return values;
}
// The free text of command `Code`'s argument: from its text column on.
template <EventOpCode Code>
std::string_view CommandText(std::string_view arg) {
  constexpr const ArgFormat* format = CommandFormatOf(Code);
  static_assert(format->text_column != 0, "the command takes no text");
  return CharRest(arg, format->text_column);
}

// Why a written argument is not what its format writes (a number in the
// wrong columns, a value out of range, text where the command reads none),
// or nothing when it reads back as written. A code without a format is a
// fault too.
std::optional<std::string> CommandArgFault(int16_t code, std::string_view text);
std::optional<std::string> ConditionArgFault(int16_t kind, std::string_view text);

// The text a command's argument reads as: its fields written back in the
// game's columns and digits, and any free text, so that two arguments that a
// command reads alike look alike. The text as it stands for a code without a
// format.
std::string CanonicalCommandArg(int16_t code, std::string_view text);
std::string CanonicalConditionArg(int16_t kind, std::string_view text);

}  // namespace qrzt
