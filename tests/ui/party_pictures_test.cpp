// Party battle pictures: a member's sheet by character and job with the
// job-1 fallback, and a missing sheet that leaves a blank one of the right
// size with one warning instead of stopping the game.
#include "ui/party_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/game.h"
#include "support/paths.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

// Sample data whose battlechara folder lacks the sheet of character 0 in
// job 1 (the job-1 sheet every job of that character falls back to).
fs::path DataWithoutSheet101() {
  const fs::path dir = testing_support::LinkedSampleData("party-pictures", "battlechara");
  fs::create_directory(dir / "battlechara");
  for (const auto& e : fs::directory_iterator(testing_support::SampleDataDir() / "battlechara"))
    if (e.path().filename() != "101.gif") fs::create_symlink(e.path(), dir / "battlechara" / e.path().filename());
  return dir;
}

TEST(PartyPictures, AMissingSheetIsBlankOfTheRightSizeAndWarnsOnce) {
  const fs::path data = DataWithoutSheet101();
  ::testing::internal::CaptureStderr();
  auto started = testing_support::StartedGame(5, data);
  Game& g = *started;
  PartyRecordTable& p = g.party.PartyRecord;
  p.Character(0) = 0;
  p.Job(0) = 99;  // no such job: file 101, which is missing
  p.Character(1) = 1;
  p.Job(1) = 12;  // file 212
  p.Character(2) = 6;
  p.Job(2) = 3;  // always 448
  p.Character(3) = 2;
  p.Job(3) = 99;  // no such job: file 301
  LoadPartyBattlePictures(g);
  for (int c : {0, 1, 6, 2}) {
    ASSERT_NE(g.display.BattleCharaSheets[static_cast<size_t>(c)], nullptr) << c;
    EXPECT_EQ(g.display.BattleCharaSheets[static_cast<size_t>(c)]->Width(), 405) << c;
    EXPECT_EQ(g.display.BattleCharaSheets[static_cast<size_t>(c)]->Height(), 27) << c;
  }
  EXPECT_EQ(g.display.BattleCharaSheets[3], nullptr) << "a character not in the party has none";
  LoadPartyBattlePictures(g);
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  const size_t first = warnings.find("101.gif");
  ASSERT_NE(first, std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("101.gif", first + 1), std::string::npos) << "warned once: " << warnings;
  // The blank sheet draws nothing: its key is its own colour.
  const platform::Surface& blank = *g.display.BattleCharaSheets[0];
  ASSERT_TRUE(blank.ColorKey().has_value());
  EXPECT_EQ(blank.Pixel(200, 13), *blank.ColorKey());
}

}  // namespace
}  // namespace qrzt
