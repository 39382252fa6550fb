// The commands that carry the story: messages and choices, the caption,
// flags and learned things, items, gold, jobs, the party's recovery, warps
// and vehicles, shops, battles, the input lock, special actions and the end
// of the game. Only the message and choice commands ask for a wait.
#include <algorithm>

#include "events/command_formats.h"
#include "events/commands.h"
#include "events/interpreter.h"
#include "events/script_faults.h"
#include "events/script_text.h"
#include "events/special_actions.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "party/member_stats.h"
#include "party/status_rules.h"
#include "ui/keys.h"

namespace qrzt {

// Inclusive on both ends. A value outside the range reports a fault naming it and returns false,
// and every caller then returns 0 without acting. For example, 5 against 0..4 reports "5 lies
// outside 0..4".
bool CommandValueInRange(const Game& g, int32_t v, int32_t lo, int32_t hi, const char* what) {
  if (v >= lo && v <= hi) return true;
  ReportCommandFault(g, "%s %d lies outside %d..%d; the command does nothing", what, v, lo, hi);
  return false;
}

// A table of size n accepts indexes 0..n-1. A size of 0 gives the range 0..-1, which refuses every
// value.
bool CommandIndexInTable(const Game& g, int32_t v, int32_t size, const char* what) {
  return CommandValueInRange(g, v, 0, size - 1, what);
}

namespace commands {

namespace {

constexpr int32_t kEveryMember = 99;  // a job granted to the whole party

// MessageAtBottom is set before the box opens. OpenMessage's result is returned as the command's
// wait.
int32_t Message(Game& g, std::string_view text, int32_t bottom) {
  g.GameVars[MessageAtBottom] = bottom;
  return OpenMessage(g, text);
}

// A choice: the target of the second answer, then the question and the two
// answers as the message.
int32_t Choice(Game& g, int32_t target, std::string_view text, int32_t bottom) {
  g.GameVars[ChoiceTarget] = target;
  return Message(g, text, bottom);
}

// The step of vehicle 1 onto the water, with the view sliding after it.
void StepOntoBoat(Game& g) {
  auto& vars = g.GameVars;
  PlayState& p = g.play;
  // The leader moves one tile at once, and the view starts 16 pixels back and pans 2 pixels a
  // frame, eight frames in all. Facings 1 and 2 move down, 7 and 8 up, 3 and 4 left, 5 and 6
  // right. Any other facing moves nothing and sets no pan.
  switch (g.field.WalkerTable.Facing(0)) {
    case 1:
    case 2:
      p.MapY = Wrap16(p.MapY + 1);
      vars[PanY] = 16;
      vars[PanLeftY] = -16;
      vars[PanStepY] = -2;
      break;
    case 7:
    case 8:
      p.MapY = Wrap16(p.MapY - 1);
      vars[PanY] = -16;
      vars[PanLeftY] = 16;
      vars[PanStepY] = 2;
      break;
    case 3:
    case 4:
      p.MapX = Wrap16(p.MapX - 1);
      vars[PanX] = -16;
      vars[PanLeftX] = 16;
      vars[PanStepX] = 2;
      break;
    case 5:
    case 6:
      p.MapX = Wrap16(p.MapX + 1);
      vars[PanX] = 16;
      vars[PanLeftX] = -16;
      vars[PanStepX] = -2;
      break;
    default: break;
  }
}

}  // namespace

int32_t OpCaption(Game& g, std::string_view arg) {
  // The whole argument becomes the caption, and no wait is asked.
  g.events.CaptionText = arg;
  return 0;
}

int32_t OpMessage(Game& g, std::string_view arg) { return Message(g, arg, 0); }
int32_t OpMessageBottom(Game& g, std::string_view arg) { return Message(g, arg, 1); }
int32_t OpChoice(Game& g, std::string_view arg) {
  // The argument's first value is the target of the second answer; its text part is the question
  // and answers.
  return Choice(g, ReadCommandArgs<EventOpCode::OpChoice>(arg)[0], CommandText<EventOpCode::OpChoice>(arg), 0);
}
int32_t OpChoiceBottom(Game& g, std::string_view arg) {
  return Choice(g, ReadCommandArgs<EventOpCode::OpChoiceBottom>(arg)[0],
                CommandText<EventOpCode::OpChoiceBottom>(arg), 1);
}

int32_t OpSetFlag(Game& g, std::string_view arg) {
  const auto [f, value] = ReadCommandArgs<EventOpCode::OpSetFlag>(arg);
  if (!CommandIndexInTable(g, f, static_cast<int32_t>(g.EventFlags.size()), "flag")) return 0;
  int16_t& flag = g.EventFlags[static_cast<size_t>(f)];
  // Value 2 toggles by 1 - flag, so 0 becomes 1 and 1 becomes 0, but a stored 3 would become -2.
  // Any other value is stored as given, wrapped to 16 bits.
  flag = value == 2 ? Wrap16(1 - flag) : Wrap16(value);
  return 0;
}

int32_t OpLearnRecipe(Game& g, std::string_view arg) {
  const int32_t r = ReadCommandArgs<EventOpCode::OpLearnRecipe>(arg)[0];
  // Only column 0 of the recipe's row is marked.
  if (CommandIndexInTable(g, r, decltype(g.party.RecipeBook)::Rows, "recipe")) g.party.RecipeBook(r, 0) = 1;
  return 0;
}

int32_t OpKeyItem(Game& g, std::string_view arg) {
  const auto [c, take] = ReadCommandArgs<EventOpCode::OpKeyItem>(arg);
  auto& keys = g.party.KeyItems;
  if (!CommandIndexInTable(g, c, static_cast<int32_t>(keys.size()), "key item")) return 0;
  int16_t& count = keys[static_cast<size_t>(c)];
  // Adding has no ceiling beyond the 16-bit wrap. Taking clamps at 0, so a count of 0 stays 0
  // rather than going to -1.
  if (take == 0) {
    count = Wrap16(count + 1);
  } else {
    count = Wrap16(count - 1);
    if (count < 1) count = 0;
  }
  return 0;
}

int32_t OpSetSwitch(Game& g, std::string_view arg) {
  const int32_t s = ReadCommandArgs<EventOpCode::OpSetSwitch>(arg)[0];
  auto& switches = g.field.PuzzleSwitches;
  if (CommandIndexInTable(g, s, static_cast<int32_t>(switches.size()), "switch"))
    switches[static_cast<size_t>(s)] = 1;
  return 0;
}

int32_t OpLearnTechnique(Game& g, std::string_view arg) {
  const int32_t t = ReadCommandArgs<EventOpCode::OpLearnTechnique>(arg)[0];
  auto& learned = g.party.LearnedTechniques;
  if (CommandIndexInTable(g, t, static_cast<int32_t>(learned.size()), "technique"))
    learned[static_cast<size_t>(t)] = 1;
  return 0;
}

int32_t OpPlaceKnown(Game& g, std::string_view arg) {
  const int32_t p = ReadCommandArgs<EventOpCode::OpPlaceKnown>(arg)[0];
  auto& places = g.play.PlaceStatus;
  if (!CommandIndexInTable(g, p, static_cast<int32_t>(places.size()), "place")) return 0;
  // A visited place (3) is never lowered back to known (2).
  if (places[static_cast<size_t>(p)] < 3) places[static_cast<size_t>(p)] = 2;
  return 0;
}

int32_t OpPlaceVisited(Game& g, std::string_view arg) {
  const int32_t p = ReadCommandArgs<EventOpCode::OpPlaceVisited>(arg)[0];
  auto& places = g.play.PlaceStatus;
  // Visited is set whatever the place's status was.
  if (CommandIndexInTable(g, p, static_cast<int32_t>(places.size()), "place")) places[static_cast<size_t>(p)] = 3;
  return 0;
}

int32_t OpItem(Game& g, std::string_view arg) {
  const auto [item, times, take] = ReadCommandArgs<EventOpCode::OpItem>(arg);
  if (!CommandIndexInTable(g, item, kItemIds, "item")) return 0;
  // A count of 0 or less gives or takes nothing. Each unit goes through GainItem or LoseItem
  // separately.
  for (int32_t n = 0; n < times; ++n) {
    if (take == 0) {
      GainItem(g, item);
    } else {
      LoseItem(g, item);
    }
  }
  return 0;
}

int32_t OpGold(Game& g, std::string_view arg) {
  const auto [take, amount] = ReadCommandArgs<EventOpCode::OpGold>(arg);
  // The amount is widened to 64 bits before the sign changes, so negating the lowest 32-bit value
  // cannot overflow.
  AddGold(g, take == 0 ? int64_t{amount} : -int64_t{amount});
  return 0;
}

int32_t OpGrantJob(Game& g, std::string_view arg) {
  const auto [who, job] = ReadCommandArgs<EventOpCode::OpGrantJob>(arg);
  auto& levels = g.party.JobLevels;
  if (!CommandIndexInTable(g, job, decltype(g.party.JobLevels)::Cols, "job")) return 0;
  // For the whole party only members without the job get level 1, so higher levels stay. This path
  // never teaches technique 21.
  if (who == kEveryMember) {
    for (int m = 0; m < kPartySize; ++m) {
      if (levels(m, job) == 0) levels(m, job) = 1;
    }
    return 0;
  }
  // One character: the members with that character code get the job, and
  // a job of 20 to 29 also teaches technique 21.
  for (int m = 0; m < kPartySize; ++m) {
    if (g.party.PartyRecord.Character(m) == who) levels(m, job) = 1;
  }
  // Integer division makes this true for jobs 20..29. It is set even when no member has the
  // character code.
  if (job / 10 == 2) g.party.LearnedTechniques[21] = 1;
  return 0;
}

int32_t OpRecoverParty(Game& g, std::string_view) {
  PartyRecordTable& r = g.party.PartyRecord;
  for (int m = 0; m < kPartySize; ++m) {
    // HP and MP are set to each member's maximum as GetMemberStat gives it. The two status modes
    // are then cleared.
    r.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    r.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    ClearStatuses(g, m, 1);
    ClearStatuses(g, m, 2);
  }
  return 0;
}

int32_t OpClearStatuses(Game& g, std::string_view) {
  // Mode 0 here, unlike the recovery command's modes 1 and 2.
  for (int m = 0; m < kPartySize; ++m) ClearStatuses(g, m, 0);
  return 0;
}

int32_t OpWarp(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  const PlayState& p = g.play;
  // A sign before the map makes the warp relative, with a format of its own.
  const bool relative = CommandFormatOf(EventOpCode::OpWarp, arg) != CommandFormatOf(EventOpCode::OpWarp);
  auto [map, x, y, facing, transition] =
      relative ? ReadCommandArgs<EventOpCode::OpWarp, true>(arg) : ReadCommandArgs<EventOpCode::OpWarp>(arg);
  if (relative) {
    // For example, on map 105 at (10, 4), a relative warp of +1, -2, +3 goes to map 106 at (8, 7).
    map += p.CurrentMapId;
    x += p.MapX;
    y += p.MapY;
  }
  // The checks come after the offsets are added, so a relative warp past the map edge is refused.
  if (!CommandValueInRange(g, map, kFirstMapId, kMaxMapId, "warp map") ||
      !CommandIndexInTable(g, x, kMapSide, "warp x") || !CommandIndexInTable(g, y, kMapSide, "warp y"))
    return 0;

  // Facing 0 keeps the leader's present facing.
  vars[WarpFacing] = facing != 0 ? facing : g.field.WalkerTable.Facing(0);
  // An absolute warp within the current map moves the leader directly. A relative warp always goes
  // through WarpMap, even with a map offset of 0.
  if (!relative && map == p.CurrentMapId) {
    g.play.MapX = static_cast<int16_t>(x);
    g.play.MapY = static_cast<int16_t>(y);
  } else {
    vars[WarpMap] = map;
    vars[WarpX] = x;
    vars[WarpY] = y;
  }
  // Transition 1 starts the wipe at step 1 and clears WarpNow; transition 2 starts it at step 18
  // and warps now. Any other value leaves WarpNow and WipeStep as they were.
  switch (transition) {
    case 0: vars[WarpNow] = 1; break;
    case 1:
      g.music.WipeStep = 1;
      vars[WarpNow] = 0;
      break;
    case 2:
      g.music.WipeStep = 18;
      vars[WarpNow] = 1;
      break;
    default: break;
  }
  return 0;
}

int32_t OpBoardVehicle(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  FieldState& f = g.field;
  const int32_t vehicle = ReadCommandArgs<EventOpCode::OpBoardVehicle>(arg)[0];
  // Only the vehicle index is checked against the parked-vehicle table's first dimension.
  if (!decltype(f.ParkedVehicles)::InBounds(vehicle - 1, 0, 0)) {
    ReportCommandFault(g, "vehicle %d lies outside 1..11; the command does nothing", vehicle);
    return 0;
  }
  LockKeys(g, KeyWaitMultiplier::Configured);
  vars[Vehicle] = vehicle;
  // Integer division by 25 sorts maps into groups; map 101 and map 125 both give 0, while 126
  // gives 1.
  const bool first_world = IDiv(g.play.CurrentMapId - 101, 25) == 0;
  int16_t& music = g.frame.MusicRequest;
  // The airship on any other map leaves the music request as it was.
  if (vehicle == 4) {
    if (first_world) {
      music = 64;
    } else if (g.play.CurrentMapId == 1001) {
      music = 8;
    }
    vars[HopCounter] = 1;
  } else if (vehicle == 3) {
    music = first_world ? 30 : 97;
  } else if (vehicle == 1) {
    StepOntoBoat(g);
    if (first_world) music = 68;
  }
  // All eight copies of the boarded vehicle's parked entries are zeroed, so it no longer stands on
  // any map.
  for (int copy = 0; copy <= 7; ++copy) {
    for (int field = 0; field < 3; ++field) f.ParkedVehicles(vehicle - 1, copy, field) = 0;
  }
  // The leader's tile loses its events on layers 0 and 1, but only when the position lies inside
  // the grid.
  if (EventGridT::InBounds(g.play.MapX, g.play.MapY, 0)) {
    f.EventGrid(g.play.MapX, g.play.MapY, 0) = 0;
    f.EventGrid(g.play.MapX, g.play.MapY, 1) = 0;
  }
  return 0;
}

int32_t OpOpenShop(Game& g, std::string_view arg) {
  const int32_t row = ReadCommandArgs<EventOpCode::OpOpenShop>(arg)[0];
  if (!CommandIndexInTable(g, row, ShopTableT::Rows, "shop row")) return 0;
  g.GameVars[ShopRequest] = row;
  g.frame.GameMode = ModeShop;
  LockKeys(g, KeyWaitMultiplier::Configured);
  // Every menu cursor is zeroed before the shop mode begins.
  g.menus.CursorState.fill(0);
  return 0;
}

int32_t OpBattle(Game& g, std::string_view arg) {
  const int32_t formation = ReadCommandArgs<EventOpCode::OpBattle>(arg)[0];
  if (!CommandIndexInTable(g, formation, decltype(g.db.FormationTable)::Rows, "formation")) return 0;
  g.GameVars[ForcedFormation] = formation;
  // The step count is set straight to its threshold; the chosen formation is held in
  // ForcedFormation.
  g.world.EncounterSteps = g.world.EncounterThreshold;
  return 0;
}

int32_t OpLockInput(Game& g, std::string_view arg) {
  const int32_t v = ReadCommandArgs<EventOpCode::OpLockInput>(arg)[0];
  // Values other than 0 and 1 are ignored without a fault report.
  if (v == 0 || v == 1) g.GameVars[InputLock] = v;
  return 0;
}

int32_t OpSpecial(Game& g, std::string_view arg) {
  // The number is passed on unchecked; SpecialEventAction itself ignores numbers outside its
  // table.
  SpecialEventAction(g, ReadCommandArgs<EventOpCode::OpSpecial>(arg)[0]);
  return 0;
}

int32_t OpPrologueMode(Game& g, std::string_view) {
  g.frame.GameMode = ModePrologue;
  // The battle variables and the event state are zeroed before track 184 is requested.
  g.battle.BattleVars.fill(0);
  g.music.MusicResume = 0;
  g.events.EventState.fill(0);
  g.music.SoundOn = 1;
  g.frame.MusicRequest = 184;
  return 0;
}

}  // namespace commands

}  // namespace qrzt
