// The fixed name and number tables filled at start-up.
#include "frame/fixed_tables.h"

#include <string>

#include "frame/database.h"
#include "frame/music_table.h"

namespace qrzt {

namespace {

// Full-width decimal digits of n >= 0.
std::string FullWidthNumber(int n) {
  // Each character of to_string is an ASCII digit, so c - '0' indexes its full-width form: 12
  // becomes "１２". A negative n would index with '-', which is why n must be >= 0.
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string ascii = std::to_string(n);
  std::string out;
  for (char c : ascii) out += kDigits[c - '0'];
  return out;
}

}  // namespace

void FillFixedTables(Database& db) {
  static const char* const kCategories[] = {
      "",           "しろまほう",   "くろまほう", "ときまほう", "せいまほう", "しょうかん",
      "まほうけん", "まほうゲート", "あおまほう", "うた",       "",           "じてん",
      "フィールド", "ハンティング", "ざいりょう", "レシピ",     "げんりょう", "",
      "おどる",     "フィールド",   "カード",     "けんぎ",     "げんじゅう",
  };
  // The table has 23 entries, 0 to 22. Slot 0 is never written here, and the empty strings at 10
  // and 17 are copied as empty names.
  for (int i = 1; i <= 22; ++i) db.CategoryNames[static_cast<size_t>(i)] = kCategories[i];

  // Battle themes: 0 none, 1..26 the works they come from (the first 26
  // music sources), 27 a random one.
  static const char* const kTracks[] = {"0",   "177", "45", "41",  "42",  "1",   "164", "197", "187", "55",
                                        "212", "213", "78", "139", "49",  "130", "10",  "165", "61",  "214",
                                        "173", "69",  "3",  "132", "221", "225", "228", "-1"};
  db.BattleMusicTitles[0] = "設定なし";
  // Title i comes from music source i - 1, so titles 1..26 follow the order of the first 26
  // sources.
  for (int i = 1; i <= 26; ++i)
    db.BattleMusicTitles[static_cast<size_t>(i)] = std::string(kMusicSources[static_cast<size_t>(i - 1)].title);
  db.BattleMusicTitles[27] = "ランダム";
  // kTracks has 28 entries, one for each choice 0..27, so each title pairs with the track string
  // at the same index.
  for (int i = 0; i <= 27; ++i) db.BattleMusicTracks[static_cast<size_t>(i)] = kTracks[i];
  // 27 is the highest choice index, not the entry count, which is 28.
  db.BattleMusicCount = 27;

  db.ComposerNames[0] = " ";
  // For example, i = 3 gives 作曲者３. Arrangers run to 19, so i = 12 gives 編曲者１２ with two full-width
  // digits.
  for (int i = 1; i <= 9; ++i) db.ComposerNames[static_cast<size_t>(i)] = "作曲者" + FullWidthNumber(i);
  db.ArrangerNames[0] = " ";
  for (int i = 1; i <= 19; ++i) db.ArrangerNames[static_cast<size_t>(i)] = "編曲者" + FullWidthNumber(i);

  static const char* const kRanks[] = {"ビギナーランク", "イージータイプ",     "ノーマルモード",
                                       "ハードモード",   "プロフェッショナル", "エキスパート",
                                       "マニアック",     "ヘレティック",       "アルティメット"};
  static const int32_t kFees[] = {500, 1000, 2000, 3000, 5000, 7000, 10000, 20000, 30000};
  // Names and fees are parallel arrays: index 4, for instance, has fee 5000.
  for (size_t i = 0; i <= 8; ++i) db.ColosseumRankNames[i] = kRanks[i];
  for (size_t i = 0; i <= 8; ++i) db.ColosseumRankFees[i] = kFees[i];

  static const char* const kFamilies[] = {"",       "ひこう",       "にんげん",       "アンデッド", "ドラゴン",
                                          "あくま", "けもの",       "むし",           "しょくぶつ", "とり",
                                          "おに",   "はちゅうるい", "まほうせいぶつ", "さかな",     "きかい"};
  // Index 0 of the 15-entry table is skipped, so that slot keeps whatever it held.
  for (size_t i = 1; i <= 14; ++i) db.MonsterFamilyNames[i] = kFamilies[i];

  // Slots 0 and 2 exchange codes, while slots 1 and 3 keep their own.
  db.MemberCharacterCodes[0] = 2;
  db.MemberCharacterCodes[1] = 1;
  db.MemberCharacterCodes[2] = 0;
  db.MemberCharacterCodes[3] = 3;

  // The three pages are filled in order: hiragana, katakana, then full-width letters, digits and
  // symbols.
  db.NameEntryPages[0] =
      "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよぃっらりるれろわをんー　"
      "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゃゅょ";
  db.NameEntryPages[1] =
      "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨィッラリルレロワヲンー　"
      "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポャュョ";
  db.NameEntryPages[2] =
      "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ＋－＊／１２３４５６７８９０"
      "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ▽▼△▲○◎□◆☆★×";
}

}  // namespace qrzt
