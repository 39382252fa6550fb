/*
 * Draws an enemy slot's sprite, whole or a rectangle of it, from the sheet and corner that
 * EnemySpriteOf reports, and looks up the scenes' speech lines in a fixed table. BlitSprite is
 * BlitSpritePart with a zero offset and the fighter record's own width and height. SpeechLine's
 * result goes straight into the frame's message text, so a missing line shows as empty text.
 */
#include "animations/boss_scenes/scene_support.h"

#include <array>

#include "animations/enemy_cut.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::boss_scenes {

void BlitSpritePart(Game& g, int32_t s, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t x, int32_t y) {
  const EnemySpriteSource src = EnemySpriteOf(g, s);
  if (!src.sheet) return;
  // The offsets are added to the sprite's own corner on the sheet, so (0, 0, Width, Height), as
  // BlitSprite passes, copies the whole sprite.
  BltFastClipped(g.display.BackBuffer, x, y, w, h, *src.sheet, src.x + ox, src.y + oy, 1);
}

void BlitSprite(Game& g, int32_t s, int32_t x, int32_t y) {
  const auto& fr = g.battle.FighterRecord;
  BlitSpritePart(g, s, 0, 0, fr.Width(s), fr.Height(s), x, y);
}

namespace {

// One row per speech line, keyed by scene id, part and line number from 1.
struct SpeechRow {
  int16_t id, part, line;
  std::string_view text;
};

// The final boss's forms: parts 2 to 5 are the second to the fifth form.
constexpr std::array kSpeeches = std::to_array<SpeechRow>({
    {1862, 2, 1, "ヴァルゴス「まだだ……まだ終わらぬ"},
    {1862, 2, 2, "　この身が砕けようとも"},
    {1862, 2, 3, "　我が怨念は消えはせぬ"},
    {1862, 2, 4, "　見るがいい、真の姿を！"},
    {1862, 2, 5, "　さあ、ひれ伏せ！"},
    {1862, 3, 1, "「愚かな者どもよ"},
    {1862, 3, 2, "　天より降りし我が力"},
    {1862, 3, 3, "　その目に焼きつけよ"},
    {1862, 3, 4, "　光も闇も我がしもべ"},
    {1862, 3, 5, "　抗うことなど無意味だ"},
    {1862, 4, 1, "「なぜだ……なぜ倒れぬ"},
    {1862, 4, 2, "　いくど打ち倒そうとも"},
    {1862, 4, 3, "　おまえたちは立ち上がる"},
    {1862, 4, 4, "　その力はどこから来る"},
    {1862, 4, 5, "　仲間……だと？"},
    {1862, 4, 6, "　くだらぬ！"},
    {1862, 4, 7, "　そのようなものは"},
    {1862, 4, 8, "　我が手でひねり潰してくれる"},
    {1862, 4, 9, "　来い！"},
    {1862, 5, 1, "「ついにここまで来たか"},
    {1862, 5, 2, "　よかろう、見せてやる"},
    {1862, 5, 3, "　千年の時を経て"},
    {1862, 5, 4, "　積み重ねた憎しみを"},
    {1862, 5, 5, "　世界を呑みこむ闇を"},
    {1862, 5, 6, "　この姿こそが"},
    {1862, 5, 7, "　すべての終わりにして始まり"},
    {1862, 5, 8, "ヴァルゴス「我が名を刻め！"},
    {1862, 5, 9, "　そして消えよ"},
    {1862, 5, 10, "　永遠の闇の中へ！"},
    {1909, 0, 1, "ゼルガ「ばかな……このわたしが……"},
    {1909, 0, 2, "　人間ごときに敗れるとは……"},
    {1909, 0, 3, "　だが覚えておけ……"},
    {1909, 0, 4, "　わたしを倒したところで"},
    {1909, 0, 5, "　あのお方は止まらぬ……"},
    {1909, 0, 6, "　おまえたちの行く手には"},
    {1909, 0, 7, "　絶望しか待っておらぬわ……"},
    {1918, 0, 1, "魔力を吸うマナイーターが放たれた！"},
    {1922, 0, 1, "ゴルドランの腕が再生した！"},
});

}  // namespace

std::string_view SpeechLine(int32_t id, int32_t part, int32_t line) {
  for (const SpeechRow& r : kSpeeches)
    if (r.id == id && r.part == part && r.line == line) return r.text;
  return {};
}

}  // namespace qrzt::boss_scenes
