/*
 * Turns the typed command and condition forms into the argument text of the event tables. Each
 * form passes its field values, in the order of its code's format, and any free text to
 * MakeCommand or MakeCondition. These look up the format and render the values through FormatArg.
 * A code or kind with no format gives empty text and a fault. A value FormatArg rejects leaves its
 * fault on the result, and the script writer reports every fault that is not empty when the
 * command is written.
 */
#include "scripts/script_commands.h"

#include "events/command_formats.h"

namespace qrzt {

// The relative flag asks the format table for the "+" variant of the code, which WarpBy uses;
// every other form passes false and gets the plain format.
ScriptCommand MakeCommand(int16_t code, std::initializer_list<int32_t> values, std::string_view text,
                          bool relative) {
  // A relative warp has a format of its own, which its sign selects.
  const ArgFormat* format = CommandFormatOf(code, relative ? std::string_view("+") : std::string_view());
  // With no format nothing can be rendered, so the command carries empty text and a fault naming
  // the code, to be reported when it is written.
  if (!format) return ScriptCommand(code, {}, "command code " + std::to_string(code) + " has no argument format");
  std::string fault;
  // FormatArg fills fault when a value does not fit its field; the text is kept as FormatArg
  // returns it, so the fault stays the only sign of trouble.
  std::string arg = FormatArg(*format, values, text, &fault);
  return ScriptCommand(code, std::move(arg), std::move(fault));
}

// Conditions take no free text, so FormatArg gets an empty text for them.
ScriptCondition MakeCondition(int16_t kind, std::initializer_list<int32_t> values) {
  const ArgFormat* format = ConditionFormatOf(kind);
  if (!format)
    return ScriptCondition(kind, {}, "condition kind " + std::to_string(kind) + " has no argument format");
  std::string fault;
  std::string arg = FormatArg(*format, values, {}, &fault);
  return ScriptCondition(kind, std::move(arg), std::move(fault));
}

ScriptCommand Message(std::string_view text) { return MakeCommand(OpMessage, {}, text); }
ScriptCommand MessageBottom(std::string_view text) { return MakeCommand(OpMessageBottom, {}, text); }
ScriptCommand MessageIn(int16_t window, std::string_view text) {
  // Only the two message codes take the text alone; any other window code gets one leading field
  // of 0 before its text, so MessageIn(OpMessageBottom, t) formats no values while another code
  // formats {0}.
  if (window != OpMessage && window != OpMessageBottom) return MakeCommand(window, {0}, text);
  return MakeCommand(window, {}, text);
}
ScriptCommand Caption(std::string_view text) { return MakeCommand(OpCaption, {}, text); }
ScriptCommand Choice(int32_t target, std::string_view text) { return MakeCommand(OpChoice, {target}, text); }

// A story member's speaker name is "*" followed by its number, so member 2 gives "*2".
Speaker Member(int32_t member) { return Speaker{"*" + std::to_string(member)}; }

ScriptCommand Says(const Speaker& speaker, std::string_view line, int16_t window) {
  // The line is set in 「」 after the speaker's name, in whatever window is given.
  return MessageIn(window, speaker.name + "「" + std::string(line) + "」");
}

ScriptCommand SetFlag(int32_t flag, int32_t value) { return MakeCommand(OpSetFlag, {flag, value}); }
// Clearing and toggling are SetFlag with the values 0 and 2.
ScriptCommand ClearFlag(int32_t flag) { return SetFlag(flag, 0); }
ScriptCommand ToggleFlag(int32_t flag) { return SetFlag(flag, 2); }
ScriptCommand LearnRecipe(int32_t recipe) { return MakeCommand(OpLearnRecipe, {recipe}); }
ScriptCommand LearnTechnique(int32_t technique) { return MakeCommand(OpLearnTechnique, {technique}); }
// Giving and taking a key item share one code; the second field is 0 to give and 1 to take.
ScriptCommand KeyItem(int32_t key_item) { return MakeCommand(OpKeyItem, {key_item, 0}); }
ScriptCommand TakeKeyItem(int32_t key_item) { return MakeCommand(OpKeyItem, {key_item, 1}); }
ScriptCommand SetSwitch(int32_t cell) { return MakeCommand(OpSetSwitch, {cell}); }
ScriptCommand PlaceKnown(int32_t place) { return MakeCommand(OpPlaceKnown, {place}); }
ScriptCommand PlaceVisited(int32_t place) { return MakeCommand(OpPlaceVisited, {place}); }

// The item comes first, then the count, then 0 to give or 1 to take, so TakeItem(5, 3) formats {5,
// 3, 1}.
ScriptCommand Item(int32_t item, int32_t times) { return MakeCommand(OpItem, {item, times, 0}); }
ScriptCommand TakeItem(int32_t item, int32_t times) { return MakeCommand(OpItem, {item, times, 1}); }
// Unlike items, gold puts the give (0) or take (1) field first and the amount second.
ScriptCommand Gold(int32_t amount) { return MakeCommand(OpGold, {0, amount}); }
ScriptCommand TakeGold(int32_t amount) { return MakeCommand(OpGold, {1, amount}); }
ScriptCommand GrantJob(int32_t who, int32_t job) { return MakeCommand(OpGrantJob, {who, job}); }
// The member field 99 stands for every member.
ScriptCommand GrantJobToAll(int32_t job) { return GrantJob(99, job); }
ScriptCommand RecoverParty() { return MakeCommand(OpRecoverParty, {}); }
ScriptCommand ClearStatuses() { return MakeCommand(OpClearStatuses, {}); }

ScriptCommand Warp(int32_t map, int32_t x, int32_t y, int32_t facing, int32_t transition) {
  return MakeCommand(OpWarp, {map, x, y, facing, transition});
}
ScriptCommand WarpBy(int32_t map_offset, int32_t dx, int32_t dy, int32_t facing, int32_t transition) {
  // Same code and field order as Warp; only the relative format differs, so the fields read as
  // offsets.
  return MakeCommand(OpWarp, {map_offset, dx, dy, facing, transition}, {}, true);
}
ScriptCommand BoardVehicle(int32_t vehicle) { return MakeCommand(OpBoardVehicle, {vehicle}); }
ScriptCommand OpenShop(int32_t row) { return MakeCommand(OpOpenShop, {row}); }
ScriptCommand Battle(int32_t formation) { return MakeCommand(OpBattle, {formation}); }
ScriptCommand Special(SpecialAction action) { return MakeCommand(OpSpecial, {action}); }
// One code locks and unlocks input: 1 locks, 0 unlocks.
ScriptCommand LockInput() { return MakeCommand(OpLockInput, {1}); }
ScriptCommand UnlockInput() { return MakeCommand(OpLockInput, {0}); }
ScriptCommand PrologueMode() { return MakeCommand(OpPrologueMode, {}); }

namespace {

// The step count in columns 3-4 is not read; the game writes 01.
constexpr int32_t kStepCount = 1;

}  // namespace

ScriptCommand WalkerStep(int32_t walker, int32_t direction, int32_t speed, StepOptions o) {
  // The field order is direction, step count, no_count, keep_facing, walker, speed, through; the
  // booleans go in as 0 or 1.
  return MakeCommand(OpWalkerStep, {direction, kStepCount, o.no_count, o.keep_facing, walker, speed, o.through});
}
ScriptCommand LeaderStep(int32_t direction, int32_t speed, StepOptions o) {
  // The leader's step fills the walker field with 0 and otherwise matches WalkerStep's order.
  return MakeCommand(OpLeaderStep, {direction, kStepCount, o.no_count, o.keep_facing, 0, speed, o.through});
}
ScriptCommand Face(int32_t walker, int32_t facing) { return MakeCommand(OpFace, {walker, facing}); }
ScriptCommand WalkerSprite(int32_t walker, int32_t sprite) {
  return MakeCommand(OpWalkerSprite, {walker, sprite});
}
// The bool becomes the field 1 to hide or 0 to show.
ScriptCommand HideLeaderSprite(bool hidden) { return MakeCommand(OpHideLeader, {hidden}); }
ScriptCommand MemberAsLeader(int32_t member) { return MakeCommand(OpLeaderOverride, {member}); }

ScriptCommand Wait(int32_t frames) { return MakeCommand(OpWait, {frames}); }
ScriptCommand Shake(int32_t x, int32_t y) { return MakeCommand(OpShake, {x, y}); }
ScriptCommand Flash(int32_t count) { return MakeCommand(OpFlash, {count}); }
ScriptCommand FlashColor(int32_t count, int32_t red, int32_t green, int32_t blue) {
  return MakeCommand(OpFlashColor, {count, red, green, blue});
}
ScriptCommand PanView(int32_t x, int32_t y, int32_t step_x, int32_t step_y) {
  return MakeCommand(OpPanView, {x, y, step_x, step_y});
}
ScriptCommand Sound(int32_t sound) { return MakeCommand(OpSound, {sound}); }
ScriptCommand Music(int32_t track) { return MakeCommand(OpMusic, {track}); }
// One code holds (0) and resumes (1) the playing track.
ScriptCommand HoldMusic() { return MakeCommand(OpHoldMusic, {0}); }
ScriptCommand ResumeMusic() { return MakeCommand(OpHoldMusic, {1}); }
ScriptCommand KeepFieldMusicInBattle(bool keep) { return MakeCommand(OpKeepFieldMusic, {keep}); }
ScriptCommand ShowOverlay(int32_t picture, int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t width,
                          int32_t height) {
  return MakeCommand(OpShowOverlay, {picture, x, y, src_x, src_y, width, height});
}
ScriptCommand MoveOverlay(int32_t x, int32_t y, int32_t step_x, int32_t step_y) {
  return MakeCommand(OpMoveOverlay, {x, y, step_x, step_y});
}
ScriptCommand SetMapDrawMode(int32_t mode) { return MakeCommand(OpMapDrawMode, {mode}); }
ScriptCommand StartEffect(int32_t slot, int32_t layer, int32_t effect) {
  return MakeCommand(OpStartEffect, {slot, layer, effect});
}
ScriptCommand SetNoWorldView(bool off) { return MakeCommand(OpNoWorldView, {off}); }
ScriptCommand DeferPicture(int32_t picture) { return MakeCommand(OpDeferPicture, {picture}); }
ScriptCommand LoadPicture(int32_t picture) { return MakeCommand(OpLoadPicture, {picture}); }

// Each condition form passes its one value, or none, in its kind's format order.
ScriptCondition IfFlagSet(int32_t flag) { return MakeCondition(CondFlagSet, {flag}); }
ScriptCondition IfFlagClear(int32_t flag) { return MakeCondition(CondFlagClear, {flag}); }
ScriptCondition IfSpellLearned(int32_t spell) { return MakeCondition(CondSpellLearned, {spell}); }
ScriptCondition IfGoldAtMost(int32_t gold) { return MakeCondition(CondGoldAtMost, {gold}); }
ScriptCondition IfItemOwned(int32_t item) { return MakeCondition(CondItemOwned, {item}); }
// The counter and chip conditions take no values, so FormatArg renders only what the format itself
// gives.
ScriptCondition IfCounterSet() { return MakeCondition(CondCounterSet, {}); }
ScriptCondition IfWalkerAt(int32_t walker, int32_t x, int32_t y) {
  return MakeCondition(CondWalkerAt, {walker, x, y});
}
ScriptCondition IfVehicle(int32_t vehicle) { return MakeCondition(CondVehicle, {vehicle}); }
ScriptCondition IfSwitchPattern(int32_t pattern) { return MakeCondition(CondSwitchPattern, {pattern}); }
ScriptCondition IfChip105Present() { return MakeCondition(CondChip105Present, {}); }

}  // namespace qrzt
