#include "events/command_formats.h"

#include <algorithm>
#include <cstdio>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/conditions.h"
#include "field/field_state.h"

namespace qrzt {

namespace {

using F = ArgFieldFormat;

constexpr int32_t kAny3 = 999;

// One flag, value and the like.
constexpr F kBit[] = {{"value", 1, 1, 1, 0, 1}};
constexpr F kTwoDigits[] = {{"value", 1, 2, 2, 0, 99}};
constexpr F kStep[] = {{"direction", 1, 1, 1, 0, 9},   {"count", 3, 2, 2, 1, 1, true}, {"no-count", 6, 1, 1, 0, 1},
                       {"keep-facing", 8, 1, 1, 0, 1}, {"walker", 10, 2, 2, 0, 16},    {"speed", 13, 2, 2, 0, 99},
                       {"through", 16, 1, 1, 0, 1}};
constexpr F kSetFlag[] = {{"flag", 1, 4, 4, 0, 2999}, {"value", 6, 1, 1, 0, 2}};
constexpr F kWarp[] = {{"map", 1, 4, 4, 0, 9999},
                       {"x", 6, 3, 3, 0, 99},
                       {"y", 10, 3, 3, 0, 99},
                       {"facing", 14, 1, 1, 0, 9},
                       {"transition", 16, 1, 1, 0, 2}};
// A relative warp: the sign and three digits of the map offset, and the
// tile offsets added to the party's position.
constexpr F kWarpBy[] = {{"offset", 1, 4, 4, -999, 999},
                         {"dx", 6, 3, 3, -99, 999},
                         {"dy", 10, 3, 3, -99, 999},
                         {"facing", 14, 1, 1, 0, 9},
                         {"transition", 16, 1, 1, 0, 2}};
constexpr F kItem[] = {{"item", 1, 4, 4, 0, 2999}, {"times", 6, 1, 1, 0, 9}, {"take", 8, 1, 1, 0, 1}};
constexpr F kGold[] = {{"take", 1, 1, 1, 0, 1}, {"amount", 3, 8, 8, 0, 99999999}};
constexpr F kGrantJob[] = {{"who", 1, 2, 2, 0, 99}, {"job", 4, 3, 3, 0, 50}};
constexpr F kWalkerRoute[] = {{"walker", 1, 2, 2, 0, 16},
                              {"mode", 3, 4, 4, 0, 9999},
                              {"position", 8, 2, 2, 0, 99},
                              {"speed", 11, 2, 2, 0, 99}};
constexpr F kShopRow[] = {{"row", 1, 3, 3, 0, 99}};
constexpr F kBattle[] = {{"formation", 1, 5, 5, 0, 9999}};
constexpr F kSound[] = {{"sound", 1, 4, 4, 0, 9999}};
constexpr F kMusic[] = {{"track", 1, 3, 3, 0, 999}};
constexpr F kFace[] = {{"walker", 1, 2, 2, 0, 16}, {"facing", 4, 1, 1, 0, 9}};
constexpr F kWait[] = {{"frames", 1, 5, 5, 0, 99999}};
constexpr F kShake[] = {{"x", 1, 3, 3, 0, kAny3}, {"y", 5, 3, 3, 0, kAny3}};
constexpr F kCount3[] = {{"count", 1, 3, 3, 0, kAny3}};
// The steps are read from four columns each but written in three digits
// after a blank, unless a sign and three digits fill the four.
constexpr F kPanView[] = {{"x", 1, 4, 4, -999, 9999},
                          {"y", 6, 4, 4, -999, 9999},
                          {"step-x", 10, 4, 3, -999, 999},
                          {"step-y", 14, 4, 3, -999, 999}};
constexpr F kLeader[] = {{"member", 1, 2, 2, 0, 4}};
constexpr F kVehicle[] = {{"vehicle", 1, 3, 3, 1, 11}};
constexpr F kOverlay[] = {{"picture", 1, 3, 3, 0, kAny3},     {"x", 5, 3, 3, -99, kAny3},
                          {"y", 9, 3, 3, -99, kAny3},         {"source-x", 13, 3, 3, -99, kAny3},
                          {"source-y", 17, 3, 3, -99, kAny3}, {"width", 21, 3, 3, 0, kAny3},
                          {"height", 25, 3, 3, 0, kAny3}};
constexpr F kStartEffect[] = {{"slot", 1, 2, 2, 0, 10}, {"layer", 4, 1, 1, 0, 2}, {"effect", 6, 3, 3, 0, kAny3}};
constexpr F kRecipe[] = {{"recipe", 1, 0, 2, 0, 99}};
constexpr F kKeyItem[] = {{"key-item", 1, 2, 2, 0, 99}, {"take", 4, 1, 1, 0, 1}};
constexpr F kMoveOverlay[] = {{"x", 1, 4, 4, -999, 9999},
                              {"y", 6, 4, 4, -999, 9999},
                              {"step-x", 11, 3, 3, -99, 999},
                              {"step-y", 15, 3, 3, -99, 999}};
constexpr F kChoice[] = {{"target", 1, 3, 3, 0, 999}};
constexpr F kPicture[] = {{"picture", 1, 0, 1, 0, 9999}};
constexpr F kFlashColor[] = {{"count", 1, 3, 3, 0, kAny3},
                             {"red", 5, 3, 3, 0, 255},
                             {"green", 9, 3, 3, 0, 255},
                             {"blue", 13, 3, 3, 0, 255}};
constexpr F kWalkerSprite[] = {{"walker", 1, 2, 2, 0, 16}, {"sprite", 4, 4, 4, 0, 9999}};
constexpr F kPlace[] = {{"place", 1, 0, 3, 0, 199}};

constexpr ArgFormat kCommands[] = {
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
    {OpFlash, "OpFlash", "NNN", kCount3},
    {OpHoldMusic, "OpHoldMusic", "V", kBit},
    {OpLockInput, "OpLockInput", "V", kBit},
    {OpPanView, "OpPanView", "XXXX YYYY SSS TTT", kPanView},
    {OpLeaderOverride, "OpLeaderOverride", "NN", kLeader},
    {OpBoardVehicle, "OpBoardVehicle", "NNN", kVehicle},
    {OpShowOverlay, "OpShowOverlay", "PPP XXX YYY SXX SYY WWW HHH", kOverlay},
    {OpKeepFieldMusic, "OpKeepFieldMusic", "V", kBit},
    {OpMapDrawMode, "OpMapDrawMode", "NN", kTwoDigits},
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
constexpr ArgFormat kRelativeWarp = {OpWarp, "OpWarp (relative)", "+NNN XXX YYY F T", kWarpBy};

// Conditions read their argument with the run time's Val, the whole text
// or cut columns.
constexpr F kCondFlag[] = {{"flag", 1, 0, 4, 0, 2999}};
constexpr F kCondSpell[] = {{"spell", 1, 0, 3, 0, 999}};
constexpr F kCondGold[] = {{"gold", 1, 0, 8, 0, 99999999}};
constexpr F kCondItem[] = {{"item", 1, 0, 4, 0, 2999}};
constexpr F kCondWalkerAt[] = {{"walker", 1, 2, 2, 0, 16}, {"x", 4, 2, 2, 0, 99}, {"y", 7, 2, 2, 0, 99}};
constexpr F kCondVehicle[] = {{"vehicle", 1, 0, 2, 0, 11}};
constexpr F kCondPattern[] = {{"pattern", 1, 0, 1, 0, 9}};

constexpr ArgFormat kConditions[] = {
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

bool StartsWithSign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

// A value in the field's digits, signed where it is negative (and, for the
// relative warp's offset, where it is not).
std::string Digits(const F& f, int32_t v, bool plus) {
  char buf[24];
  if (plus || v < 0) {
    std::snprintf(buf, sizeof buf, "%c%0*d", v < 0 ? '-' : '+', std::max(f.digits - 1, 1), v < 0 ? -v : v);
  } else {
    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(f.digits), v);
  }
  return buf;
}

std::string Name(const ArgFormat& format) { return format.name; }

}  // namespace

const ArgFormat* CommandFormatOf(int16_t code, std::string_view text) {
  if (code == OpWarp && StartsWithSign(text)) return &kRelativeWarp;
  for (const ArgFormat& f : kCommands) {
    if (f.code == code) return &f;
  }
  return nullptr;
}

const ArgFormat* ConditionFormatOf(int16_t kind) {
  for (const ArgFormat& f : kConditions) {
    if (f.code == kind) return &f;
  }
  return nullptr;
}

std::string FormatArg(const ArgFormat& format, std::initializer_list<int32_t> values, std::string_view text,
                      std::string* fault) {
  return FormatArg(format, std::span<const int32_t>(values.begin(), values.size()), text, fault);
}

std::string FormatArg(const ArgFormat& format, std::span<const int32_t> values, std::string_view text,
                      std::string* fault) {
  auto fail = [&](std::string why) {
    if (fault) *fault = Name(format) + ": " + why;
    return std::string();
  };
  if (values.size() != format.fields.size()) {
    return fail(std::to_string(values.size()) + " values for " + std::to_string(format.fields.size()) + " fields");
  }
  const bool relative = &format == &kRelativeWarp;
  std::string out;
  size_t k = 0;
  for (const int32_t v : values) {
    const F& f = format.fields[k];
    if (v < f.min || v > f.max) {
      return fail(std::string(f.name) + " " + std::to_string(v) + " lies outside " + std::to_string(f.min) + ".." +
                  std::to_string(f.max));
    }
    std::string digits = Digits(f, v, relative && k == 0);
    const size_t width = f.width == 0 ? digits.size() : f.width;
    if (digits.size() > width)
      return fail(std::string(f.name) + " " + std::to_string(v) + " does not fit its columns");
    if (out.size() < f.column - 1u) out.append(f.column - 1u - out.size(), ' ');
    out.append(width - digits.size(), ' ');
    out += digits;
    ++k;
  }
  if (format.text_column != 0) {
    if (out.size() < format.text_column - 1u) out.append(format.text_column - 1u - out.size(), ' ');
    out += text;
  } else if (!text.empty()) {
    return fail("takes no text");
  }
  return out;
}

std::vector<int32_t> ReadArgFields(const ArgFormat& format, std::string_view text, bool condition) {
  std::vector<int32_t> values;
  values.reserve(format.fields.size());
  for (const F& f : format.fields) {
    const std::string_view field = f.width == 0 ? text : CharMid(text, f.column, f.width);
    values.push_back(condition ? Val(field) : ReadNumber(field));
  }
  return values;
}

namespace {

std::string Canonical(const ArgFormat& format, std::string_view text, bool condition, std::string* fault) {
  std::vector<int32_t> values = ReadArgFields(format, text, condition);
  for (size_t k = 0; k < values.size(); ++k) {
    if (format.fields[k].unread) values[k] = format.fields[k].min;
  }
  const std::string_view rest = format.text_column == 0 ? std::string_view() : CharRest(text, format.text_column);
  return FormatArg(format, std::span<const int32_t>(values), rest, fault);
}

std::optional<std::string> ArgFault(const ArgFormat* format, const char* what, int16_t code, std::string_view text,
                                    bool condition) {
  if (!format) return std::string(what) + " " + std::to_string(code) + " has no argument format";
  if (format->fields.empty() && format->text_column == 1) return std::nullopt;
  std::string fault;
  std::string canonical = Canonical(*format, text, condition, &fault);
  if (!fault.empty()) return fault + " in \"" + std::string(text) + "\"";
  if (format->text_column > 1) {
    // The separator column before the text is not read.
    const size_t sep = format->text_column - 2;
    if (CharCount(text) > sep && canonical.size() > sep) {
      const size_t at = CharPrefixBytes(text, sep);
      const size_t len = CharPrefixBytes(text.substr(at), 1);
      canonical.replace(sep, 1, text.substr(at, len));
    }
  }
  if (canonical != text) {
    return Name(*format) + ": \"" + std::string(text) + "\" reads as \"" + canonical + "\" (" + format->layout +
           ")";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CommandArgFault(int16_t code, std::string_view text) {
  return ArgFault(CommandFormatOf(code, text), "command code", code, text, false);
}

std::optional<std::string> ConditionArgFault(int16_t kind, std::string_view text) {
  return ArgFault(ConditionFormatOf(kind), "condition kind", kind, text, true);
}

std::string CanonicalCommandArg(int16_t code, std::string_view text) {
  const ArgFormat* format = CommandFormatOf(code, text);
  if (!format || (format->fields.empty() && format->text_column == 1)) return std::string(text);
  std::string fault;
  std::string out = Canonical(*format, text, false, &fault);
  return fault.empty() ? out : std::string(text);
}

std::string CanonicalConditionArg(int16_t kind, std::string_view text) {
  const ArgFormat* format = ConditionFormatOf(kind);
  if (!format) return std::string(text);
  std::string fault;
  std::string out = Canonical(*format, text, true, &fault);
  return fault.empty() ? out : std::string(text);
}

}  // namespace qrzt
