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
    {393, 1, "あやつった！！"},
    {393, 2, "こいつは あやつれない！！"},
    {393, 3, "すでに あやつられている！！"},
    {393, 4, "あやつれなかった！！"},
    {394, 1, "もっと弱らせるんだ！！"},
    {394, 2, "こいつは 捕らえられない！！"},
    {394, 3, "霊魂を抜き出した！！"},
    {833, 1, "ロイ「もう……持ちこたえられない……！"},
    {833, 2, "　ここまでなのか……"},
    {833, 3, "？？？？「待ってろ、今行くぞ！"},
    {833, 4, "ライガ「待たせたな、ロイ！"},
    {833, 5, "ロイ「隊長！"},
    {833, 6, "ライガ「ほう、手ごわそうな連中だ"},
    {833, 7, "　敵は北の砦の守備隊長だ！"},
    {833, 8, "　ライガが助けに駆けつけた！"},
    {835, 1, "　リオ「わわっ！"},
    {835, 2, "　リオ「ちょっと、敵はあっちだってば！"},
    // {G}: the currency word; {N}: the amount, with a blank before it.
    {881, 1, "こいつは {G}に変化できない！！"},
    {881, 2, "{G}に変換できない！！"},
    {881, 3, "もっと弱らせるんだ！！"},
    {881, 4, "敵を{N}{G}に変化"},
    {1224, 1, "　死ぬまでレベル１のままでいるがいい！"},
});

}  // namespace

std::string_view EffectText(int32_t id, int32_t line) {
  for (const TextRow& r : kTexts)
    if (r.id == id && r.line == line) return r.text;
  return {};
}

}  // namespace qrzt::abilities
