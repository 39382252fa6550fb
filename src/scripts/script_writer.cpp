#include "scripts/script_writer.h"

#include <cstdio>
#include <utility>

#include "events/registration.h"
#include "events/script_faults.h"
#include "events/script_text.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// The leader's thirteen turns of the fanfare, one facing per frame.
constexpr const char* kFanfareTurns[] = {"00 2", "00 6", "00 8", "00 4", "00 2", "00 6", "00 8",
                                         "00 4", "00 2", "00 6", "00 8", "00 4", "00 2"};
constexpr const char* kSavePointSound = "0134";
constexpr const char* kFanfareSound = "0809";
constexpr const char* kFanfareWait = "00100";

bool FlagOk(const Game& g, int32_t f) {
  if (f >= 0 && f < static_cast<int32_t>(g.EventFlags.size())) return true;
  ReportScriptFault(g, "flag %d lies outside the flags 0..2999", f);
  return false;
}

std::string FlagSetText(int32_t f) { return FourDigits(f) + " 1"; }

}  // namespace

EventWriter::EventWriter(ScriptWriter& w, int32_t e, int32_t layer)
    : w_(w), e_(e), layer_(layer), ok_(e >= 0 && e < kEventCount) {
  if (!ok_) ReportScriptFault(w.g_, "event %d lies outside the event table 0..499", e);
}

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

EventWriter& EventWriter::Border(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Area(x1, y1, x2, y1);
  Area(x1, y2, x2, y2);
  Area(x1, y1, x1, y2);
  Area(x2, y1, x2, y2);
  return *this;
}

EventWriter& EventWriter::Layer(int32_t layer) {
  layer_ = layer;
  return *this;
}

EventWriter& EventWriter::Commands() { return Script(w_.Here()); }

EventWriter& EventWriter::Column(int column, int32_t value) {
  if (ok_) w_.g_.field.EventTable(e_, column) = Wrap16(value);
  return *this;
}

ScriptWriter::ScriptWriter(Game& g, int16_t map_id, int32_t first) : g_(g), map_id_(map_id), i_(first) {}

int16_t ScriptWriter::Flag(int32_t f) const {
  return FlagOk(g_, f) ? g_.EventFlags[static_cast<size_t>(f)] : int16_t{0};
}

bool ScriptWriter::JobMastered(int32_t j) const {
  for (int32_t m = 0; m < 4; ++m) {
    if (g_.party.JobLevels.Get(m, j) == 8) return true;
  }
  return false;
}

void ScriptWriter::WriteFlag(int32_t f, int32_t value) {
  if (FlagOk(g_, f)) g_.EventFlags[static_cast<size_t>(f)] = Wrap16(value);
}

std::string ScriptWriter::ItemName(int32_t item) const { return g_.db.ItemTexts.MessageNameOr0(item); }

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
  const int32_t k = Mod(map_id_ - 101, 25);
  return g_.world.WorldZoneMap.Get(100 * Mod(k, 5) + x, 100 * IDiv(k, 5) + y, IDiv(map_id_ - 101, 25));
}

std::vector<std::pair<int32_t, int32_t>> ScriptWriter::ParkedCells(int32_t v) const {
  std::vector<std::pair<int32_t, int32_t>> cells;
  const auto& parked = g_.field.ParkedVehicles;
  if (v < 1 || v > 11) return cells;
  for (int k = 0; k < 9; ++k) {
    if (parked(v - 1, k, 0) == map_id_) cells.emplace_back(parked(v - 1, k, 1), parked(v - 1, k, 2));
  }
  return cells;
}

void ScriptWriter::Add(int16_t code, std::string text) { AddEventCommand(g_, i_++, code, std::move(text)); }

void ScriptWriter::Chain(int16_t code, std::string text) {
  AddChainedEventCommand(g_, i_++, code, std::move(text));
}

void ScriptWriter::Last(int16_t code, std::string text) { SetLastEventCommand(g_, i_++, code, std::move(text)); }

