// Start-up on the sample data: database, world maps, music table, fonts and
// the fixed pictures, headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/game.h"
#include "modes/startup.h"

namespace qrzt {
namespace {

void BM_Startup(benchmark::State& state) {
  for (auto _ : state) {
    auto g = std::make_unique<Game>();
    g->host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
    g->host.options.seeded = true;
    Form_Load(*g);
    InitGame(*g);
    benchmark::DoNotOptimize(g.get());
  }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qrzt
