// The picture effects (bursts from a battle picture, the job sprites), the
// party record screens and the chapter end, on a bare game with a back
// buffer and hand-made pictures whose pixels tell which cell was drawn.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "events/screen_effects.h"
#include "events/screen_effects_families.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

constexpr uint16_t kSentinel = 1;

class PictureEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.display.BackBuffer = platform::MakeSurface(320, 240);
    // The field's view border leaves the fill style solid on every frame.
    g.display.BackBuffer->fill_style = platform::FillSolid;
    ClearSurface(g.display.BackBuffer, kSentinel);
  }
  int16_t Id(int slot) const { return g.events.ScreenEffectSlots.EffectSlotId(slot); }
  int16_t Frame(int slot) const { return g.events.ScreenEffectSlots.EffectSlotFrame(slot); }
  uint16_t Pixel(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Runs pass 1 until the slot is about to draw frame f, then draws it on a
  // cleared screen.
  void DrawFrame(int slot, int f) {
    while (Frame(slot) < f) RunScreenEffects(g, 1);
    ClearSurface(g.display.BackBuffer, kSentinel);
    RunScreenEffects(g, 1);
  }
  // An action picture whose 96 x 96 cell d is filled with the value 100 + d.
  static platform::SurfaceRef NumberedCells() {
    auto s = platform::MakeSurface(480, 960);
    for (int d = 0; d < 50; ++d) {
      platform::Fill(*s, {96 * (d % 5), 96 * (d / 5), 96 * (d % 5) + 96, 96 * (d / 5) + 96},
                     static_cast<uint16_t>(100 + d));
    }
    s->SetColorKey(0xFFFF);
    return s;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
};

TEST_F(PictureEffectsTest, ABurstAsksForItsPictureThenPlaysItsCells) {
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, 36));
  RunScreenEffects(g, 1);
  EXPECT_EQ(g.frame.EffectSheetRequest, 178);
  EXPECT_EQ(Pixel(160, 112), kSentinel);  // frame 1 draws nothing
  // The frame loop loads the picture at the end of the frame.
  g.display.EffectSheets[3] = NumberedCells();
  g.frame.EffectSheetRequest = 0;
  for (int f = 2; f <= 16; ++f) {
    DrawFrame(0, f);
    EXPECT_EQ(Pixel(112 + 48, 64 + 48), 100 + f - 2) << "frame " << f;
  }
  DrawFrame(0, 17);
  EXPECT_EQ(Pixel(112 + 48, 64 + 48), kSentinel);
  EXPECT_EQ(g.frame.EffectSheetRequest, 0);  // asked for once
}

TEST_F(PictureEffectsTest, TheFiveBurstsOfEffect39StartFourFramesApart) {
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, 39));
  RunScreenEffects(g, 1);
  EXPECT_EQ(g.frame.EffectSheetRequest, 185);
  g.display.EffectSheets[3] = NumberedCells();
  DrawFrame(0, 6);
  EXPECT_EQ(Pixel(62, 72), 104);         // the first burst's cell 4 at (60, 70)
  EXPECT_EQ(Pixel(175, 185), 100);       // the second's cell 0 at (85, 95)
  EXPECT_EQ(Pixel(37, 47), kSentinel);   // the third, at (35, 45), not yet
  EXPECT_EQ(Pixel(17, 180), kSentinel);  // nor the fourth at (15, 95)
  EXPECT_EQ(Pixel(199, 50), kSentinel);  // nor the fifth at (105, 45)
}

TEST_F(PictureEffectsTest, JobSpritesCountTheJobsAndFlashForEach) {
  // Jobs 1, 6, 7, 9, 10 and those above 40 are never counted; a job counts
  // once however many members have it.
  for (const int job : {0, 1, 2, 6, 7, 9, 10, 40, 41, 50}) g.party.JobLevels(1, job) = 3;
  g.party.JobLevels(3, 2) = 1;
  EXPECT_EQ(fx::CountedJobs(g), 3);

  ASSERT_TRUE(StartScreenEffect(g, 0, 1, FxJobSpritesRise));
  // Each sprite's flash covers the view for five frames, 15 frames apart.
  for (const auto& [f, flash] :
       {std::pair{1, true}, {5, true}, {6, false}, {16, true}, {30, false}, {31, true}, {35, true}, {36, false}}) {
    DrawFrame(0, f);
    EXPECT_EQ(Pixel(60, 30) == platform::RgbTo565(platform::Rgb(200, 200, 255)), flash) << "frame " << f;
  }
  while (Id(0) == FxJobSpritesRise) RunScreenEffects(g, 1);
  EXPECT_EQ(Frame(0), 1);
  // 15 x 3 + 50 frames: the slot parked on frame 95.
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, FxJobSpritesRise));
  for (int f = 1; f < 95; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(Id(0), FxJobSpritesRise);
  RunScreenEffects(g, 1);
  EXPECT_EQ(Id(0), FxNone);
}

