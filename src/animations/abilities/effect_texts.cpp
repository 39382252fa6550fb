#include "animations/abilities/effect_texts.h"

#include <array>

namespace qrzt::abilities {

namespace {

struct TextRow {
  int16_t id, line;
  std::string_view text;
};

constexpr std::array kTexts = std::to_array<TextRow>({
    {263, 1, "レベルが半減した！"},
    {835, 1, "　リオ「わわっ！"},
    {835, 2, "　リオ「ちょっと、敵はあっちだってば！"},
    {1224, 1, "　死ぬまでレベル１のままでいるがいい！"},
});

}  // namespace

std::string_view EffectText(int32_t id, int32_t line) {
  for (const TextRow& r : kTexts)
    if (r.id == id && r.line == line) return r.text;
  return {};
}

}  // namespace qrzt::abilities
