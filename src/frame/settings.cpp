/*
 * Resets the configuration values to fixed defaults, with two of them taken from the start-up
 * configuration, and passes the learned-spell table to ApplySpellLinks. It also draws a default
 * name from one of four fixed lists, chosen by character code.
 */
#include "frame/settings.h"

#include <array>
#include <span>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"

namespace qrzt {

namespace {

// The default names of the four story characters, by character code.
constexpr std::string_view kNames0[] = {
    "アキラ", "ユウト", "ハルキ", "ソウタ",   "レン",   "カイト", "タクミ", "リク",   "ショウ", "ダイキ",
    "ケンジ", "ヒロシ", "マサト", "ユウキ",   "コウタ", "シンジ", "タケル", "ナオキ", "リョウ", "ツバサ",
    "ハヤト", "イツキ", "ユウマ", "ケイスケ", "ジュン", "トオル", "ミノル", "サトシ", "カズマ", "ノボル",
};
constexpr std::string_view kNames1[] = {
    "ユキ",   "サクラ", "ハルカ", "アヤ",   "ミサキ", "ナナミ", "リナ",   "カオリ", "エミ",   "マイ",   "ユイ",
    "アオイ", "ヒナ",   "ミユ",   "チヒロ", "ナツミ", "ミズキ", "シオリ", "カナ",   "モモコ", "アカネ", "ツグミ",
};
constexpr std::string_view kNames2[] = {
    "ゲンタ", "ゴロウ", "テツヤ", "ガク",     "ジロウ", "ダイスケ", "ゴウ",   "リュウジ", "タイガ", "ケンタ",
    "ヨシオ", "テツオ", "イサム", "マモル",   "ツヨシ", "ゴンゾウ", "ヒデオ", "ブンタ",   "タツヤ", "コウジ",
    "シゲル", "ゲン",   "トシオ", "ヨウスケ", "ダン",   "ソウスケ", "キヨシ", "マサル",
};
constexpr std::string_view kNames3[] = {
    "ミオ",   "リン",   "スズ", "コハル", "ヒカリ", "ノゾミ", "アユミ", "ルミ",   "サヤカ", "マナ",
    "トモミ", "ユウナ", "ミク", "ヒトミ", "ナギサ", "チカ",   "レイ",   "アスカ", "カスミ", "ホノカ",
};
// A list edited to another length fails to build here, rather than silently changing how many
// names a draw picks among.
static_assert(std::size(kNames0) == 30 && std::size(kNames1) == 22 && std::size(kNames2) == 28 &&
              std::size(kNames3) == 20);

// Indexed by character code 0..3. Each span views its array in place.
constexpr std::array<std::span<const std::string_view>, 4> kDefaultNames = {kNames0, kNames1, kNames2, kNames3};

}  // namespace

void DefaultSettings(Game& g) {
  auto& cfg = g.settings.ConfigValues;
  const auto& startup = g.settings.StartupConfig;
  cfg[CfgBattleSpeed] = 4;
  cfg[CfgBattleWait] = 0;
  cfg[CfgAutoEquip] = 0;
  // Entries 1 and 2 of StartupConfig are the cursor wait and the key-wait multiplier; entry 0, the
  // display code, is no setting.
  cfg[CfgCursorWait] = startup[1];
  cfg[CfgKeyWait] = startup[2];
  cfg[CfgTextShadow] = 0;
  cfg[CfgTextRed] = 16;
  cfg[CfgTextGreen] = 16;
  cfg[CfgTextBlue] = 16;
  cfg[CfgWindowRed] = 0;
  cfg[CfgWindowGreen] = 0;
  cfg[CfgWindowBlue] = 8;
  // This must follow the cursor wait's assignment so that key locks repeat at the new default at
  // once.
  g.settings.KeyRepeatFrames = cfg[CfgCursorWait];
}

void LinkSpellFlags(Game& g) { ApplySpellLinks(g.party.LearnedSpells, 4); }

std::string_view RandomDefaultName(Game& g, int32_t character) {
  // The draw is taken for every code, so the random sequence does not depend on it.
  const bool known = character >= 0 && character < static_cast<int32_t>(kDefaultNames.size());
  const std::span<const std::string_view> names =
      known ? kDefaultNames[static_cast<size_t>(character)] : std::span<const std::string_view>{};
  // For code 2 the bound is 28, so i falls in 0..27. For an unknown code the bound is 0 and i is
  // never used.
  const int32_t i = RandomBelow(g.rnd, static_cast<int32_t>(names.size()));
  return names.empty() ? std::string_view{} : names[static_cast<size_t>(i)];
}

}  // namespace qrzt
