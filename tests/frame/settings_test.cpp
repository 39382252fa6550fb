// Default settings, the duplicate listings of learned spells and the
// default names offered by the name entry.
#include "frame/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "frame/game.h"
#include "frame/random.h"
#include "platform/text.h"

namespace qrzt {
namespace {

TEST(DefaultSettings, KeepsCursorMemoryAndBattleThemeAndResetsTheKeyLock) {
  auto g = std::make_unique<Game>();
  auto& cfg = g->settings.ConfigValues;
  g->settings.StartupConfig = {1, 3, 2};
  cfg[CfgBattleMusic] = 7;
  cfg[CfgCursorMemory] = 1;
  cfg[CfgWindowBlue] = 2;
  cfg[CfgTextShadow] = 1;
  g->settings.KeyRepeatFrames = 9;
  DefaultSettings(*g);
  EXPECT_EQ(cfg[CfgBattleMusic], 7);
  EXPECT_EQ(cfg[CfgCursorMemory], 1);
  EXPECT_EQ(cfg[CfgWindowBlue], 8);
  EXPECT_EQ(cfg[CfgTextShadow], 0);
  EXPECT_EQ(cfg[CfgKeyWait], 2);
  EXPECT_EQ(g->settings.KeyRepeatFrames, 3);
}

// The rows of the link table: a source and its targets.
struct LinkRow {
  int source;
  std::set<int> targets;
};
const LinkRow kRows[] = {
    {18, {72, 99}},  {19, {73, 100}}, {20, {74, 101}}, {21, {75, 102}}, {4, {103}},      {22, {76, 104}},
    {3, {77}},       {24, {78, 105}}, {25, {79, 106}}, {26, {80, 107}}, {27, {81, 108}}, {29, {82}},
    {11, {83}},      {10, {109}},     {9, {110}},      {30, {84, 111}}, {31, {85, 112}}, {32, {86, 113}},
    {34, {87, 114}}, {16, {88, 115}}, {35, {89}},      {33, {116}},
};

std::set<int> Learned(const Game& g) {
  std::set<int> s;
  for (int i = 0; i < 118; ++i)
    if (g.party.LearnedSpells[static_cast<size_t>(i)] != 0) s.insert(i);
  return s;
}

TEST(LinkSpellFlags, EachSourceMarksExactlyItsTargets) {
  for (const LinkRow& row : kRows) {
    SCOPED_TRACE(row.source);
    auto g = std::make_unique<Game>();
    g->party.LearnedSpells[static_cast<size_t>(row.source)] = 1;
    LinkSpellFlags(*g);
    std::set<int> expect = row.targets;
    expect.insert(row.source);
    // Spell 22 marks 104, which is no source here: 103 stays unmarked.
    EXPECT_EQ(Learned(*g), expect);
  }
}

TEST(LinkSpellFlags, TargetsAreNoSourcesSoASecondRunChangesNothing) {
  auto g = std::make_unique<Game>();
  g->party.LearnedSpells[104] = 1;
  LinkSpellFlags(*g);
  EXPECT_EQ(Learned(*g), (std::set<int>{104}));

  for (const LinkRow& row : kRows) g->party.LearnedSpells[static_cast<size_t>(row.source)] = 1;
  g->party.LearnedSpells[50] = 1;
  LinkSpellFlags(*g);
  const auto once = g->party.LearnedSpells;
  LinkSpellFlags(*g);
  EXPECT_EQ(g->party.LearnedSpells, once);
  EXPECT_EQ(Learned(*g).size(), 22u + 36u + 1u);  // the sources, their targets and 50
}

// The names a character's list can give, drawn many times.
std::set<std::string> NamesOf(Game& g, int character) {
  std::set<std::string> names;
  for (int i = 0; i < 3000; ++i) names.insert(std::string(RandomDefaultName(g, character)));
  return names;
}

TEST(RandomDefaultName, EachCharacterHasItsListOfKatakanaNames) {
  auto g = std::make_unique<Game>();
  g->rnd.Seed(12345);
  const size_t lengths[] = {30, 22, 28, 20};
  std::set<std::string> all;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    const auto names = NamesOf(*g, c);
    EXPECT_EQ(names.size(), lengths[c]);
    for (const std::string& n : names) {
      size_t chars = 0;
      for (size_t pos = 0; pos < n.size(); ++chars) {
        const char32_t cp = platform::NextCodePoint(n, pos);
        EXPECT_TRUE(cp >= 0x30A1 && cp <= 0x30FC) << n;  // katakana and the long mark
      }
      EXPECT_GE(chars, 2u) << n;
      EXPECT_LE(chars, 6u) << n;
      all.insert(n);
    }
  }
  EXPECT_EQ(all.size(), 30u + 22u + 28u + 20u);  // no name shared between lists
}

TEST(RandomDefaultName, OtherCodesGiveAnEmptyNameAndStillTakeADraw) {
  auto g = std::make_unique<Game>();
  for (int c : {4, 7, -1}) {
    Random expected = g->rnd;
    expected.Next();
    EXPECT_EQ(RandomDefaultName(*g, c), "");
    EXPECT_EQ(g->rnd.State(), expected.State());
  }
}

TEST(RandomDefaultName, TheDrawPicksEntryIntOfRTimesTheLength) {
  // The draw r gives entry Int(r x N): draws in the same N-th of [0, 1) give
  // the same name, draws in different N-ths different names.
  auto g = std::make_unique<Game>();
  g->rnd.Seed(4242);
  constexpr size_t kLengths[] = {30, 22, 28, 20};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    const size_t n = kLengths[c];
    std::map<size_t, std::string> by_bucket;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
      Random peek = g->rnd;
      const size_t bucket = static_cast<size_t>(RandomBelow(peek, static_cast<int32_t>(n)));
      const std::string name(RandomDefaultName(*g, c));
      auto [it, fresh] = by_bucket.emplace(bucket, name);
      EXPECT_EQ(it->second, name);
      if (fresh) {
        EXPECT_TRUE(seen.insert(name).second) << name;
      }
    }
    EXPECT_EQ(by_bucket.size(), n);
  }
}

}  // namespace
}  // namespace qrzt
