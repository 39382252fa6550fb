// The typed forms of the event commands and conditions that area scripts
// write: each takes the values its table gives and formats its argument
// through the command's format (events/command_formats.h), so no argument
// text is typed by hand. Only messages, captions and the text of a choice
// are free text.
//
//   w.Add(SetFlag(170));
//   w.Chain(Sound(134));
//   w.Last(Warp(511, 12, 17, FaceUp));
//   w.Condition(1, IfFlagSet(1));
//
// A value outside its field makes a command whose text is empty and whose
// fault the writer reports (the integrity test then names it).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "events/event_state.h"      // the command codes Op...
#include "events/special_actions.h"  // the special actions
#include "field/field_state.h"       // the condition kinds Cond...

namespace qrzt {

// Facings of a turn and of a warp's arrival: the frame of a direction, and
// its other step frame (Alt); a warp with FaceKeep keeps the leader's.
enum FaceDirection : int32_t {
  FaceKeep = 0,
  FaceDownAlt = 1,
  FaceDown = 2,
  FaceLeftAlt = 3,
  FaceLeft = 4,
  FaceRightAlt = 5,
  FaceRight = 6,
  FaceUpAlt = 7,
  FaceUp = 8,
};
// Directions of a scripted step.
enum StepDirection : int32_t { StepDown = 1, StepLeft = 2, StepRight = 3, StepUp = 4, StepAhead = 5 };
// How a warp changes the map: at once, a wipe from its first step, or a
// wipe from its step 18.
enum WarpTransition : int32_t { WarpAtOnce = 0, WarpWipe = 1, WarpLateWipe = 2 };

// One command: its code and argument text, made only by the forms below.
class ScriptCommand {
 public:
  int16_t code() const { return code_; }
  const std::string& text() const { return text_; }
  // Why the values did not fit the command's format; empty when they did.
  const std::string& fault() const { return fault_; }

 private:
  friend ScriptCommand MakeCommand(int16_t code, std::initializer_list<int32_t> values, std::string_view text,
                                   bool relative);
  ScriptCommand(int16_t code, std::string text, std::string fault)
      : code_(code), text_(std::move(text)), fault_(std::move(fault)) {}
  int16_t code_;
  std::string text_;
  std::string fault_;
};

// One condition row's kind and argument, made only by the If... forms.
class ScriptCondition {
 public:
  int16_t kind() const { return kind_; }
  const std::string& text() const { return text_; }
  const std::string& fault() const { return fault_; }

