#include "events/treasure.h"

#include <array>
#include <initializer_list>
#include <string>

#include "events/command_formats.h"
#include "events/registration.h"
#include "events/script_faults.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Closed and opened looks of each kind.
constexpr std::array<TreasureLooks, 6> kTreasureLooks{{
    {1002, 1026},  // chest
    {1000, 1001},  // hidden: blocks, then nothing
    {1113, 1026},  // second chest
    {1009, 1009},  // fixed object
    {1002, 1001},  // the chest vanishes
    {1000, 1001},  // recipe
}};

// The four commands and the condition fit the tables.
bool BuilderIndexesOk(Game& g, int32_t i, int32_t c, int32_t f) {
  if (i < 0 || i + 3 >= kScriptCount) {
    ReportScriptFault(g, "treasure commands %d..%d lie outside the command table 0..999", i, i + 3);
    return false;
  }
  if (c < 0 || c >= kConditionCount) {
    ReportScriptFault(g, "treasure condition %d lies outside 0..999", c);
    return false;
  }
  if (f < 0 || f >= static_cast<int32_t>(g.EventFlags.size())) {
    ReportScriptFault(g, "treasure flag %d lies outside 0..2999", f);
    return false;
  }
  return true;
}

// The argument of a command from its values, through the command's format;
// a value outside its field is reported and leaves the argument empty.
std::string Arg(Game& g, int16_t code, std::initializer_list<int32_t> values) {
  std::string fault;
  std::string arg = FormatArg(*CommandFormatOf(code), values, {}, &fault);
  if (!fault.empty()) ReportScriptFault(g, "treasure command: %s", fault.c_str());
  return arg;
}

void WriteFlagCondition(Game& g, int32_t f, int32_t c) {
  g.field.ConditionTable.ConditionKind(c) = CondFlagSet;
  g.field.ConditionText[static_cast<size_t>(c)] = FormatArg(*ConditionFormatOf(CondFlagSet), {f});
}

// Flag and jingle at i + 1 and i + 2, after what the treasure gives at i.
void WriteFlagAndJingle(Game& g, int32_t f, int32_t i) {
  AddEventCommand(g, i + 1, OpSetFlag, Arg(g, OpSetFlag, {f, 1}));
  AddEventCommand(g, i + 2, OpSound, Arg(g, OpSound, {kTreasureSound}));
}

// Item, flag and jingle at i .. i + 2; the message is the caller's.
void WriteItemGetStart(Game& g, int32_t item, int32_t f, int32_t i) {
  AddEventCommand(g, i, OpItem, Arg(g, OpItem, {item, 1, 0}));
  WriteFlagAndJingle(g, f, i);
}

std::string ItemGetMessage(const Game& g, int32_t item) {
  return "「" + g.db.ItemTexts.MessageNameOr0(item) + "」を手に入れた";
}

}  // namespace

TreasureLooks TreasureLooksOf(int32_t kind) {
  if (kind < 0 || kind >= static_cast<int32_t>(kTreasureLooks.size())) return {0, 0};
  return kTreasureLooks[static_cast<size_t>(kind)];
}

void AddItemGetCommands(Game& g, int32_t item, int32_t f, int32_t i, int32_t c) {
  if (!BuilderIndexesOk(g, i, c, f)) return;
  WriteItemGetStart(g, item, f, i);
  SetLastEventCommand(g, i + 3, OpMessage, ItemGetMessage(g, item));
  WriteFlagCondition(g, f, c);
}

void AddItemGetCommandsOpen(Game& g, int32_t item, int32_t f, int32_t i, int32_t c) {
  if (!BuilderIndexesOk(g, i, c, f)) return;
  WriteItemGetStart(g, item, f, i);
  AddEventCommand(g, i + 3, OpMessage, ItemGetMessage(g, item));
  WriteFlagCondition(g, f, c);
}

void AddRecipeGetCommands(Game& g, int32_t r, int32_t f, int32_t i, int32_t c) {
  if (!BuilderIndexesOk(g, i, c, f)) return;
  AddEventCommand(g, i, OpLearnRecipe, Arg(g, OpLearnRecipe, {r}));
  WriteFlagAndJingle(g, f, i);
  SetLastEventCommand(g, i + 3, OpMessage,
                      "「" + g.db.RecipeTexts.NameOr0(r) + "」のレシピを◆　　　　　　　　　習得した！");
  WriteFlagCondition(g, f, c);
}

void PlaceTreasure(Game& g, int32_t e, int32_t x, int32_t y, int32_t item, int32_t f, int32_t i, int32_t c,
                   int32_t kind) {
  const TreasureLooks looks = TreasureLooksOf(kind);
  if (looks.closed == 0) return;
  if (e < 0 || e + 1 >= kEventCount || !EventGridT::InBounds(x, y, 0)) {
    ReportScriptFault(g, "treasure events %d, %d at (%d, %d) lie outside the event tables", e, e + 1, x, y);
    return;
  }
  if (!BuilderIndexesOk(g, i, c, f)) return;
  FieldState& fs = g.field;
  EventTableT& t = fs.EventTable;
  fs.EventGrid(x, y, 0) = static_cast<int16_t>(e);
  t.EventSprite(e) = looks.closed;
  t.EventTrigger(e) = TriggerExamine;
  t.EventScript(e) = static_cast<int16_t>(i);
  if (kind == TreasureRecipe) {
    AddRecipeGetCommands(g, item, f, i, c);
  } else {
    AddItemGetCommands(g, item, f, i, c);
  }
  fs.EventGrid(x, y, 1) = static_cast<int16_t>(e + 1);
  t.EventSprite(e + 1) = looks.opened;
  t.EventTrigger(e + 1) = TriggerExamine;
  t.EventCondition(e + 1) = static_cast<int16_t>(c);
}

}  // namespace qrzt
