/*
 * Builds a map's event scripts through a ScriptWriter whose cursor starts at the block's first
 * command. Each Add, Chain or Last writes one command at the cursor and moves it by one, and
 * builders such as Treasure move it by four. EventWriter places an event on grid cells and fills
 * its table columns. Its Commands call points the event at the cursor as it stands, so an event
 * must be opened before the commands it runs are written. Read accessors note what they consulted
 * in an optional ScriptReads. Out-of-range input is reported through ReportScriptFault and left
 * unwritten.
 */
#include "scripts/script_writer.h"

#include <algorithm>
#include <utility>

#include "events/registration.h"
#include "events/script_faults.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

// The leader's thirteen turns of the fanfare, one facing per frame.
constexpr int32_t kFanfareTurns[] = {FaceDown, FaceRight, FaceUp,    FaceLeft, FaceDown, FaceRight, FaceUp,
                                     FaceLeft, FaceDown,  FaceRight, FaceUp,   FaceLeft, FaceDown};
// The sound of a save point, and the sound and wait of the fanfare; the wait is in frames, as Wait
// takes them.
constexpr int32_t kSavePointSound = 134;
constexpr int32_t kFanfareSound = 809;
constexpr int32_t kFanfareWait = 100;

// The flag count comes from EventFlags itself, so the check follows the table's real size.
bool FlagOk(Game& g, int32_t f) {
  if (f >= 0 && f < static_cast<int32_t>(g.EventFlags.size())) return true;
  ReportScriptFault(g, "flag %d lies outside the flags 0..2999", f);
  return false;
}

// A flag as it stands, 0 outside the flags (reported).
int16_t FlagValue(Game& g, int32_t f) { return FlagOk(g, f) ? g.EventFlags[static_cast<size_t>(f)] : int16_t{0}; }

}  // namespace

EventWriter::EventWriter(ScriptWriter& w, int32_t e, int32_t layer)
    : w_(w), e_(e), layer_(layer), ok_(e >= 0 && e < kEventCount) {
  // A bad id makes every later call on this writer do nothing.
  if (!ok_) ReportScriptFault(w.g_, "event %d lies outside the event table 0..499", e);
}

// Uses the writer's current layer: 0 unless given at construction or changed by Layer.
EventWriter& EventWriter::At(int32_t x, int32_t y) { return At(x, y, layer_); }

EventWriter& EventWriter::At(int32_t x, int32_t y, int32_t layer) {
  if (!ok_) return *this;
  if (!EventGridT::InBounds(x, y, layer)) {
    ReportScriptFault(w_.g_, "event %d: cell (%d, %d) layer %d lies outside the event grid", e_, x, y, layer);
    return *this;
  }
  w_.g_.field.EventGrid(x, y, layer) = static_cast<int16_t>(e_);
  return *this;
}

EventWriter& EventWriter::Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t x = x1; x <= x2; ++x) {
    for (int32_t y = y1; y <= y2; ++y) At(x, y);
  }
  return *this;
}

// The four edges of the rectangle; corner cells are written twice with the same id.
EventWriter& EventWriter::Border(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Area(x1, y1, x2, y1);
  Area(x1, y2, x2, y2);
  Area(x1, y1, x1, y2);
  Area(x2, y1, x2, y2);
  return *this;
}

// Affects only later At, Area and Border calls; cells already placed keep their layer.
EventWriter& EventWriter::Layer(int32_t layer) {
  layer_ = layer;
  return *this;
}

// Reads the cursor now, so the event runs whatever is written next.
EventWriter& EventWriter::Commands() { return Script(w_.Here()); }

EventWriter& EventWriter::Column(int column, int32_t value) {
  if (ok_) w_.g_.field.EventTable(e_, column) = Wrap16(value);
  return *this;
}

ScriptWriter::ScriptWriter(Game& g, int16_t map_id, int32_t first, ScriptReads* reads)
    : g_(g), map_id_(map_id), i_(first), reads_(reads) {}