void ScriptWriter::Put(int32_t i, int16_t code, std::string text, int32_t next, bool chained) {
  if (i < 0 || i >= kScriptCount || next < 0 || next >= kScriptCount) {
    ReportScriptFault(g_, "command %d (code %d) linked to %d lies outside the command table 0..999", i, code,
                      next);
    return;
  }
  ScriptTableT& t = g_.events.ScriptTable;
  t.ScriptCode(i) = code;
  t.ScriptNext(i) = static_cast<int16_t>(next);
  t.ScriptContinue(i) = chained ? 1 : 0;
  g_.events.ScriptText[static_cast<size_t>(i)] = std::move(text);
}

void ScriptWriter::Treasure(int32_t e, int32_t x, int32_t y, int32_t item, int32_t flag, int32_t c, int32_t kind) {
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

EventWriter ScriptWriter::Exit(int32_t e, std::string warp) {
  EventWriter ev = Step(e);
  Last(OpWarp, std::move(warp));
  return ev;
}

EventWriter ScriptWriter::DoorWarp(int32_t e, std::string caption, std::string music, std::string warp) {
  EventWriter ev = Step(e);
  if (!caption.empty()) Add(OpCaption, std::move(caption));
  if (!music.empty()) Chain(OpMusic, std::move(music));
  Last(OpWarp, std::move(warp));
  return ev;
}

EventWriter ScriptWriter::Step(int32_t e) {
  EventWriter ev = Event(e);
  ev.Sprite(LookInvisible).Trigger(TriggerStep).Commands();
  return ev;
}

EventWriter ScriptWriter::Inert(int32_t e) {
  EventWriter ev = Event(e);
  ev.Sprite(LookInvisible).Trigger(TriggerStep);
  return ev;
}

EventWriter ScriptWriter::Blocker(int32_t e) {
  EventWriter ev = Event(e);
  ev.Sprite(LookBlocker).Trigger(0);
  return ev;
}

EventWriter ScriptWriter::Sign(int32_t e, std::initializer_list<std::string> pages) {
  EventWriter ev = Event(e);
  ev.Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  size_t left = pages.size();
  for (const std::string& page : pages) {
    if (--left > 0) {
      Add(OpMessage, page);
    } else {
      Last(OpMessage, page);
    }
  }
  return ev;
}

EventWriter ScriptWriter::SavePoint(int32_t e) {
  EventWriter ev = Event(e);
  ev.Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  Last(OpSound, kSavePointSound);
  return ev;
}

EventWriter ScriptWriter::Cover(int32_t e, int32_t c) {
  EventWriter ev(*this, e, 1);
  ev.Sprite(LookInvisible).Trigger(TriggerStep).Condition(c);
  return ev;
}

void ScriptWriter::Chest(int32_t e, int32_t x, int32_t y, int32_t c, int32_t kind) {
  const TreasureLooks looks = TreasureLooksOf(kind);
  if (looks.closed == 0) {
    ReportScriptFault(g_, "chest %d: treasure kind %d has no looks", e, kind);
    return;
  }
  Event(e).At(x, y, 0).Sprite(looks.closed).Trigger(TriggerExamine).Commands();
  Event(e + 1).At(x, y, 1).Sprite(looks.opened).Trigger(TriggerExamine).Condition(c);
}

void ScriptWriter::Lines(int16_t window, const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k + 1 < lines.size()) {
      Add(window, lines[k]);
    } else {
      Last(window, lines[k]);
    }
  }
}

void ScriptWriter::Speech(int32_t member, int16_t window, std::initializer_list<std::string> lines) {
  if (member < 1 || member > 4) {
    ReportScriptFault(g_, "speech of member %d: story members are 1..4", member);
    return;
  }
  Add(OpLeaderOverride, "0" + std::to_string(member));
  for (const std::string& line : lines) Add(window, line);
}

void ScriptWriter::Gift(int16_t code, std::string gain, int32_t flag, std::string message) {
  if (!FlagOk(g_, flag)) return;
  Chain(OpSound, FourDigits(kTreasureSound));
  Add(code, std::move(gain));
  Add(OpSetFlag, FlagSetText(flag));
  Last(OpMessage, std::move(message));
}

void ScriptWriter::Find(int16_t code, std::string gain, int32_t flag, std::string message) {
  if (!FlagOk(g_, flag)) return;
  Add(code, std::move(gain));
  Add(OpSetFlag, FlagSetText(flag));
  Add(OpSound, FourDigits(kTreasureSound));
  Last(OpMessage, std::move(message));
}

