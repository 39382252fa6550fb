// The projectiles: the flight time from the centres, the path with its
// bob, the impact frame and sound, the sparks' windows and the end.
#include "animations/standard/projectiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::CountPaint;
using testing_support::PlayedSound;

constexpr int kType0 = 0;
constexpr uint16_t kA = 0x9001, kB = 0x9002, kC = 0x9003;

class ProjectilesTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override { testing_support::BlankEffectSheet(g); }
  void Frame(int id, int f) { Type0Frame(id, f, kEnemy); }
  // The actor (member 0) and the target (the enemy) by their centres.
  void Centres(int ax, int ay, int tx, int ty) {
    Place(kMember, ax - 13, ay - 13, 27, 27);
    Place(kEnemy, tx - 24, ty - 24, 48, 48);
  }
};

TEST_F(ProjectilesTest, TheFlightTimeSetsTheImpactAndTheEnd) {
  struct Case {
    std::string name;
    int ax, tx;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      // v = Int(-150 / 3) = -50.
      {"150 to the left", 250, 100, 70, {{1, 188}, {50, 189}}},
      // v = Int(-2 / 3) = -1: nothing flies; the impact restarts the wave
      // channel the throw started on the same frame.
      {"2 to the left", 102, 100, 21, {{1, 189}}},
      {"straight on", 100, 100, 20, {{1, 188}}},
      {"5 to the right", 95, 100, 21, {{1, 189}}},
      // v = Int(-5 / 3) = -2: one frame of flight.
      {"5 to the left", 105, 100, 22, {{1, 188}, {2, 189}}},
  };
  for (int id : {143, 606, 1550, 149, 278, 1492, 1888, 1940}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(id) + ": " + c.name);
      Reset();
      Centres(c.ax, 100, c.tx, 80);
      const auto run = Play(kType0, id, kEnemy);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

// Actor (250, 100), target (100, 80): span -20 / 50 = -0.4; frame 10 at
// x 250 - 30 - 12 = 208, y 100 - 4 - 12 + 0 = 84; frame 5 bobs one lower:
// 100 - 2 - 12 + 1 = 87; frame 3: 100 - 1.2 - 12 = 86.8 -> 87.
TEST_F(ProjectilesTest, TheProjectileFliesStraightAndBobs) {
  testing_support::PaintCell(g, {175, 100, 25, 25}, kA);
  Centres(250, 100, 100, 80);
  struct Case {
    int frame, x, y;
  } cases[] = {{10, 208, 84}, {5, 223, 87}, {3, 229, 87}, {1, 235, 88}};
  for (const Case& c : cases) {
    Frame(143, c.frame);
    EXPECT_EQ(At(c.x, c.y), kA) << c.frame;
    EXPECT_EQ(At(c.x, c.y - 1), testing_support::kField) << c.frame;
    EXPECT_EQ(At(c.x - 1, c.y), testing_support::kField) << c.frame;
  }
  EXPECT_FLOAT_EQ(g.battle.AnimMotionSpan, -0.4f);
  EXPECT_NEAR(g.battle.AnimMotionRate, 87.6, 1e-5) << "the small form keeps the row of frame 1";
}

// n = 50: sparks A on 54..57, 61..64, 68; B 56..60, 65; C 58..61, 66..68;
// D 62..67. The large form's impact grows into the burst from frame 53.
TEST_F(ProjectilesTest, SparksShowInTheirWindows) {
  testing_support::PaintCell(g, {50, 100, 25, 25}, kA);  // large spark A
  testing_support::PaintCell(g, {75, 125, 25, 25}, kB);  // large spark D
  testing_support::PaintCell(g, {0, 125, 50, 25}, kC);   // the burst's lower half
  Centres(250, 100, 100, 80);
  for (int f = 50; f <= 70; ++f) {
    Frame(149, f);
    const bool a = (f >= 54 && f <= 57) || (f >= 61 && f <= 64) || f == 68;
    const bool d = f >= 62 && f <= 67;
    EXPECT_EQ(CountPaint(g, kA) > 0, a) << f;
    EXPECT_EQ(CountPaint(g, kB) > 0, d) << f;
    EXPECT_EQ(CountPaint(g, kC) > 0, f >= 53) << f;
  }
}

}  // namespace
}  // namespace qrzt