int16_t ScriptWriter::Flag(int32_t f) const {
  // Every read is logged before the value is fetched, even for a flag that turns out out of range.
  if (reads_) reads_->flags.insert(f);
  return FlagValue(g_, f);
}

int32_t ScriptWriter::FlagsSet(int32_t first, int32_t last) const {
  int32_t set = 0;
  // Adds the values, not the count of set flags: flags 10..12 holding 1, 0, 1 give 2, and a flag
  // holding 2 counts twice.
  for (int32_t f = first; f <= last; ++f) set += FlagValue(g_, f);
  return set;
}

bool ScriptWriter::DebugTools() const {
  if (reads_) reads_->debug_tools = true;
  return g_.settings.DebugTools == 1;
}

bool ScriptWriter::DevelopmentStart() const {
  if (reads_) reads_->development_start = true;
  return g_.settings.DebugMode == 1;
}

int16_t ScriptWriter::PendingWarpX() const {
  if (reads_) reads_->warp_x = true;
  return g_.GameVars[WarpX];
}

bool ScriptWriter::GameCleared() const {
  if (reads_) reads_->cleared = true;
  return g_.GameVars[qrzt::GameCleared] > 0;
}

int16_t ScriptWriter::ItemCount(int32_t item) const {
  if (reads_) reads_->items.insert(item);
  return g_.inventory.Inventory.CountOr0(item);
}

bool ScriptWriter::JobMastered(int32_t j) const {
  if (reads_) reads_->jobs.insert(j);
  // True when any of the four members has level 8 in job j.
  for (int32_t m = 0; m < 4; ++m) {
    if (g_.party.JobLevels.Get(m, j) == 8) return true;
  }
  return false;
}

const PlayState& ScriptWriter::Records() const {
  if (reads_) reads_->records = true;
  return g_.play;
}

int32_t ScriptWriter::Draw(int32_t n) {
  if (reads_) {
    reads_->draw_outcomes = std::max(reads_->draw_outcomes, n);
    // A pinned outcome is clamped into 0..n-1: n = 3 with draw 5 gives 2, and n of 0 or 1 gives 0.
    if (reads_->draw) return std::clamp(*reads_->draw, 0, std::max(n - 1, 0));
  }
  return RandomBelow(g_.rnd, n);
}

void ScriptWriter::WriteFlag(int32_t f, int32_t value) {
  // Out of range is reported and nothing is written; in range the value is folded to 16 bits.
  if (FlagOk(g_, f)) g_.EventFlags[static_cast<size_t>(f)] = Wrap16(value);
}

std::string ScriptWriter::ItemName(int32_t item) const { return g_.db.ItemTexts.MessageNameOr0(item); }

std::string ScriptWriter::JobName(int32_t job) const { return g_.db.JobTexts.NameOr0(job); }

std::string ScriptWriter::RecipeLearned(int32_t recipe) const {
  return "「" + g_.db.RecipeTexts.NameOr0(recipe) + "」のレシピを◆　　　　　　　　　習得した！";
}

std::string ScriptWriter::GoldObtained(int32_t amount) {
  return "「" + std::to_string(amount) + "Ｇ」を手に入れた";
}

void ScriptWriter::Tile(int32_t x, int32_t y, int16_t chip) {
  if (!decltype(g_.field.MapTiles)::InBounds(x, y)) {
    ReportScriptFault(g_, "tile (%d, %d) lies outside the map's tiles", x, y);
    return;
  }
  g_.field.MapTiles(x, y) = chip;
}

int16_t ScriptWriter::Zone(int32_t x, int32_t y) const {
  // The map id picks a 100-by-100 block of the zone map: map 108 gives k = 7, so x gains 200, y
  // gains 100, on layer 0; map 127 gives k = 1 on layer 1.
  const int32_t k = Mod(map_id_ - 101, 25);
  return g_.world.WorldZoneMap.Get(100 * Mod(k, 5) + x, 100 * IDiv(k, 5) + y, IDiv(map_id_ - 101, 25));
}