TEST_F(PictureEffectsTest, ARecordShowsTheHighestSlotOfItsCharacter) {
  auto& character = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) character.Character(m) = std::array{2, 0, 2, 3}[m];
  EXPECT_EQ(fx::RecordMember(g, 48), 2);  // code 2 in slots 0 and 2
  EXPECT_EQ(fx::RecordMember(g, 49), 0);  // no slot holds code 1
  EXPECT_EQ(fx::RecordMember(g, 50), 1);
  EXPECT_EQ(fx::RecordMember(g, 51), 3);
}

TEST_F(PictureEffectsTest, ARecordEndsWhenItHasRolledOffAndReleasesTheWait) {
  struct Case {
    int abilities;  // learned, each with a name
    bool fast;      // Z held from the first frame
    int end;
  };
  // The last row is 15 + (n - 1) div 2; the roll ends once 3f passes
  // 18 x that + 570 (12 pixels a frame with a key held).
  constexpr Case kCases[] = {{0, false, 191}, {0, true, 48}, {2, false, 191}, {3, false, 197}, {5, false, 203}};
  // Effect 50 shows the member of character code 0, here slot 0.
  for (int m = 0; m < 4; ++m) g.party.PartyRecord.Character(m) = m;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.abilities << " abilities, fast " << c.fast);
    g.party.LearnedAbilities.Fill(0);
    for (int a = 0; a < c.abilities; ++a) {
      g.party.LearnedAbilities(0, 10 + 2 * a) = 1;
      g.db.AbilityTexts.Name(10 + 2 * a) = "アビリティ";
    }
    // Learned abilities without any name take no place in the list.
    g.party.LearnedAbilities(0, 11) = 1;
    g.host.keys.Reset();
    if (c.fast) g.host.keys.Press('Z');
    g.GameVars[FieldFlashColor] = 0;
    ASSERT_TRUE(StartScreenEffect(g, 9, 1, 50));
    int frames = 0;
    while (Id(9) != FxNone && frames < 1000) {
      RunScreenEffects(g, 1);
      ++frames;
      if (Id(9) != FxNone) {
        ASSERT_EQ(g.GameVars[FieldFlashColor], 0);
      }
    }
    EXPECT_EQ(frames, c.end);
    EXPECT_EQ(g.GameVars[FieldFlashColor], 1);
  }
}

TEST_F(PictureEffectsTest, TheChapterEndBlacksOutTheViewThenUncoversItsTexts) {
  ASSERT_TRUE(StartScreenEffect(g, 9, 1, FxToBeContinued));
  DrawFrame(9, 10);  // black down to y 12 + 20
  EXPECT_EQ(Pixel(100, 31), 0);
  EXPECT_EQ(Pixel(100, 32), kSentinel);
  EXPECT_EQ(Pixel(39, 20), kSentinel);
  DrawFrame(9, 150);  // the whole view, nothing else
  EXPECT_EQ(Pixel(40, 12), 0);
  EXPECT_EQ(Pixel(319, 239), 0);
  EXPECT_EQ(Pixel(39, 100), kSentinel);
  EXPECT_EQ(Pixel(100, 11), kSentinel);
  DrawFrame(9, 151);  // and a box from y 1 that covers the texts
  EXPECT_EQ(Pixel(12, 1), 0);
  EXPECT_EQ(Pixel(11, 100), kSentinel);
  EXPECT_EQ(Pixel(100, 0), kSentinel);
  DrawFrame(9, 500);
  EXPECT_EQ(Id(9), FxNone);
}

}  // namespace
}  // namespace qrzt
