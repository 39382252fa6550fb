// Song learning: the song counters, the thirteen circumstances in their
// order with learned songs passed over, and singers outside the party.
#include "battle/rules/growth/song_learning.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::PinDraws;
using testing_support::Roll;

// The singer sits in slot 1, so "the other three" in the cases are slots 0, 2 and 3.
constexpr int kSinger = 1;

// Four members on the field at level 10 with 100 HP of 100; the singer
// knows no song and no circumstance holds.
struct Fixture {
  // Each Fixture owns a fresh Game, so no case sees another case's songs, counters or random
  // state.
  std::unique_ptr<Game> g = std::make_unique<Game>();
  Fixture() {
    for (int m = 0; m < 4; ++m) {
      g->party.PartyRecord.Level(m) = 10;
      g->party.PartyRecord.HpBase(m) = 100;
      g->battle.FighterRecord.X(m) = 100;
      g->battle.FighterRecord.Hp(m) = 100;
    }
    g->db.LevelHpTable[10] = 10000;
  }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  // Marks each given song as learned by writing 1 at that song's own number in LearnedTechniques;
  // marking a song twice changes nothing.
  void Learned(std::initializer_list<int> songs) {
    for (int s : songs) g->party.LearnedTechniques[static_cast<size_t>(s)] = 1;
  }
};

// setup changes a fresh Fixture, draws are pinned before the check, and song is the expected
// result, with 0 meaning nothing learned.
struct Case {
  std::string name;
  std::function<void(Fixture&)> setup;
  std::vector<DrawRange> draws;
  int16_t song;
};

constexpr std::initializer_list<int> kFirstEight = {1, 2, 3, 4, 5, 6, 7, 8};