void ScriptWriter::Fanfare(int16_t window, std::string message, std::initializer_list<ScriptCommand> grants) {
  Chain(OpHoldMusic, "0");
  for (const char* turn : kFanfareTurns) Add(OpFace, turn);
  Chain(OpSound, kFanfareSound);
  Chain(OpWait, kFanfareWait);
  Add(window, std::move(message));
  for (const ScriptCommand& grant : grants) Add(grant.code, grant.text);
  Add(OpHoldMusic, "1");
}

void ScriptWriter::Condition(int32_t c, int16_t kind, std::string text, int32_t next) {
  if (c < 0 || c >= kConditionCount || next < 0 || next >= kConditionCount) {
    ReportScriptFault(g_, "condition %d (next %d) lies outside the condition table 0..999", c, next);
    return;
  }
  FieldState& f = g_.field;
  f.ConditionTable.ConditionKind(c) = kind;
  f.ConditionTable.ConditionNext(c) = static_cast<int16_t>(next);
  f.ConditionText[static_cast<size_t>(c)] = std::move(text);
}

void ScriptWriter::ShopRow(int32_t r, int16_t kind, std::initializer_list<int16_t> goods) {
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

void ScriptWriter::OpenShop(std::string row, int16_t kind, std::initializer_list<int16_t> goods) {
  const int32_t r = ArgField(row, 1, 3);
  Last(OpOpenShop, std::move(row));
  ShopRow(r, kind, goods);
}

void ScriptWriter::PlaceWalker(int32_t slot, int16_t look, int32_t x, int32_t y, int16_t facing) {
  if (slot < 1 || slot >= kWalkerSlots || !EventGridT::InBounds(x, y, 0)) {
    ReportScriptFault(g_, "walker slot %d at (%d, %d) lies outside the walker slots 1..16 or the map", slot, x, y);
    return;
  }
  WalkerTableT& w = g_.field.WalkerTable;
  w.Sprite(slot) = look;
  w.X(slot) = static_cast<int16_t>(x);
  w.Y(slot) = static_cast<int16_t>(y);
  w.Facing(slot) = facing;
  w.FixedSprite(slot) = 1;
}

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

bool BuildMapBlock(Game& g, int16_t map_id, std::span<const MapBlock> blocks) {
  for (const MapBlock& b : blocks) {
    if (b.map_id != map_id) continue;
    ScriptWriter w(g, map_id, b.first_command);
    b.build(w);
    return true;
  }
  return false;
}

void ScriptWriter::Steps(int32_t walker, int32_t direction, int32_t speed, int32_t count) {
  char text[24];
  std::snprintf(text, sizeof text, "%d 01 0 0 %02d %02d 1", direction, walker, speed);
  for (int32_t k = 0; k < count; ++k) Add(OpWalkerStep, text);
}

void ScriptWriter::Face(int32_t walker, int32_t facing, bool chained) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d %d", walker, facing);
  if (chained) {
    Chain(OpFace, text);
  } else {
    Add(OpFace, text);
  }
}

void ScriptWriter::Wait(int32_t frames, bool chained) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", frames);
  if (chained) {
    Chain(OpWait, text);
  } else {
    Add(OpWait, text);
  }
}

void ScriptWriter::UnparkVehicle(int32_t v) {
  if (v < 1 || v > 11) {
    ReportScriptFault(g_, "vehicle %d lies outside the vehicles 1..11", v);
    return;
  }
  for (int k = 0; k < 9; ++k) g_.field.ParkedVehicles(v - 1, k, 0) = 0;
}

void ScriptWriter::ParkVehicle(int32_t v, int32_t k, int32_t x, int32_t y) {
  if (v < 1 || v > 11 || k < 0 || k > 8) {
    ReportScriptFault(g_, "copy %d of vehicle %d lies outside the vehicles 1..11, copies 0..8", k, v);
    return;
  }
  auto& parked = g_.field.ParkedVehicles;
  parked(v - 1, k, 0) = map_id_;
  parked(v - 1, k, 1) = Wrap16(x);
  parked(v - 1, k, 2) = Wrap16(y);
}

}  // namespace qrzt
