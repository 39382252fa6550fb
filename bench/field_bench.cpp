// A field frame on a busy map: every tile of the view holds a drawn event
// behind a chain of conditions, sixteen walkers wander around the leader,
// animated underlay chips and overhead chips are scattered over the view,
// and the chip set scrolls its backdrop. Also the loading of a map.
#include <benchmark/benchmark.h>

#include <memory>

#include "field/encounter.h"
#include "field/map_load.h"
#include "frame/game.h"
#include "modes/field_frame.h"
#include "modes/startup.h"

namespace qrzt {
namespace {

std::unique_ptr<Game> StartedGame() {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
  g->host.options.seeded = true;
  Form_Load(*g);
  InitGame(*g);
  return g;
}

// Map 513 (chip set 6, its edge showing the scrolling backdrop) made busy.
void MakeBusyField(Game& g) {
  g.frame.GameMode = ModeField;
  g.play.CurrentMapId = 513;
  g.play.MapX = 20;
  g.play.MapY = 20;
  g.field.MapLoaded = 0;
  LoadMap(g, 513);
  MapEnteredFrame(g);
  g.world.EncounterThreshold = 10000;
  g.party.PartyRecord.Hp(0) = 10;
  FieldState& f = g.field;
  f.MapTiles(0, 0) = 26;
  // Conditions 1..3: a chain of three flag tests that holds.
  for (int c = 1; c <= 3; ++c) {
    f.ConditionTable.ConditionKind(c) = c == 2 ? CondFlagClear : CondFlagSet;
    f.ConditionTable.ConditionNext(c) = static_cast<int16_t>(c < 3 ? c + 1 : 0);
    f.ConditionText[static_cast<size_t>(c)] = c == 2 ? "0101" : "0100";
  }
  g.EventFlags[100] = 1;
  int e = 1;
  for (int x = 12; x <= 28; ++x) {
    for (int y = 13; y <= 27; ++y) {
      // A hidden upper layer whose chain fails, over the drawn event.
      f.EventGrid(x, y, 5) = 400;
      f.EventGrid(x, y, 1) = static_cast<int16_t>(e);
      f.EventTable.EventSprite(e) = static_cast<int16_t>((x + y) % 2 ? 1002 + e % 300 : 2 + e % 250);
      f.EventTable.EventTrigger(e) = static_cast<int16_t>(1 + e % 8);
      f.EventTable.EventCondition(e) = 1;
      e = e % 390 + 1;
      if ((x * 7 + y) % 5 == 0) f.MapTiles(x, y) = 40;  // animated underlay
      if ((x + y * 3) % 7 == 0) f.MapTiles(x, y) = 50;  // drawn again over the sprites
    }
  }
  f.EventTable.EventSprite(400) = 1010;
  f.EventTable.EventTrigger(400) = 1;
  f.EventTable.EventCondition(400) = 9;
  f.ConditionTable.ConditionKind(9) = CondFlagSet;
  f.ConditionText[9] = "0900";
  // Sixteen walkers wander over three cleared rows, each carrying its event
  // (move type 8: a step every few frames).
  for (int x = 12; x <= 28; ++x) {
    for (int y = 19; y <= 21; ++y) {
      for (int layer = 0; layer < kEventLayers; ++layer) f.EventGrid(x, y, layer) = 0;
    }
  }
  for (int slot = 1; slot <= 16; ++slot) {
    WalkerTableT& w = f.WalkerTable;
    const int walker_event = 450 + slot;
    w.X(slot) = static_cast<int16_t>(12 + slot);
    w.Y(slot) = static_cast<int16_t>(19 + slot % 3);
    w.Facing(slot) = 1;
    w.Speed(slot) = 2;
    w.MoveType(slot) = 8;
    w.WanderTimer(slot) = static_cast<int16_t>(1 + slot);
    f.EventGrid(w.X(slot), w.Y(slot), 0) = static_cast<int16_t>(walker_event);
    f.EventTable.EventSprite(walker_event) = static_cast<int16_t>(2 + slot);
    f.EventTable.EventTrigger(walker_event) = static_cast<int16_t>(1800 + slot);
  }
}

void BM_FieldFrame(benchmark::State& state) {
  auto game = StartedGame();
  Game& g = *game;
  MakeBusyField(g);
  for (auto _ : state) {
    FieldFrame(g);
    g.frame.FrameCycle = static_cast<int16_t>((g.frame.FrameCycle + 1) % 1200);
    benchmark::DoNotOptimize(g.display.BackBuffer->Row(0));
  }
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
  auto game = StartedGame();
  Game& g = *game;
  g.field.MapLoaded = 1;
  for (auto _ : state) {
    g.GameVars[WarpMap] = 1001;
    g.GameVars[WarpX] = 50;
    g.GameVars[WarpY] = 50;
    LoadMap(g, 0);
    benchmark::DoNotOptimize(g.field.MapTiles(1, 1));
  }
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qrzt
