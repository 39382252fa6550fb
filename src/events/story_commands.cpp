// The commands that carry the story: messages and choices, the caption,
// flags and learned things, items, gold, jobs, the party's recovery, warps
// and vehicles, shops, battles, the input lock, special actions and the end
// of the game. Only the message and choice commands ask for a wait.
#include <algorithm>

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

bool CommandIndexInTable(const Game& g, int32_t v, int32_t size, const char* what) {
  if (v >= 0 && v < size) return true;
  ReportCommandFault(g, "%s %d lies outside 0..%d; the command does nothing", what, v, size - 1);
  return false;
}

namespace commands {

namespace {

constexpr int32_t kMapSide = 100;

int32_t Message(Game& g, std::string_view text, int32_t bottom) {
  g.GameVars[MessageAtBottom] = bottom;
  return OpenMessage(g, text);
}

// A choice: the target of the second answer in columns 1-3, a separator in
// column 4, the question and the two answers from column 5.
int32_t Choice(Game& g, std::string_view arg, int32_t bottom) {
  g.GameVars[ChoiceTarget] = ArgField(arg, 1, 3);
  return Message(g, CharRest(arg, 5), bottom);
}

// The step of vehicle 1 onto the water, with the view sliding after it.
void StepOntoBoat(Game& g) {
  auto& vars = g.GameVars;
  PlayState& p = g.play;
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
  g.events.CaptionText = arg;
  return 0;
}

int32_t OpMessage(Game& g, std::string_view arg) { return Message(g, arg, 0); }
int32_t OpMessageBottom(Game& g, std::string_view arg) { return Message(g, arg, 1); }
int32_t OpChoice(Game& g, std::string_view arg) { return Choice(g, arg, 0); }
int32_t OpChoiceBottom(Game& g, std::string_view arg) { return Choice(g, arg, 1); }

int32_t OpSetFlag(Game& g, std::string_view arg) {
  const int32_t f = ArgField(arg, 1, 4);
  if (!CommandIndexInTable(g, f, static_cast<int32_t>(g.EventFlags.size()), "flag")) return 0;
  int16_t& flag = g.EventFlags[static_cast<size_t>(f)];
  const int32_t value = ArgField(arg, 6, 1);
  flag = value == 2 ? Wrap16(1 - flag) : Wrap16(value);
  return 0;
}

int32_t OpLearnRecipe(Game& g, std::string_view arg) {
  const int32_t r = ArgWhole(arg);
  if (CommandIndexInTable(g, r, decltype(g.party.RecipeBook)::Rows, "recipe")) g.party.RecipeBook(r, 0) = 1;
  return 0;
}

int32_t OpKeyItem(Game& g, std::string_view arg) {
  const int32_t c = ArgField(arg, 1, 2);
  auto& keys = g.party.KeyItems;
  if (!CommandIndexInTable(g, c, static_cast<int32_t>(keys.size()), "key item")) return 0;
  int16_t& count = keys[static_cast<size_t>(c)];
  if (ArgField(arg, 4, 1) == 0) {
    count = Wrap16(count + 1);
  } else {
    count = Wrap16(count - 1);
    if (count < 1) count = 0;
  }
  return 0;
}

int32_t OpSetSwitch(Game& g, std::string_view arg) {
  const int32_t s = ArgField(arg, 1, 2);
  auto& switches = g.field.PuzzleSwitches;
  if (CommandIndexInTable(g, s, static_cast<int32_t>(switches.size()), "switch"))
    switches[static_cast<size_t>(s)] = 1;
  return 0;
}

int32_t OpLearnTechnique(Game& g, std::string_view arg) {
  const int32_t t = ArgField(arg, 1, 2);
  auto& learned = g.party.LearnedTechniques;
  if (CommandIndexInTable(g, t, static_cast<int32_t>(learned.size()), "technique"))
    learned[static_cast<size_t>(t)] = 1;
  return 0;
}

int32_t OpPlaceKnown(Game& g, std::string_view arg) {
  const int32_t p = ArgWhole(arg);
  auto& places = g.play.PlaceStatus;
  if (!CommandIndexInTable(g, p, static_cast<int32_t>(places.size()), "place")) return 0;
  if (places[static_cast<size_t>(p)] < 3) places[static_cast<size_t>(p)] = 2;
  return 0;
}

int32_t OpPlaceVisited(Game& g, std::string_view arg) {
  const int32_t p = ArgWhole(arg);
  auto& places = g.play.PlaceStatus;
  if (CommandIndexInTable(g, p, static_cast<int32_t>(places.size()), "place")) places[static_cast<size_t>(p)] = 3;
  return 0;
}

int32_t OpItem(Game& g, std::string_view arg) {
  const int32_t item = ArgField(arg, 1, 4);
  if (!CommandIndexInTable(g, item, kItemIds, "item")) return 0;
  const int32_t times = ArgField(arg, 6, 1);
  for (int32_t n = 0; n < times; ++n) {
    if (ArgField(arg, 8, 1) == 0) {
      GainItem(g, item);
    } else {
      LoseItem(g, item);
    }
  }
  return 0;
}

int32_t OpGold(Game& g, std::string_view arg) {
  const int64_t amount = ArgField(arg, 3, 8);
  AddGold(g, ArgField(arg, 1, 1) == 0 ? amount : -amount);
  return 0;
}

int32_t OpGrantJob(Game& g, std::string_view arg) {
  const int32_t job = ArgField(arg, 4, 3);
  auto& levels = g.party.JobLevels;
  if (!CommandIndexInTable(g, job, decltype(g.party.JobLevels)::Cols, "job")) return 0;
  if (ArgField(arg, 1, 2) == 99) {
    for (int m = 0; m < 4; ++m) {
      if (levels(m, job) == 0) levels(m, job) = 1;
    }
    return 0;
  }
  const int32_t character = ArgField(arg, 1, 3);
  for (int m = 0; m < 4; ++m) {
    if (g.party.PartyRecord.Character(m) == character) levels(m, job) = 1;
  }
  if (ArgField(arg, 4, 2) == 2) g.party.LearnedTechniques[21] = 1;
  return 0;
}

int32_t OpRecoverParty(Game& g, std::string_view) {
  PartyRecordTable& r = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    r.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    r.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    ClearStatuses(g, m, 1);
    ClearStatuses(g, m, 2);
  }
  return 0;
}

int32_t OpClearStatuses(Game& g, std::string_view) {
  for (int m = 0; m < 4; ++m) ClearStatuses(g, m, 0);
  return 0;
}

int32_t OpWarp(Game& g, std::string_view arg) {
  auto& vars = g.GameVars;
  const PlayState& p = g.play;
  const std::string_view sign = CharMid(arg, 1, 1);
  const bool relative = sign == "+" || sign == "-";
  int32_t map = 0;
  int32_t x = ArgField(arg, 6, 3);
  int32_t y = ArgField(arg, 10, 3);
  if (relative) {
    const int32_t offset = ArgField(arg, 2, 3);
    map = sign == "+" ? p.CurrentMapId + offset : p.CurrentMapId - offset;
    x += p.MapX;
    y += p.MapY;
  } else {
    map = ArgField(arg, 1, 4);
  }
  if (!CommandIndexInTable(g, x, kMapSide, "warp x") || !CommandIndexInTable(g, y, kMapSide, "warp y")) return 0;

  const int32_t facing = ArgField(arg, 14, 1);
  vars[WarpFacing] = facing != 0 ? facing : g.field.WalkerTable.Facing(0);
  if (!relative && map == p.CurrentMapId) {
    g.play.MapX = static_cast<int16_t>(x);
    g.play.MapY = static_cast<int16_t>(y);
  } else {
    vars[WarpMap] = map;
    vars[WarpX] = x;
    vars[WarpY] = y;
  }
  switch (ArgField(arg, 16, 1)) {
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
  const int32_t vehicle = ArgField(arg, 1, 3);
  if (!decltype(f.ParkedVehicles)::InBounds(vehicle - 1, 0, 0)) {
    ReportCommandFault(g, "vehicle %d lies outside 1..11; the command does nothing", vehicle);
    return 0;
  }
  LockKeys(g, KeyWaitMultiplier::Configured);
  vars[Vehicle] = vehicle;
  const bool first_world = IDiv(g.play.CurrentMapId - 101, 25) == 0;
  int16_t& music = g.frame.MusicRequest;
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
  for (int copy = 0; copy <= 7; ++copy) {
    for (int field = 0; field < 3; ++field) f.ParkedVehicles(vehicle - 1, copy, field) = 0;
  }
  if (EventGridT::InBounds(g.play.MapX, g.play.MapY, 0)) {
    f.EventGrid(g.play.MapX, g.play.MapY, 0) = 0;
    f.EventGrid(g.play.MapX, g.play.MapY, 1) = 0;
  }
  return 0;
}

int32_t OpOpenShop(Game& g, std::string_view arg) {
  const int32_t row = ArgField(arg, 1, 3);
  if (!CommandIndexInTable(g, row, ShopTableT::Rows, "shop row")) return 0;
  g.GameVars[ShopRequest] = row;
  g.frame.GameMode = ModeShop;
  LockKeys(g, KeyWaitMultiplier::Configured);
  g.menus.CursorState.fill(0);
  return 0;
}

int32_t OpBattle(Game& g, std::string_view arg) {
  const int32_t formation = ArgField(arg, 1, 5);
  if (!CommandIndexInTable(g, formation, decltype(g.db.FormationTable)::Rows, "formation")) return 0;
  g.GameVars[ForcedFormation] = formation;
  g.world.EncounterSteps = g.world.EncounterThreshold;
  return 0;
}

int32_t OpLockInput(Game& g, std::string_view arg) {
  const int32_t v = ArgField(arg, 1, 1);
  if (v == 0 || v == 1) g.GameVars[InputLock] = v;
  return 0;
}

int32_t OpSpecial(Game& g, std::string_view arg) {
  SpecialEventAction(g, ArgField(arg, 1, 2));
  return 0;
}

int32_t OpPrologueMode(Game& g, std::string_view) {
  g.frame.GameMode = ModePrologue;
  g.battle.BattleVars.fill(0);
  g.music.MusicResume = 0;
  g.events.EventState.fill(0);
  g.music.SoundOn = 1;
  g.frame.MusicRequest = 184;
  return 0;
}

}  // namespace commands

}  // namespace qrzt
