// Battles of the sample data played through the frame loop with a new
// game's party at the level the road brings it to each area: the party
// attacks with whoever's turn comes, the enemies strike back. Each area's
// battles must hurt (a starting cave whose every hit does 0 damage cannot
// be lost) and end, typically, within a minute of game time (1500 frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "scenarios/menu_scenario_support.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

constexpr int kMinuteOfFrames = 1500;  // 40 ms frames

struct Fought {
  int frames = 0;    // from the opening to the field or the title
  bool won = false;  // the victory screen was reached
  int hurt = 0;      // HP the members lost in the battle
  int party_hp = 0;  // the members' HP before the battle
};

Fought Fight(int formation, int level) {
  const std::unique_ptr<Game> game = testing_support::StartedGame(11);
  Game& g = *game;
  g.settings.NormalPlay = 1;
  StartNewGame(g);
  PartyRecordTable& p = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    p.Level(m) = static_cast<int16_t>(level);
    p.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    p.Mp(m) = GetMemberStat(g, m, StatMaxMp);
  }
  testing_support::PlaceInField(g, 1, 14, 5);
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(RunFrame(g));
  menu_scenario::ForceEncounter(g, formation);
  Fought out;
  bool battle = false;
  int32_t hp[4] = {0, 0, 0, 0};
  for (int f = 0; f < 3 * kMinuteOfFrames; ++f) {
    const int mode = g.frame.GameMode;
    if (mode == ModeBattleWon) out.won = true;
    if (battle && (mode == ModeField || mode == ModeTitle)) break;
    if (mode == ModeBattle) {
      const BattleState& b = g.battle;
      if (!battle) {
        battle = true;
        for (int m = 0; m < 4; ++m) {
          hp[m] = b.FighterRecord.Hp(m);
          out.party_hp += hp[m];
        }
      }
      for (int m = 0; m < 4; ++m) {
        const int32_t now = b.FighterRecord.Hp(m);
        if (now < hp[m]) out.hurt += hp[m] - now;
        hp[m] = now;
      }
    }
    if (battle) ++out.frames;
    if (mode != ModeField && f % 2 == 0) g.host.keys.Press('X');
    EXPECT_TRUE(RunFrame(g));
    g.host.keys.Release('X');
  }
  return out;
}

// The areas of the road with the formations they meet and the party's
// level there.
struct Area {
  const char* name;
  int first, last;  // formations
  int level;
};
constexpr Area kAreas[] = {
    {"starting cave", 1, 12, 1},  {"cellar", 26, 39, 3}, {"researcher's house", 43, 51, 3},
    {"forest temple", 50, 53, 4}, {"castle", 61, 63, 4}, {"ship graveyard", 66, 75, 4},
    {"coast", 83, 88, 5},         {"tower", 92, 103, 6},
};

// Three formations of each area (its first, middle and last): the road's
// party wins them, at most one may be lost to an unlucky enemy skill; every
// one of them costs the party HP (the enemies act before they fall), and
// one of them at least a seventh of it (a careless party can lose); the middle
// battle by length ends within a minute of game time, and none takes more
// than a minute and a half.
TEST(SampleBattles, EachAreaHurtsTheRoadsPartyAndEndsPromptly) {
  for (const Area& a : kAreas) {
    int fought = 0, won = 0, hurt = 0, threat = 0;
    std::vector<int> frames;
    std::string seen;
    for (const int f : {a.first, (a.first + a.last) / 2 + 1, a.last}) {
      const Fought r = Fight(f, a.level);
      ++fought;
      won += r.won ? 1 : 0;
      hurt += r.hurt > 0 ? 1 : 0;
      threat += 7 * r.hurt >= r.party_hp ? 1 : 0;
      frames.push_back(r.frames);
      seen += " " + std::to_string(f) + ": " + std::to_string(r.frames) + " frames, " + std::to_string(r.hurt) +
              " of " + std::to_string(r.party_hp) + " HP lost" + (r.won ? "" : ", lost") + ";";
    }
    std::sort(frames.begin(), frames.end());
    RecordProperty(a.name, seen);
    EXPECT_GE(won, fought - 1) << a.name << seen;
    EXPECT_EQ(hurt, fought) << a.name << seen;
    EXPECT_GE(threat, 1) << a.name << seen;
    EXPECT_LE(frames[frames.size() / 2], kMinuteOfFrames) << a.name << seen;
    EXPECT_LE(frames.back(), kMinuteOfFrames * 3 / 2) << a.name << seen;
  }
}

}  // namespace
}  // namespace qrzt
