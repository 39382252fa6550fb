// The audio of one 40 ms frame with the sound font loaded: a sample track
// playing, its loop and the music service, with and without two sound
// effects over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/game.h"
#include "frame/music.h"
#include "frame/music_table.h"

namespace qrzt {
namespace {

std::unique_ptr<Game> SampleGame() {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
  LoadMusicTable(*g);
  OpenMixer(*g);
  g->frame.MusicRequest = 1;
  return g;
}

void BM_AudioFrame(benchmark::State& state) {
  auto g = SampleGame();
  const bool effects = state.range(0) != 0;
  int frame = 0;
  for (auto _ : state) {
    if (effects && frame % 10 == 0) {
      PlaySound(*g, 134);
      PlaySound(*g, 904);
    }
    PlayMusic(*g, g->frame.MusicRequest);
    AdvanceAudio(*g, 40);
    ++frame;
  }
  CloseMixer(*g);
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TrackStart(benchmark::State& state) {
  auto g = SampleGame();
  int16_t track = 1;
  for (auto _ : state) {
    track = static_cast<int16_t>(track % 299 + 1);
    g->frame.MusicRequest = track;
    PlayMusic(*g, g->frame.MusicRequest);
  }
  CloseMixer(*g);
}
BENCHMARK(BM_TrackStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qrzt