std::vector<std::pair<int32_t, int32_t>> ScriptWriter::ParkedCells(int32_t v) const {
  std::vector<std::pair<int32_t, int32_t>> cells;
  const auto& parked = g_.field.ParkedVehicles;
  // Only vehicles 1..11 are kept; any other number gives an empty list.
  if (v < 1 || v > 11) return cells;
  for (int k = 0; k < 9; ++k) {
    // Column 0 of a copy holds its map id, columns 1 and 2 its cell; only copies parked on this
    // map are listed.
    if (parked(v - 1, k, 0) == map_id_) cells.emplace_back(parked(v - 1, k, 1), parked(v - 1, k, 2));
  }
  return cells;
}

std::pair<int32_t, int32_t> ScriptWriter::ParkedCopyCell(int32_t v, int32_t k) const {
  // An out-of-range vehicle or copy gives (0, 0), and a copy is read whatever its map.
  if (v < 1 || v > 11 || k < 0 || k > 8) return {0, 0};
  const auto& parked = g_.field.ParkedVehicles;
  return {parked(v - 1, k, 1), parked(v - 1, k, 2)};
}

void ScriptWriter::Check(const ScriptCommand& command) {
  // Reported with the cursor before the write moves it, so the number is that of the command at
  // fault.
  if (!command.fault().empty()) ReportScriptFault(g_, "command %d: %s", i_, command.fault().c_str());
}

void ScriptWriter::ExpectNext(int32_t i) {
  // Only reports; the cursor stays where it is, so later commands keep their own numbering.
  if (i_ != i) ReportScriptFault(g_, "the next command is %d where the map's table gives %d", i_, i);
}

void ScriptWriter::Add(const ScriptCommand& command) {
  Check(command);
  // Add, Chain and Last each write at the cursor and move it by one; they differ only in the
  // registration call.
  AddEventCommand(g_, i_++, command.code(), command.text());
}

void ScriptWriter::Chain(const ScriptCommand& command) {
  Check(command);
  AddChainedEventCommand(g_, i_++, command.code(), command.text());
}

void ScriptWriter::Last(const ScriptCommand& command) {
  Check(command);
  SetLastEventCommand(g_, i_++, command.code(), command.text());
}

void ScriptWriter::Put(int32_t i, const ScriptCommand& command, int32_t next, bool chained) {
  // Both the slot and its link must lie in the command table; the cursor is neither read nor
  // moved.
  if (i < 0 || i >= kScriptCount || next < 0 || next >= kScriptCount) {
    ReportScriptFault(g_, "command %d (code %d) linked to %d lies outside the command table 0..999", i,
                      command.code(), next);
    return;
  }
  // A faulty command is still written, with its empty text, after the fault is reported.
  if (!command.fault().empty()) ReportScriptFault(g_, "command %d: %s", i, command.fault().c_str());
  ScriptTableT& t = g_.events.ScriptTable;
  t.ScriptCode(i) = command.code();
  t.ScriptNext(i) = static_cast<int16_t>(next);
  t.ScriptContinue(i) = chained ? 1 : 0;
  g_.events.ScriptText[static_cast<size_t>(i)] = command.text();
}

void ScriptWriter::Treasure(int32_t e, int32_t x, int32_t y, int32_t item, int32_t flag, int32_t c, int32_t kind) {
  // The builder starts at the cursor, and the cursor moves past four commands, so the next command
  // lands four further on.
  PlaceTreasure(g_, e, x, y, item, flag, i_, c, kind);
  i_ += 4;
}

void ScriptWriter::ItemGet(int32_t item, int32_t flag, int32_t c) {
  AddItemGetCommands(g_, item, flag, i_, c);
  i_ += 4;
}

void ScriptWriter::ItemGetOpen(int32_t item, int32_t flag, int32_t c) {
  AddItemGetCommandsOpen(g_, item, flag, i_, c);
  i_ += 4;
}

