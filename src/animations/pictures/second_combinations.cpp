// Combination spells that caption themselves in the battle message before
// their effect, the plain actions that play a combination's effect without
// its first 30 frames, and an apparition rising behind the party.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"

namespace qrzt::pictures {

namespace {

constexpr int32_t kSkippedFrames = 30;

struct Caption {
  int16_t id;
  std::string_view spells, name;
};

constexpr std::array<Caption, 3> kCaptions = {{
    {1451, "　 光弾＋雷撃＋癒しの風", "　　　　　聖光の輪"},
    {1452, "　 闇霧＋重圧＋眠りの歌", "　　　　　悪夢の宴"},
    {1453, "　 火球＋爆炎＋熱風", "　　　　　  紅蓮の渦"},
}};

// The three spells joined on frames 11 to 30, the combination's name from
// frame 31; sound 282 on frame 1.
void CaptionAndSound(EffectContext& e) {
  const int32_t f = e.F();
  e.SoundAt(1, 282);
  if (f < 11) return;
  for (const Caption& c : kCaptions) {
    if (c.id == e.id) e.g.frame.MessageText = std::string(f <= 30 ? c.spells : c.name);
  }
}

}  // namespace

// A pulsing 50 x 50 sparkle over the target's upper part on frames 30 to 55
// of the combination; param 1 skips the caption and the first 30 frames.
void PulsingSparkle(EffectContext& e, int32_t skip) {
  if (skip) {
    e.Advance(kSkippedFrames);
  } else {
    CaptionAndSound(e);
  }
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 25, y0 = e.Y() + e.H() / 4 - 25;
  if (f >= 30 && f <= 55) {
    Blit(e, 50 * (f % 2), 50 * ((f / 2) % 2), 50, 50, x0, y0);
    if (f % 10 == 0) e.Sound(189);
  }
  e.EndFrom(60);
}

// The field fades almost to black, then four bursts flicker on the target's
// side one after another.
void DarknessAndBursts(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 4> kMemberX = {180, 160, 220, 180};
  static constexpr std::array<int32_t, 4> kEnemyX = {40, 120, 70, 80};
  static constexpr std::array<int32_t, 4> kY = {50, 90, 70, 110};
  CaptionAndSound(e);
  const int32_t f = e.F();
  if (f >= 31 && f <= 50) {
    const int32_t v = 10 * (50 - f);
    Tint(e, 1 + v, v, v);
  }
  const auto& xs = e.TargetIsMember() ? kMemberX : kEnemyX;
  for (size_t k = 0; k < 4; ++k) {
    const int32_t t = f - 60 - 10 * static_cast<int32_t>(k);
    int32_t c = 0;
    if (t >= 0 && t < 15) c = t % 2 + 1;
    if (t >= 15 && t < 30) c = t % 2 + 2;
    if (c > 0) Blit(e, 96 * (c - 1), 0, 96, 96, xs[k], kY[k]);
  }
  if (f % 10 == 0 && f >= 60 && f <= 110) e.Sound(252);
  EndAndClearFlash(e, 130);
}

// Six bursts stream across the field toward the target's side over a red
// field; param 1 is the plain action, which tints the field blue and skips
// the caption and the first 30 frames.
void BurstStream(EffectContext& e, int32_t skip) {
  static constexpr std::array<int32_t, 6> kY = {50, 90, 70, 100, 40, 80};
  if (skip) {
    const int32_t f = e.F();
    e.SoundAt(1, 282);
    if (f >= 1 && f <= 30) Tint(e, 0, 0, std::min(1 + 10 * f, 255));
    e.Advance(kSkippedFrames);
  } else {
    CaptionAndSound(e);
    const int32_t f = e.F();
    if (f >= 31 && f <= 50) Tint(e, 1 + 10 * (f - 30), 0, 0);
  }
  const int32_t f = e.F();
  for (size_t k = 0; k < kY.size(); ++k) {
    const int32_t t = f - 40 - 12 * static_cast<int32_t>(k);
    if (e.TargetIsMember()) {
      if (t > 0 && t < 25) Blit(e, 96 * (t % 3), 0, 96, 96, 4 * t + 140, kY[k]);
    } else if (t > 0 && t < 35) {
      Blit(e, 96 * (t % 3), 0, 96, 96, 160 - 4 * t, kY[k]);
    }
  }
  if (f == 40 || f == 70) e.Sound(173);
  EndAndClearFlash(e, 140);
}

// An apparition rises into view behind the party, hovers with a small
// figure from enemy sheet 2 above it, and rises away; the field flashes
// while it hovers.
void Apparition(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  g.battle.BattleVars.HidePartySprites() = 0;
  float y;
  if (f < 10) {
    y = static_cast<float>(200 - 10 * f);
  } else if (f < 50) {
    y = 100.0f + 5.0f * static_cast<float>(std::sin(15.0 * f + 0.785398));
  } else {
    y = static_cast<float>(200 - 10 * (f - 40));
  }
  const auto top = static_cast<int32_t>(std::floor(y));
  Blit(e, 96, 96 * (f % 3), 96, 96, 132, top);
  BlitCell(g, EnemySheet(g, 2), 120, 530, 60, 60, 150, top - 30);
  e.SoundAt(1, 184);
  e.SoundAt(50, 163);
  if (f >= 31 && f <= 48) {
    if (f % 2 == 1) {
      Tint(e, 255, 255, 255);
    } else if (f % 4 == 2) {
      Tint(e, 140, 140, 255);
    } else {
      g.battle.BattleFlashColor = 0;
    }
  } else {
    g.battle.BattleFlashColor = 0;
  }
  e.EndAt(60);
}

}  // namespace qrzt::pictures
