// The credits roll of the ending, kept in step with the ending music: the
// timeline waits until the track has reached its loop top, then shows the
// title, the director line and thirteen credit pairs.
#include <array>
#include <string_view>
#include <utility>

#include "events/screen_effects_families.h"
#include "events/script_text.h"
#include "frame/music.h"

namespace qrzt::fx {

namespace {

// The leading blanks place each text across the screen. Every text ends
// left of the view's right edge (x 280) in the field's font, shadow and
// drift included: at most 228 pixels from x 50.
constexpr std::string_view kTitleLine = "　     QRZT ~ はるかな星の約束 ~";
constexpr std::string_view kDirectorLine = "　       監督 .......... 制作班";
static_assert(CharCount(kTitleLine) == 23 && CharCount(kDirectorLine) == 25);

struct CreditPair {
  std::string_view first, second;
};
constexpr std::array<CreditPair, 13> kPairs{{
    {"  配布ページ", "   https://qrzt.example/"},
    {"  マップ作成ツール　地図工房", "  マップチップ　素材工房"},
    {"  戦闘エフェクト　効果工房", ""},
    {"  音楽再生ライブラリ", "   音響工房"},
    {"  ＭＩＤＩ編曲　編曲担当Ａ　Ｂ", "        編曲担当Ｃ　Ｄ"},
    {"  ＭＩＤＩ編曲　編曲担当Ｅ　Ｆ", "        編曲担当Ｇ　Ｈ"},
    {"  ＭＩＤＩ編曲　編曲担当Ｉ　Ｊ", "        編曲担当Ｋ　Ｌ"},
    {"  ＭＩＤＩ編曲　編曲担当Ｍ　Ｎ", "        編曲担当Ｏ　Ｐ"},
    {"  ＭＩＤＩ編曲　編曲担当Ｑ　Ｒ", ""},
    {"  文章協力　協力者Ａ　協力者Ｂ", "        協力者Ｃ"},
    {"    アイデア・音楽", "   数々の名作より"},
    {"    アイデア・音楽", "              ほか"},
    {"  スペシャルサンクス", "      遊んで試してくれた皆さん"},
}};

constexpr int32_t kTitleUntil = 1849;
constexpr int32_t kDirectorFrom = 151, kDirectorUntil = 249;
constexpr int32_t kPairsFrom = 260, kPairPeriod = 160, kPairShown = 150;
constexpr int32_t kRollEnd = 2820;
constexpr RgbColor kShadowGrey = Rgb(100, 100, 100);

int32_t& Drift(Game& g) { return g.battle.AnimWork[0]; }

}  // namespace

int32_t Credits(Game& g, int16_t, int32_t f) {
  const int16_t track = g.frame.MusicRequest;
  if (track < 0) return -1;  // no music: the slot turns idle
  const int32_t top = g.music.MusicTable.Get(track, MusicLoopTop);

  // Hold the timeline at e = -2 until the music reaches its loop top. A roll
  // (re)started with the track already past it starts from e = 1, whatever
  // an earlier roll or animation left in the drift.
  int32_t& drift = Drift(g);
  if (MusicPosition(g) < top) {
    drift = f == 1 ? -3 : drift - 1;
  } else if (f == 1) {
    drift = 0;
  }
  const int32_t e = f + drift;

  Paint(g, kBlack);
  Box(g, 0, 12, 320, 280);
  Paint(g, kWhite);

  // The figure: cell 0, 1, 2 for nine frames in sixty, cell 1 otherwise;
  // while the music has not reached its loop top it shows one frame in sixty.
  int n = (g.frame.FrameCycle / 3) % 20;
  if (n >= 3) n = 1;
  if (MusicPosition(g) >= top || g.frame.FrameCycle % 60 == 1) {
    Cell(g, 140, 100, 38, 51, g.display.SystemSheet, 38 * n, 342);
  }

  std::array<std::string_view, 11> rows{};
  if (e >= 1 && e <= kTitleUntil) rows[0] = kTitleLine;
  if (e >= kDirectorFrom && e <= kDirectorUntil) rows[5] = kDirectorLine;
  if (e >= kPairsFrom && (e - kPairsFrom) % kPairPeriod <= kPairShown) {
    const int32_t k = (e - kPairsFrom) / kPairPeriod;
    if (k < static_cast<int32_t>(kPairs.size())) {
      rows[5] = kPairs[static_cast<size_t>(k)].first;
      rows[6] = kPairs[static_cast<size_t>(k)].second;
    }
  }
  // Shadow and text drift a pixel apart during the figure's short phase.
  const int c = n - 1;
  Fore(g, kShadowGrey);
  for (int i = 0; i < 11; ++i) Text(g, 51 + c, 61 + 20 * i + c, rows[static_cast<size_t>(i)]);
  Fore(g, kWhite);
  for (int i = 0; i < 11; ++i) Text(g, 50 - c, 60 + 20 * i - c, rows[static_cast<size_t>(i)]);

  // The roll ends once the effective frame reaches the end, even when it
  // was already past it.
  if (e >= kRollEnd) return 0;
  return e - drift;
}

}  // namespace qrzt::fx