void ScriptWriter::RecipeGet(int32_t recipe, int32_t flag, int32_t c) {
  AddRecipeGetCommands(g_, recipe, flag, i_, c);
  i_ += 4;
}

EventWriter ScriptWriter::Event(int32_t e) { return EventWriter(*this, e); }

EventWriter ScriptWriter::Exit(int32_t e, const ScriptCommand& warp) {
  // The warp is the exit's only command, written with Last right after Step points the event at
  // it.
  EventWriter ev = Step(e);
  Last(warp);
  return ev;
}

EventWriter ScriptWriter::DoorWarp(int32_t e, std::string_view caption, const std::optional<ScriptCommand>& music,
                                   const ScriptCommand& warp) {
  EventWriter ev = Step(e);
  // An empty caption writes no caption command; the music, when given, is chained before the warp.
  if (!caption.empty()) Add(Caption(caption));
  if (music) Chain(*music);
  Last(warp);
  return ev;
}

EventWriter ScriptWriter::Step(int32_t e) {
  EventWriter ev = Event(e);
  // An invisible event fired by stepping, whose commands start at the cursor.
  ev.Sprite(LookInvisible).Trigger(TriggerStep).Commands();
  return ev;
}

EventWriter ScriptWriter::Inert(int32_t e) {
  EventWriter ev = Event(e);
  // Like Step but with no commands attached, so it runs nothing.
  ev.Sprite(LookInvisible).Trigger(TriggerStep);
  return ev;
}

EventWriter ScriptWriter::Blocker(int32_t e) {
  EventWriter ev = Event(e);
  // Trigger 0, so it neither steps nor is examined.
  ev.Sprite(LookBlocker).Trigger(0);
  return ev;
}

EventWriter ScriptWriter::Sign(int32_t e, std::initializer_list<std::string> pages) {
  EventWriter ev = Event(e);
  ev.Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  size_t left = pages.size();
  for (const std::string& page : pages) {
    // Every page but the last is added and the last written with Last: three pages give Add, Add,
    // Last; an empty list writes nothing.
    if (--left > 0) {
      Add(Message(page));
    } else {
      Last(Message(page));
    }
  }
  return ev;
}

EventWriter ScriptWriter::SavePoint(int32_t e) {
  EventWriter ev = Event(e);
  // Passage 2 and a single sound command, ended with Last.
  ev.Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  Last(Sound(kSavePointSound));
  return ev;
}

EventWriter ScriptWriter::Cover(int32_t e, int32_t c) {
  // Placed on layer 1 and gated by condition c; it runs no commands of its own.
  EventWriter ev(*this, e, 1);
  ev.Sprite(LookInvisible).Trigger(TriggerStep).Condition(c);
  return ev;
}

void ScriptWriter::Chest(int32_t e, int32_t x, int32_t y, int32_t c, int32_t kind) {
  const TreasureLooks looks = TreasureLooksOf(kind);
  // A closed look of 0 marks a kind with no looks; no event is placed.
  if (looks.closed == 0) {
    ReportScriptFault(g_, "chest %d: treasure kind %d has no looks", e, kind);
    return;
  }
  Chest(e, x, y, c, looks);
}

void ScriptWriter::Chest(int32_t e, int32_t x, int32_t y, int32_t c, TreasureLooks looks) {
  // Two ids are used: e holds the closed chest on layer 0 with the commands, and e + 1 the opened
  // chest on layer 1 under condition c.
  Event(e).At(x, y, 0).Sprite(looks.closed).Trigger(TriggerExamine).Commands();
  Event(e + 1).At(x, y, 1).Sprite(looks.opened).Trigger(TriggerExamine).Condition(c);
}

void ScriptWriter::Lines(int16_t window, const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) {
    // Each line but the last is added and the last written with Last; an empty list writes
    // nothing.
    if (k + 1 < lines.size()) {
      Add(MessageIn(window, lines[k]));
    } else {
      Last(MessageIn(window, lines[k]));
    }
  }
}