 private:
  friend ScriptCondition MakeCondition(int16_t kind, std::initializer_list<int32_t> values);
  ScriptCondition(int16_t kind, std::string text, std::string fault)
      : kind_(kind), text_(std::move(text)), fault_(std::move(fault)) {}
  int16_t kind_;
  std::string text_;
  std::string fault_;
};

// The command of a code from its field values (in the format's order) and
// free text, through the code's format (a warp's relative one when asked).
ScriptCommand MakeCommand(int16_t code, std::initializer_list<int32_t> values, std::string_view text = {},
                          bool relative = false);
ScriptCondition MakeCondition(int16_t kind, std::initializer_list<int32_t> values);

// Messages, the caption and choices; a message in the window of a code
// (OpMessage at the top, OpMessageBottom at the bottom).
ScriptCommand Message(std::string_view text);
ScriptCommand MessageBottom(std::string_view text);
ScriptCommand MessageIn(int16_t window, std::string_view text);
ScriptCommand Caption(std::string_view text);
// A choice: the second answer jumps to command target; the text holds the
// question and the two answers, split by "◆".
ScriptCommand Choice(int32_t target, std::string_view text);
// A line spoken by a named speaker: name「line」. A story member (1..4) is
// named by its name token, so the line shows the name the player gave.
struct Speaker {
  std::string name;
};
Speaker Member(int32_t member);
ScriptCommand Says(const Speaker& speaker, std::string_view line, int16_t window = OpMessage);

// Flags, learned things, places and switches.
ScriptCommand SetFlag(int32_t flag, int32_t value = 1);
ScriptCommand ClearFlag(int32_t flag);
ScriptCommand ToggleFlag(int32_t flag);
ScriptCommand LearnRecipe(int32_t recipe);
ScriptCommand LearnTechnique(int32_t technique);
ScriptCommand KeyItem(int32_t key_item);
ScriptCommand TakeKeyItem(int32_t key_item);
ScriptCommand SetSwitch(int32_t cell);
ScriptCommand PlaceKnown(int32_t place);
ScriptCommand PlaceVisited(int32_t place);

// Items, gold, jobs and the party.
ScriptCommand Item(int32_t item, int32_t times = 1);
ScriptCommand TakeItem(int32_t item, int32_t times = 1);
ScriptCommand Gold(int32_t amount);
ScriptCommand TakeGold(int32_t amount);
// Job j to the member whose character is who, or to every member (who 99).
ScriptCommand GrantJob(int32_t who, int32_t job);
ScriptCommand GrantJobToAll(int32_t job);
ScriptCommand RecoverParty();
ScriptCommand ClearStatuses();

// Travel, shops, battles and the game's flow.
ScriptCommand Warp(int32_t map, int32_t x, int32_t y, int32_t facing, int32_t transition = WarpWipe);
// A warp by map offset from the current map, the tile offsets added to the
// party's position.
ScriptCommand WarpBy(int32_t map_offset, int32_t dx, int32_t dy, int32_t facing, int32_t transition = WarpWipe);
ScriptCommand BoardVehicle(int32_t vehicle);
ScriptCommand OpenShop(int32_t row);
ScriptCommand Battle(int32_t formation);
// A special action (events/special_actions.h), and the ones the maps run by
// name: the parked vehicles, the vehicle after the next warp, the
// countdown, the condition counter, cleared tiles, the colosseum's steps,
// the screens opened; the action 24 does nothing.
ScriptCommand Special(SpecialAction action);
inline ScriptCommand ParkBirdAt109() { return Special(SpecialParkBirdAt109); }
inline ScriptCommand ParkBirdAt134() { return Special(SpecialParkBirdAt134); }
inline ScriptCommand ParkAirshipAt114() { return Special(SpecialParkAirshipAt114); }
inline ScriptCommand ParkAirshipAt123() { return Special(SpecialParkAirshipAt123); }
inline ScriptCommand ParkAirshipAt1001() { return Special(SpecialParkAirshipAt1001); }
inline ScriptCommand LandAfterWarp() { return Special(SpecialLandAfterWarp); }
inline ScriptCommand WalkAfterWarp() { return Special(SpecialWalkAfterWarp); }
inline ScriptCommand AirshipAfterWarp() { return Special(SpecialAirshipAfterWarp); }
inline ScriptCommand ShipAfterWarp() { return Special(SpecialShipAfterWarp); }
inline ScriptCommand BirdAfterWarp() { return Special(SpecialBirdAfterWarp); }
inline ScriptCommand StartCountdown30() { return Special(SpecialStartCountdown30); }
inline ScriptCommand StartCountdown20() { return Special(SpecialStartCountdown20); }
inline ScriptCommand ToggleCountdownPause() { return Special(SpecialToggleCountdownPause); }
inline ScriptCommand StopCountdown() { return Special(SpecialStopCountdown); }
inline ScriptCommand CounterUp() { return Special(SpecialCounterUp); }
inline ScriptCommand CounterDown() { return Special(SpecialCounterDown); }
inline ScriptCommand ClearEventsAt23x12() { return Special(SpecialClearEventsAt23x12); }
inline ScriptCommand ClearEventsAhead() { return Special(SpecialClearEventsAhead); }
inline ScriptCommand RefillItem899() { return Special(SpecialRefillItem899); }
inline ScriptCommand LearnTechnique0() { return Special(SpecialLearnTechnique0); }
inline ScriptCommand ResetPuzzleSwitches() { return Special(SpecialResetPuzzleSwitches); }
inline ScriptCommand RequestPicture1() { return Special(SpecialRequestPicture1); }
inline ScriptCommand RequestPicture2() { return Special(SpecialRequestPicture2); }
inline ScriptCommand OpenRenameMenu() { return Special(SpecialOpenRenameMenu); }
inline ScriptCommand ColosseumEntry() { return Special(SpecialColosseumEntry); }
inline ScriptCommand ColosseumBattle() { return Special(SpecialColosseumBattle); }
inline ScriptCommand ColosseumResult() { return Special(SpecialColosseumResult); }
inline ScriptCommand GiveColosseumPrize() { return Special(SpecialGiveColosseumPrize); }
inline ScriptCommand NormalMapDraw() { return Special(SpecialNormalMapDraw); }
inline ScriptCommand MarkGameCleared() { return Special(SpecialMarkGameCleared); }
inline ScriptCommand OpenFieldMenu() { return Special(SpecialOpenFieldMenu); }
inline ScriptCommand ReturnToTitle() { return Special(SpecialReturnToTitle); }
inline ScriptCommand NothingSpecial24() { return Special(SpecialNothing24); }

ScriptCommand LockInput();
ScriptCommand UnlockInput();
ScriptCommand PrologueMode();

// Walkers and the leader. A scripted step of a walker (0 the running
// event's walker) passes through walls and counts encounter steps unless
// told otherwise.
struct StepOptions {
  bool no_count = false;
  bool keep_facing = false;
  bool through = true;
};
ScriptCommand WalkerStep(int32_t walker, int32_t direction, int32_t speed, StepOptions options = {});
ScriptCommand LeaderStep(int32_t direction, int32_t speed, StepOptions options = {});
ScriptCommand Face(int32_t walker, int32_t facing);
ScriptCommand WalkerSprite(int32_t walker, int32_t sprite);
ScriptCommand HideLeaderSprite(bool hidden);
// Story member 1..4 drawn as the leader; 0 the leader again.
ScriptCommand MemberAsLeader(int32_t member);

// Pauses, screen motion, sound, music and pictures.
ScriptCommand Wait(int32_t frames);
ScriptCommand Shake(int32_t x, int32_t y);
ScriptCommand Flash(int32_t count);
ScriptCommand FlashColor(int32_t count, int32_t red, int32_t green, int32_t blue);
ScriptCommand PanView(int32_t x, int32_t y, int32_t step_x, int32_t step_y);
ScriptCommand Sound(int32_t sound);
ScriptCommand Music(int32_t track);
// The playing track held with its position, and resumed from there.
ScriptCommand HoldMusic();
ScriptCommand ResumeMusic();
ScriptCommand KeepFieldMusicInBattle(bool keep);
ScriptCommand ShowOverlay(int32_t picture, int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t width,
                          int32_t height);
ScriptCommand MoveOverlay(int32_t x, int32_t y, int32_t step_x, int32_t step_y);
ScriptCommand SetMapDrawMode(int32_t mode);
ScriptCommand StartEffect(int32_t slot, int32_t layer, int32_t effect);
ScriptCommand SetNoWorldView(bool off);
ScriptCommand DeferPicture(int32_t picture);
ScriptCommand LoadPicture(int32_t picture);

// Conditions of the event table's condition chains.
ScriptCondition IfFlagSet(int32_t flag);
ScriptCondition IfFlagClear(int32_t flag);
ScriptCondition IfSpellLearned(int32_t spell);
ScriptCondition IfGoldAtMost(int32_t gold);
ScriptCondition IfItemOwned(int32_t item);
ScriptCondition IfCounterSet();
ScriptCondition IfWalkerAt(int32_t walker, int32_t x, int32_t y);
ScriptCondition IfVehicle(int32_t vehicle);
ScriptCondition IfSwitchPattern(int32_t pattern);
ScriptCondition IfChip105Present();

}  // namespace qrzt
