// A typical frame's drawing on the back buffer, and picture loading.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/display.h"
#include "frame/game.h"
#include "modes/startup.h"
#include "platform/text.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

struct Scene {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  SurfaceRef chips;
  SurfaceRef sprites;

  Scene() {
    OpenDisplay(*g, 320, 240, false);
    g->display.FormFont = std::make_shared<platform::Font>(platform::FindGothicFont(), kFormFontPixels);
    g->display.BackBuffer->font = g->display.FormFont.get();
    g->settings.ConfigValues[CfgWindowBlue] = 8;
    g->settings.ConfigValues[CfgTextRed] = 16;
    chips = platform::MakeSurface(480, 256);
    sprites = platform::MakeSurface(192, 128);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 480; ++x) chips->SetPixel(x, y, static_cast<uint16_t>(x * 7 + y * 13));
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 192; ++x)
        sprites->SetPixel(x, y, static_cast<uint16_t>((x / 4 + y / 4) % 3 ? 0xF81F : x * y));
    sprites = CreateSurfaceFromPicture(sprites, 0);
  }
};

void BM_TypicalFrame(benchmark::State& state) {
  Scene scene;
  Game& g = *scene.g;
  auto& back = g.display.BackBuffer;
  for (auto _ : state) {
    ClearSurface(back, 0);
    for (int i = 0; i < 200; ++i)  // the field view's tiles, part of them off the edges
      BltFastClipped(back, 32 + (i % 16) * 16, 8 + (i / 16) * 16, 16, 16, scene.chips, (i * 16) % 480,
                     (i / 30) * 16, i % 2);
    for (int i = 0; i < 20; ++i)
      BltFastClipped(back, 40 + i * 13, 60 + (i % 5) * 20, 16, 24, scene.sprites, (i % 12) * 16, 0, 1);
    DrawWindow(g, 8, 150, 312, 232);
    DrawWindow(g, 8, 8, 120, 60);
    for (int line = 0; line < 4; ++line)
      platform::DrawText(*back, 20, 160 + line * 16, "どうぐ１２を　てにいれた！ HP 1234/9999");
    platform::DrawText(*back, 16, 20, "たたかう");
    benchmark::DoNotOptimize(back->Row(0));
  }
}
BENCHMARK(BM_TypicalFrame);

void BM_LoadFixedPicture(benchmark::State& state) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
  for (auto _ : state) {
    auto s = LoadPictureSurface(*g, "\\field1.bmp");
    benchmark::DoNotOptimize(s.get());
  }
}
BENCHMARK(BM_LoadFixedPicture);

}  // namespace
}  // namespace qrzt