void ScriptWriter::Lines(int16_t window, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  size_t left = lines.size();
  for (const std::string_view line : lines) {
    if (--left > 0) {
      Add(Says(speaker, line, window));
    } else {
      Last(Says(speaker, line, window));
    }
  }
}

void ScriptWriter::Speech(int32_t member, int16_t window, std::initializer_list<std::string_view> lines) {
  // A member outside 1..4 is reported and nothing is written.
  if (member < 1 || member > 4) {
    ReportScriptFault(g_, "speech of member %d: story members are 1..4", member);
    return;
  }
  Add(MemberAsLeader(member));
  // Every line goes in with Add and none with Last, so the caller writes what ends the run.
  for (const std::string_view line : lines) Add(Says(Member(member), line, window));
}

void ScriptWriter::Gift(const ScriptCommand& gain, int32_t flag, std::string_view message) {
  // The flag is checked first, so a bad flag writes no command at all.
  if (!FlagOk(g_, flag)) return;
  // Gift chains the sound before the gain; Find below adds it after the flag.
  Chain(Sound(kTreasureSound));
  Add(gain);
  Add(SetFlag(flag));
  Last(Message(message));
}

void ScriptWriter::Find(const ScriptCommand& gain, int32_t flag, std::string_view message) {
  if (!FlagOk(g_, flag)) return;
  Add(gain);
  Add(SetFlag(flag));
  Add(Sound(kTreasureSound));
  Last(Message(message));
}

void ScriptWriter::FanfareSpin() {
  Chain(HoldMusic());
  // Walker 0 turns through the thirteen facings with the music held.
  for (const int32_t facing : kFanfareTurns) Add(Face(0, facing));
  Chain(Sound(kFanfareSound));
  Chain(Wait(kFanfareWait));
}

void ScriptWriter::Fanfare(int16_t window, std::string_view message, std::initializer_list<ScriptCommand> grants) {
  FanfareSpin();
  // The message and grants run with the music held, and only afterwards is it resumed.
  Add(MessageIn(window, message));
  for (const ScriptCommand& grant : grants) Add(grant);
  Add(ResumeMusic());
}

void ScriptWriter::Condition(int32_t c, const ScriptCondition& condition, int32_t next) {
  // Both the row and its next link must lie in the condition table.
  if (c < 0 || c >= kConditionCount || next < 0 || next >= kConditionCount) {
    ReportScriptFault(g_, "condition %d (next %d) lies outside the condition table 0..999", c, next);
    return;
  }
  // A faulty condition is still written after the fault is reported.
  if (!condition.fault().empty()) ReportScriptFault(g_, "condition %d: %s", c, condition.fault().c_str());
  FieldState& f = g_.field;
  f.ConditionTable.ConditionKind(c) = condition.kind();
  f.ConditionTable.ConditionNext(c) = static_cast<int16_t>(next);
  f.ConditionText[static_cast<size_t>(c)] = condition.text();
}

void ScriptWriter::ShopRow(int32_t r, int16_t kind, std::initializer_list<int16_t> goods) {
  // More than eight wares is refused whole; a shorter list writes only its own slots.
  if (r < 0 || r >= ShopTableT::Rows || goods.size() > 8) {
    ReportScriptFault(g_, "shop row %d with %zu wares does not fit the shop table (rows 0..99, 8 wares)", r,
                      goods.size());
    return;
  }
  ShopTableT& t = g_.events.ShopTable;
  t.ShopKind(r) = kind;
  int k = 0;
  for (const int16_t item : goods) t.ShopGoods(r, k++) = item;
}

void ScriptWriter::OpenShop(int32_t r, int16_t kind, std::initializer_list<int16_t> goods) {
  // The shop command ends the run, then the row it opens is filled.
  Last(qrzt::OpenShop(r));
  ShopRow(r, kind, goods);
}