// Cases with no draws expect a song found before the one-in-sixteen roll; the two that pin Roll(0,
// 16) show the roll failing and 0 returned.
TEST(SongLearnCheck, CircumstancesInOrder) {
  const Case cases[] = {
      {"nothing holds", [](Fixture&) {}, {Roll(0, 16)}, 0},
      {"job 13 learns song 1 before anything else",
       [](Fixture& f) {
         f.pr().Job(kSinger) = 13;
         f.fr().Mp(kSinger) = 1;
       },
       {},
       1},
      {"job 13 with song 1 learned: the next that holds",
       [](Fixture& f) {
         f.pr().Job(kSinger) = 13;
         f.fr().Mp(kSinger) = 1;
         // With song 1 passed over, the check goes on down the order, and with this setup the
         // first circumstance to hold is song 6.
         f.Learned({1});
       },
       {},
       6},
      {"job 7: song 2", [](Fixture& f) { f.pr().Job(kSinger) = 7; }, {}, 2},
      {"job 9: song 3", [](Fixture& f) { f.pr().Job(kSinger) = 9; }, {}, 3},
      {"undead: song 4", [](Fixture& f) { f.g->statuses.FighterStatus(kSinger, StatusUndead) = 5; }, {}, 4},
      {"images: song 5", [](Fixture& f) { f.g->statuses.FighterStatus(kSinger, StatusImage) = 20000; }, {}, 5},
      {"the sixth song of the battle: song 7",
       [](Fixture& f) { f.g->battle.BattleVars.SongsThisBattle() = 5; },
       {},
       7},
      {"the fifth: not yet", [](Fixture& f) { f.g->battle.BattleVars.SongsThisBattle() = 4; }, {Roll(0, 16)}, 0},
      {"the 101st song of the game: song 8", [](Fixture& f) { f.g->GameVars[SongUseCount] = 100; }, {}, 8},
      {"one in sixteen: song 9", [](Fixture&) {}, {Roll(1, 16)}, 9},
      {"the other three fallen: song 10",
       [](Fixture& f) {
         // Learning songs 1 to 9 passes over every earlier circumstance and skips the roll, so no
         // draw needs pinning.
         f.Learned(kFirstEight);
         f.Learned({9});
         f.fr().Hp(0) = f.fr().Hp(2) = f.fr().Hp(3) = 0;
       },
       {},
       10},
      {"one of the three absent: not song 10",
       [](Fixture& f) {
         f.Learned(kFirstEight);
         f.Learned({9});
         f.fr().Hp(0) = f.fr().Hp(2) = f.fr().Hp(3) = 0;
         // Slot 3 has HP 0 but is marked absent, which keeps song 10 from holding; 11 to 13 do not
         // hold either, so 0 is expected.
         f.g->battle.FighterFlags.Absent(3) = 1;
       },
       {},
       0},
      {"the other three of higher level: song 11",
       [](Fixture& f) {
         // A learned song 9 means the roll is never drawn, so this case and the next three need no
         // pinned draws.
         f.Learned({9});
         f.pr().Level(kSinger) = 9;
       },
       {},
       11},
      // 100 \ 8 = 12.
      {"HP 11 of 100: song 12",
       [](Fixture& f) {
         f.Learned({9});
         // The bound is strict: 11 is under 12 and learns, while the next case's 12 learns
         // nothing.
         f.fr().Hp(kSinger) = 11;
       },
       {},
       12},
      {"HP 12 of 100: nothing",
       [](Fixture& f) {
         f.Learned({9});
         f.fr().Hp(kSinger) = 12;
       },
       {},
       0},
      {"an accessory of type 66: song 13",
       [](Fixture& f) {
         f.Learned({9});
         f.pr().Accessory(kSinger) = 700;
         f.g->db.ItemTable.Type(700) = 66;
       },
       {},
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    // An empty draw list leaves the source as the Fixture built it; a list that no seed can meet
    // stops the case here instead of giving a false result.
    ASSERT_TRUE(PinDraws(f.g->rnd, c.draws));
    EXPECT_EQ(SongLearnCheck(*f.g, kSinger), c.song);
  }
}

// A draw is taken only when the check reaches song 9's roll: an earlier song returns first, and a
// learned song 9 passes the roll over.
TEST(SongLearnCheck, TheRollIsDrawnOnlyWhenReached) {
  struct DrawCase {
    std::string name;
    std::function<void(Fixture&)> setup;
    int draws;
  };
  const DrawCase cases[] = {
      {"an earlier song is learned first", [](Fixture& f) { f.pr().Job(kSinger) = 6; }, 0},
      {"song 9 already learned", [](Fixture& f) { f.Learned({9}); }, 0},
      {"nothing earlier holds", [](Fixture&) {}, 1},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    const Random before = f.g->rnd;
    SongLearnCheck(*f.g, kSinger);
    EXPECT_EQ(DrawsBetween(before, f.g->rnd), c.draws);
  }
}

TEST(SongLearnCheck, Counters) {
  Fixture f;
  f.Learned({9});
  // Two calls from 24999 would reach 25001, but 25000 is expected, so the game count is held
  // there; the battle count goes from 0 to 2.
  f.g->GameVars[SongUseCount] = 24999;
  SongLearnCheck(*f.g, kSinger);
  SongLearnCheck(*f.g, kSinger);
  EXPECT_EQ(f.g->GameVars[SongUseCount], 25000);
  EXPECT_EQ(f.g->battle.BattleVars.SongsThisBattle(), 2);
}

// With all thirteen learned the check returns 0 yet still counts the song once for the battle and
// once for the game.
TEST(SongLearnCheck, EverySongLearnedStillCounts) {
  Fixture f;
  for (int s = 1; s <= 13; ++s) f.Learned({s});
  f.pr().Job(kSinger) = 13;
  EXPECT_EQ(SongLearnCheck(*f.g, kSinger), 0);
  EXPECT_EQ(f.g->battle.BattleVars.SongsThisBattle(), 1);
  EXPECT_EQ(f.g->GameVars[SongUseCount], 1);
}

// An enemy's song reads no party row, learns nothing and is not counted.
TEST(SongLearnCheck, EnemySinger) {
  Fixture f;
  EXPECT_EQ(SongLearnCheck(*f.g, 6), 0);
  EXPECT_EQ(f.g->battle.BattleVars.SongsThisBattle(), 0);
  EXPECT_EQ(f.g->GameVars[SongUseCount], 0);
}

}  // namespace
}  // namespace qrzt
