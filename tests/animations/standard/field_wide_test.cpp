// The field-wide effects and the bolt path they draw with: every id's end
// and sounds, the sweep's positions, cells and height, the bolt path's
// segments, and the random bolts' draws and side.
#include "animations/standard/field_wide.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/bolt_path.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::kSheetKey;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001, kB = 0x9002, kC = 0x9003;

class FieldWideTest : public testing_support::Type2SheetFrames {
 protected:
  // Effect sheet 1 blank, with the given cells painted.
  void BlankSheetOne() {
    auto sheet = platform::MakeSurface(640, 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) sheet->SetPixel(x, y, kSheetKey);
    sheet->SetColorKey(kSheetKey);
    g.display.EffectSheets[1] = sheet;
  }
  void PaintOne(int x0, int y0, int w, int h, uint16_t paint) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) g.display.EffectSheets[1]->SetPixel(x, y, paint);
  }
};

TEST_F(FieldWideTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> bolts;
  for (int f : {1, 8, 15, 22, 29, 36}) bolts.push_back({f, 164});
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {{{334, 726}, 78, {{1, 155}}}, {{336, 773, 885}, 40, bolts}};
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      const auto run = Play(kType2, id, kEnemy);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

// s = f, then 53 - f, then f - 53; the cell s \ 3 of a five-column grid
// from y 192; the picture 130 wide at (5 s + 30, 40), f + 50 tall.
TEST_F(FieldWideTest, ThePictureSweepsAndGrows) {
  BlankSheetOne();
  PaintOne(0, 192, 96, 96, kA);    // cell 0
  PaintOne(288, 288, 96, 96, kB);  // cell 8: column 3, row 1
  struct Case {
    int f, x;
    uint16_t paint;
  } cases[] = {{1, 35, kA}, {26, 160, kB}, {27, 160, kB}, {53, 30, kA}, {54, 35, kA}, {78, 155, kB}};
  for (const Case& c : cases) {
    Type2Frame(334, c.f, kEnemy);
    EXPECT_EQ(CountPaint(g, c.paint), 130 * (c.f + 50)) << c.f;
    EXPECT_EQ(At(c.x, 40), c.paint) << c.f;
    EXPECT_EQ(At(c.x - 1, 40), kField) << c.f;
  }
}

TEST_F(FieldWideTest, TheBoltPathChainsItsSegments) {
  BlankSheetOne();
  PaintOne(414, 126, 30, 30, kA);  // rising diagonal, first shade
  PaintOne(414, 96, 30, 30, kB);   // vertical, first shade
  PaintOne(384, 96, 30, 30, kC);   // horizontal, first shade
  const auto draw = [&](double x, double y, double shade, std::vector<int16_t> codes) {
    testing_support::ClearField(g);
    DrawBoltPath(g, x, y, shade, codes);
  };
  // From (215, 75): corners (185, 70), (155, 90), (140, 115).
  draw(215, 75, 0, {1, 1, 2, 0, 6});
  EXPECT_EQ(At(185, 70), kA);
  EXPECT_EQ(At(155, 90), kA);
  EXPECT_EQ(At(140, 115), kB);
  EXPECT_EQ(CountPaint(g, kA), 2 * 900 - 15 * 5) << "the upright covers a 15 x 5 corner of the second";
  EXPECT_EQ(CountPaint(g, kC), 0) << "the path stops at its first 0";
  draw(100.5, 100, 0, {5, 6, 0});  // 100.5 -> 100; the 5 is skipped in place
  EXPECT_EQ(At(100, 85), kC);
  EXPECT_EQ(At(99, 85), kField);
  draw(100, 100, 0.5, {6});
  EXPECT_EQ(CountPaint(g, kC), 0) << "any shade but 0 takes the second";
  std::vector<int16_t> skipped(10, 5);
  skipped.push_back(6);
  draw(100, 100, 0, skipped);
  EXPECT_EQ(CountPaint(g, kC), 900) << "the eleventh code is read";
  skipped.insert(skipped.begin(), 5);
  draw(100, 100, 0, skipped);
  EXPECT_EQ(CountPaint(g, kC), 0) << "the twelfth is not";
}

// Each bolt takes six draws for its codes and two for its start: 24 a
// frame. Against a member every bolt starts 100 further right, so with the
// same draws the picture moves 100 right (compared where no segment leaves
// the screen in either).
TEST_F(FieldWideTest, RandomBoltsTakeTheirDrawsAndStandOnTheTargetsSide) {
  g.rnd.Seed(4242);
  Random expected = g.rnd;
  for (int i = 0; i < 24; ++i) expected.Next();
  Type2Frame(336, 3, kEnemy);
  EXPECT_EQ(g.rnd.State(), expected.State());
  const platform::Surface enemy_side = *g.display.BackBuffer;
  g.rnd.Seed(4242);
  Type2Frame(336, 3, kMember);
  int drawn = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 30; x < 160; ++x) {
      EXPECT_EQ(At(x + 100, y), enemy_side.Pixel(x, y)) << x << "," << y;
      drawn += enemy_side.Pixel(x, y) != kField ? 1 : 0;
    }
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace qrzt