void ScriptWriter::ShopCounter(int32_t e, int32_t x, int32_t y, int32_t r, int16_t kind,
                               std::initializer_list<int16_t> goods) {
  // Trigger 0 and an invisible look; the commands start at the shop command written next.
  Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
  OpenShop(r, kind, goods);
}

void ScriptWriter::PlaceWalker(int32_t slot, int16_t look, int32_t x, int32_t y, int16_t facing) {
  // Slot 0 is refused, and the cell is checked against layer 0 of the event grid.
  if (slot < 1 || slot >= kWalkerSlots || !EventGridT::InBounds(x, y, 0)) {
    ReportScriptFault(g_, "walker slot %d at (%d, %d) lies outside the walker slots 1..16 or the map", slot, x, y);
    return;
  }
  WalkerTableT& w = g_.field.WalkerTable;
  w.Sprite(slot) = look;
  w.X(slot) = static_cast<int16_t>(x);
  w.Y(slot) = static_cast<int16_t>(y);
  w.Facing(slot) = facing;
  // Each placed walker is marked with a fixed sprite.
  w.FixedSprite(slot) = 1;
}

void ScriptWriter::ResetCrossingCheck() {
  g_.field.CrossingLatch = 0;
  g_.field.CrossingArmed = 0;
}

// Walkers, parked vehicles and flags are left as they are; the shop table is cleared only when
// asked.
void ScriptWriter::EraseTables(bool shops) {
  EventsState& e = g_.events;
  FieldState& f = g_.field;
  if (shops) e.ShopTable.Fill(0);
  for (auto& text : f.ConditionText) text.clear();
  f.ConditionTable.Fill(0);
  for (auto& text : e.ScriptText) text.clear();
  e.ScriptTable.Fill(0);
  f.EventTable.Fill(0);
  f.EventGrid.Fill(0);
}

bool BuildMapBlock(Game& g, int16_t map_id, std::span<const MapBlock> blocks, ScriptReads* reads) {
  for (const MapBlock& b : blocks) {
    // The first block with the map id wins; the builder runs with that block's first command and
    // the result is true. No match gives false.
    if (b.map_id != map_id) continue;
    ScriptWriter w(g, map_id, b.first_command, reads);
    b.build(w);
    return true;
  }
  return false;
}

void ScriptWriter::Steps(int32_t walker, int32_t direction, int32_t speed, int32_t count, StepOptions options) {
  // Writes count step commands; a count of 0 or less writes none.
  for (int32_t k = 0; k < count; ++k) Add(WalkerStep(walker, direction, speed, options));
}

void ScriptWriter::UnparkVehicle(int32_t v) {
  if (v < 1 || v > 11) {
    ReportScriptFault(g_, "vehicle %d lies outside the vehicles 1..11", v);
    return;
  }
  // Only the map id of each of the nine copies is cleared; their cells stay.
  for (int k = 0; k < 9; ++k) g_.field.ParkedVehicles(v - 1, k, 0) = 0;
}

void ScriptWriter::EraseParkedVehicles() { g_.field.ParkedVehicles = {}; }

void ScriptWriter::LowerVisitedPlaces() {
  for (int16_t& status : g_.play.PlaceStatus) {
    // Status 3 becomes 2; every other status is kept.
    if (status == 3) status = 2;
  }
}

void ScriptWriter::ParkVehicle(int32_t v, int32_t k, int32_t x, int32_t y) {
  if (v < 1 || v > 11 || k < 0 || k > 8) {
    ReportScriptFault(g_, "copy %d of vehicle %d lies outside the vehicles 1..11, copies 0..8", k, v);
    return;
  }
  auto& parked = g_.field.ParkedVehicles;
  // The copy is tied to this writer's map, and its cell is folded to 16 bits.
  parked(v - 1, k, 0) = map_id_;
  parked(v - 1, k, 1) = Wrap16(x);
  parked(v - 1, k, 2) = Wrap16(y);
}

}  // namespace qrzt
