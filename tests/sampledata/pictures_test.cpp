/*
 * Checks the generated sample pictures. PicturesTest writes the whole picture set once per suite
 * into a scratch folder for each process. It then loads the pictures by the game's backslash paths
 * through DataFolder, checking each picture's size, the key colour at its corner, and that every
 * cell the game cuts holds some art. Other tests compare the sample database's enemy and weapon
 * positions with the sheet geometry, and compare the written bytes with the build's sample data.
 * GifWriterTest round-trips SaveGif output through the platform loader pixel for pixel.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/database.h"
#include "gif_writer.h"
#include "pictures_geometry.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "sampledata.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace sampledata {
namespace {

namespace fs = std::filesystem;

// The pictures written once for the whole suite, read back by the paths the
// game uses.
class PicturesTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture, so every PicturesTest test reads the same
  // dir_.
  static void SetUpTestSuite() {
    // Shards of the suite run at the same time: a folder for each process.
    dir_ = qrzt::testing_support::ScratchDir("pictures-" + std::to_string(::getpid()));
    WritePictures(dir_);
  }
  // Deletes the scratch folder after the last test of the suite.
  static void TearDownTestSuite() { qrzt::testing_support::RemoveScratchDir(dir_); }
  // Resolves a game path such as "\\field1.bmp" against the scratch folder, as the game resolves
  // it against its data folder.
  static platform::SurfaceRef Load(const std::string& game_path) {
    return platform::LoadPicture(platform::DataFolder(dir_).Resolve(game_path));
  }
  static fs::path dir_;
};
fs::path PicturesTest::dir_;

// Pads a number with zeros to three digits: 7 gives "007" and 11 gives "011". Numbers with three
// or more digits come back unchanged, because the padding count is clamped to 0.
std::string Three(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
}

// Every picture the game loads, by the path the game uses: its size and its
// key, then the cells the game cuts from it, which must lie on the picture
// and hold art. (One test, so the set is written once per run.)
TEST_F(PicturesTest, PicturesHaveTheirSizeTheirKeyAndArtWhereTheGameCuts) {
  struct Case {
    std::string path;
    PictureSize size;
    platform::RgbColor key;
  };
  // Each case gives a picture's path, its expected size and the colour expected at its (0, 0)
  // corner.
  std::vector<Case> cases = {
      {"\\battle001.bmp", kFaceSheetSize, kSheetKey},
      {"\\battle101.bmp", kHitSheetSize, kSheetKey},
      {"\\battle201.bmp", kWeaponSheetSize, kSheetKey},
      {"\\battle301.bmp", kEffectSheetSizes[0], kSheetKey},
      {"\\battle302.bmp", kEffectSheetSizes[1], kSheetKey},
      {"\\battle303.bmp", kEffectSheetSizes[2], kSheetKey},
      {"\\battlefield\\101.gif", kBattlefieldSize, kOpaqueKey},
      {"\\field1.bmp", kSystemSheetSize, kSheetKey},
      {"\\field2.bmp", kBackdropSize, kOpaqueKey},
      {"\\field3.bmp", kNameEntrySheetSize, kSheetKey},
      {"\\field4.bmp", kBackdropSize, kOpaqueKey},
      {"\\field001.bmp", kCharacterSheetSize, kSheetKey},
      {"\\field101.bmp", kObjectSheetSize, kSheetKey},
      {"\\field\\field550.bmp", kBattleScrollSheetSize, kSheetKey},
      {"\\field\\field505.bmp", kSixCellBackdropSize, kOpaqueKey},
      {"\\battlefield\\131.gif", kScrollingBattlefieldSize, kOpaqueKey},
      {"\\battlefield\\147.gif", kBattlefieldSize, kOpaqueKey},
      {"\\battle\\224.gif", {192, 78}, kGifKey},
      {"\\battle\\225.gif", {208, 16}, kGifKey},
      {"\\battle\\211.gif", {32, 32}, kGifKey},
      // Party battle sheets: changed forms, the fixed sheets of codes 4..7,
      // the first and last job of a code.
      {"\\battlechara\\148.gif", kBattleCharaSize, kGifKey},
      {"\\battlechara\\248.gif", kBattleCharaSize, kGifKey},
      {"\\battlechara\\348.gif", kBattleCharaSize, kGifKey},
      {"\\battlechara\\448.gif", kBattleCharaSize, kGifKey},
      {"\\battlechara\\101.gif", kBattleCharaSize, kGifKey},
      {"\\battlechara\\440.gif", kBattleCharaSize, kGifKey},
  };
  for (int sheet = 1; sheet <= kEnemySheetCount; ++sheet) {
    cases.push_back({"\\enemy" + Three(sheet) + ".bmp", kEnemySheetSize, kSheetKey});
  }
  // The codes 0..3 give the sheets 150, 250, 350 and 450.
  for (int code = 0; code < 4; ++code) {
    cases.push_back({"\\battlechara\\" + std::to_string(code * 100 + 150) + ".gif", kBattleCharaSize, kGifKey});
  }
  for (const int n : kBackdropPictures) {
    // The six-cell backdrop has its own size, which is listed above, so it is left out of the
    // standard backdrop list.
    if (n != kSixCellBackdrop)
      cases.push_back({"\\field\\field" + std::to_string(n) + ".bmp", kBackdropSize, kOpaqueKey});
  }
  for (const int n :
       {kFirstActionPicture, kLastActionPicture, 150, 165, 175, 176, 178, 182, 185, 212, 248, 250, 264}) {
    cases.push_back({"\\battle\\" + std::to_string(n) + ".gif", kActionPictureSize, kGifKey});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const platform::SurfaceRef s = Load(c.path);
    EXPECT_EQ(s->Width(), c.size.width);
    EXPECT_EQ(s->Height(), c.size.height);
    // The pixel is compared after the key is converted to 565, because surfaces hold 565 pixels.
    EXPECT_EQ(s->Pixel(0, 0), platform::RgbTo565(c.key));
  }

  namespace sys = system_sheet;
  struct Cut {
    std::string path;
    CellRect cell;
  };
  std::vector<Cut> cuts = {
      {"\\field1.bmp", sys::kLogo},
      {"\\field1.bmp", sys::kMarkedPicture},
      {"\\field1.bmp", sys::kGaugeFrame},
      {"\\field1.bmp", sys::kHand},
      {"\\field1.bmp", sys::kTurnMarker},
      {"\\field1.bmp", sys::kMissMark},
      {"\\field1.bmp", sys::kShadow},
      {"\\field1.bmp", sys::kBlindMark},
      {"\\field1.bmp", sys::kFloorMark},
      {"\\field1.bmp", sys::kMoneyMark},
      {"\\field1.bmp", sys::Digit(0, 0)},
      {"\\field1.bmp", sys::Digit(3, 9)},
      {"\\field1.bmp", sys::IconCell(1)},
      {"\\field1.bmp", sys::IconCell(26)},
      {"\\field1.bmp", sys::IconCell(31)},
      {"\\field1.bmp", sys::IconCell(45)},
      {"\\field1.bmp", sys::LeftStatusIcon(0)},
      {"\\field1.bmp", sys::LeftStatusIcon(9)},
      {"\\field1.bmp", sys::kRightStatusIcons[4]},
      {"\\field1.bmp", sys::kStatus6Marks[1]},
      {"\\field1.bmp", sys::kSideStrips[1]},
      {"\\field1.bmp", sys::Figure(2)},
      {"\\battle001.bmp", Face(0)},
      {"\\battle001.bmp", Face(8)},
      {"\\battle301.bmp", {440, 250, 60, 63}},
      {"\\battle301.bmp", {467, 490, 32, 5}},
      {"\\battle301.bmp", {70, 480, 30, 20}},
      {"\\battle302.bmp", {444, 318, 30, 30}},
      {"\\battle302.bmp", {384, 96, 30, 30}},
      {"\\battle302.bmp", {384, 288, 96, 96}},
      {"\\battle302.bmp", {0, 192, 96, 96}},
      {"\\battle302.bmp", {218, 384, 66, 96}},
      {"\\battle303.bmp", {0, 49, 32, 49}},
      {"\\battle101.bmp", {330, 0, 30, 30}},
      {"\\battle101.bmp", {376, 48, 40, 58}},
      {"\\battle101.bmp", {45, 130, 15, 15}},
      {"\\battle\\175.gif", ActionCell(18)},
      {"\\battle\\100.gif", ActionCell(49)},
      {"\\battle\\224.gif", {176, 48, 16, 30}},
      {"\\battle\\225.gif", {192, 0, 16, 16}},
      {"\\battle\\211.gif", {16, 16, 16, 16}},
      {"\\battlefield\\101.gif", {0, 800, 240, 160}},
      {"\\battlefield\\131.gif", {0, 368, 240, 160}},
      {"\\field\\field550.bmp", {639, 479, 240, 160}},
      {"\\field\\field505.bmp", {0, 900, 240, 180}},
      {"\\field3.bmp", NameEntryCell(0, 0)},
      {"\\field3.bmp", NameEntryCell(2, 79)},
      {"\\field001.bmp", CharacterFrame(1, 1)},
      {"\\field001.bmp", CharacterFrame(kCharacterLooks, 8)},
      {"\\field101.bmp", ObjectCell(1)},
      {"\\field101.bmp", ObjectCell(427)},
      {"\\battlechara\\101.gif", BattleCharaPose(0)},
      {"\\battlechara\\450.gif", BattleCharaPose(14)},
      {"\\battlechara\\448.gif", BattleCharaPose(12)},
      {"\\battle201.bmp", WeaponGraphicRect(1, 0)},
      {"\\battle201.bmp", WeaponGraphicRect(kWeaponPictures, 1)},
      {"\\enemy011.bmp", {450, 450, 150, 150}},  // the last cell of a picture sequence
      {"\\enemy003.bmp", {120, 530, 60, 60}},
  };
  // The fixed cuts of the weapon and hit sheets are checked the same way as the listed cells.
  for (const CellRect& r : kWeaponFixedCuts) cuts.push_back({"\\battle201.bmp", r});
  for (const CellRect& r : kHitFixedCuts) cuts.push_back({"\\battle101.bmp", r});
  // Each enemy's sheet and rectangle come from EnemySpriteOf.
  for (const int enemy : {1, 9, 14, 15, 672, 735, kLastEnemy}) {
    const EnemySprite e = EnemySpriteOf(enemy);
    cuts.push_back({"\\enemy" + Three(e.sheet) + ".bmp", e.rect});
  }
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.path + " cell at " + std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
    const platform::SurfaceRef s = Load(c.path);
    // Contains takes left, top, right and bottom. The whole cell must lie on the picture before
    // any pixel is read, and the ASSERT stops the test otherwise.
    ASSERT_TRUE(s->Contains({c.cell.x, c.cell.y, c.cell.Right(), c.cell.Bottom()}));
    // The key is taken from the picture's own corner.
    const uint16_t key = s->Pixel(0, 0);
    bool art = false;
    // Both loops stop at the first pixel that is not the key colour.
    for (int y = c.cell.y; y < c.cell.Bottom() && !art; ++y) {
      for (int x = c.cell.x; x < c.cell.Right() && !art; ++x) art = s->Pixel(x, y) != key;
    }
    EXPECT_TRUE(art) << "the cell is all key colour";
  }
  // Pictures the game copies opaque show their key only in the corner.
  for (const std::string path :
       {"\\battlefield\\101.gif", "\\battlefield\\131.gif", "\\field2.bmp", "\\field\\field505.bmp"}) {
    SCOPED_TRACE(path);
    const platform::SurfaceRef s = Load(path);
    int keyed = 0;
    for (int y = 0; y < s->Height(); ++y) {
      for (int x = 0; x < s->Width(); ++x) keyed += s->Pixel(x, y) == s->Pixel(0, 0);
    }
    EXPECT_EQ(keyed, 1);
  }
}

// Every enemy of the sample database is drawn whole: its rectangle holds
// every pixel of art in its 64 x 64 cell, also where enemies e, e + 672 and
// e + 1344 share the cell drawn for e.
TEST_F(PicturesTest, EveryEnemysRectangleHoldsItsWholeDrawing) {
  auto db = std::make_unique<qrzt::Database>();
  FillSampleDatabase(*db);
  std::vector<platform::SurfaceRef> sheets;
  for (int sheet = 1; sheet <= kEnemySheetCount; ++sheet)
    sheets.push_back(Load("\\enemy" + Three(sheet) + ".bmp"));
  for (int e = 1; e <= kLastEnemy; ++e) {
    SCOPED_TRACE("enemy " + std::to_string(e));
    const qrzt::EnemyData& t = db->EnemyTable;
    ASSERT_GE(t.Sheet(e), 1);
    ASSERT_LE(t.Sheet(e), kEnemySheetCount);
    const platform::Surface& s = *sheets[static_cast<size_t>(t.Sheet(e) - 1)];
    // The four SpriteRect components are x, y, w and h.
    const CellRect r{t.SpriteRect(e, 0), t.SpriteRect(e, 1), t.SpriteRect(e, 2), t.SpriteRect(e, 3)};
    // Rounds down to the enemy's grid cell. With the 64-pixel cell, r.x = 130 gives cell_x = 128.
    const int cell_x = r.x - r.x % kEnemyCell, cell_y = r.y - r.y % kEnemyCell;
    const uint16_t key = s.Pixel(0, 0);
    int inside = 0, outside = 0;
    for (int y = cell_y; y < cell_y + kEnemyCell; ++y) {
      for (int x = cell_x; x < cell_x + kEnemyCell; ++x) {
        if (s.Pixel(x, y) == key) continue;
        const bool in = x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
        (in ? inside : outside) += 1;
      }
    }
    ASSERT_GT(inside, 0);
    // All art in the cell must fall inside the rectangle, and the rectangle must hold at least
    // some art.
    ASSERT_EQ(outside, 0) << "art outside the " << r.w << " x " << r.h << " rectangle";
  }
}

// The sample database names enemy sprites and weapon pictures by position;
// they must be the cells the sheets are drawn with.
TEST(SampleDatabasePicturesTest, EnemySpritesAndWeaponPicturesAreWhereTheSheetsDrawThem) {
  auto db = std::make_unique<qrzt::Database>();
  FillSampleDatabase(*db);
  for (int e = 1; e <= kLastEnemy; ++e) {
    SCOPED_TRACE("enemy " + std::to_string(e));
    const EnemySprite want = EnemySpriteOf(e);
    ASSERT_EQ(db->EnemyTable.Sheet(e), want.sheet);
    ASSERT_EQ(db->EnemyTable.SpriteRect(e, 0), want.rect.x);
    ASSERT_EQ(db->EnemyTable.SpriteRect(e, 1), want.rect.y);
    ASSERT_EQ(db->EnemyTable.SpriteRect(e, 2), want.rect.w);
    ASSERT_EQ(db->EnemyTable.SpriteRect(e, 3), want.rect.h);
    // The rectangle must end within its own cell. With a 64-pixel cell, x = 130 and w = 60 end at
    // 190, which is within 192.
    ASSERT_LE(want.rect.Right(), want.rect.x - want.rect.x % kEnemyCell + kEnemyCell);  // stays in its cell
    ASSERT_LE(want.rect.Bottom(), want.rect.y - want.rect.y % kEnemyCell + kEnemyCell);
  }
  for (int r = 1; r <= kLastWeaponGraphic; ++r) {
    SCOPED_TRACE("weapon picture " + std::to_string(r));
    for (int f = 0; f < 2; ++f) {
      const CellRect want = WeaponGraphicRect(r, f);
      // Frame(r, f, k) gives x, y, w and h for k = 0..3, for each of the two frames.
      ASSERT_EQ(db->WeaponGraphicTable.Frame(r, f, 0), want.x);
      ASSERT_EQ(db->WeaponGraphicTable.Frame(r, f, 1), want.y);
      ASSERT_EQ(db->WeaponGraphicTable.Frame(r, f, 2), want.w);
      ASSERT_EQ(db->WeaponGraphicTable.Frame(r, f, 3), want.h);
    }
  }
  // The fixed cuts of the weapon sheet keep clear of the weapon pictures.
  for (const CellRect& r : kWeaponFixedCuts) EXPECT_LE(r.Bottom(), kWeaponAreaTop);
  // Numbered pictures the database asks for are among those written.
  auto written = [](int n) {
    // The written action pictures are the numbered range plus the extras list.
    return (n >= kFirstActionPicture && n <= kLastActionPicture) ||
           std::find(kExtraActionPictures.begin(), kExtraActionPictures.end(), n) != kExtraActionPictures.end();
  };
  for (int a = 0; a < 4000; ++a) {
    const int n = db->ActionTable.Animation(a);
    // Only animation numbers of 100 or more are checked against the written set.
    if (n >= 100) {
      EXPECT_TRUE(written(n)) << "action " << a << " picture " << n;
    }
  }
  for (int e = 0; e <= kLastEnemy; ++e) {
    const int n = db->EnemyTable.BattlePicture(e);
    // Only positive battle picture numbers are checked.
    if (n > 0) {
      EXPECT_TRUE(written(n)) << "enemy " << e << " picture " << n;
    }
  }
  for (int chip = 0; chip < 480; ++chip) {
    // The stored background is shifted by one, and values above 90 fall back to 5. The battlefield
    // picture is b + 100: a stored 0 gives 101, and a stored 95 gives 96, then 5, then 105.
    int b = db->ChipBattleBackground[chip] + 1;
    if (b > 90) b = 5;
    EXPECT_TRUE(b + 100 >= kFirstBattlefield && b + 100 <= kLastBattlefield) << "chip " << chip;
  }
}

// Two runs write the same bytes: the pictures written here are those the
// sample data generator wrote for the build.
TEST_F(PicturesTest, TwoRunsWriteTheSameBytes) {
  const fs::path built = qrzt::testing_support::SampleDataDir();
  int pictures = 0;
  // Every file written here must exist in the build's sample data with identical bytes. Files that
  // exist only in the build are not checked.
  for (const auto& e : fs::recursive_directory_iterator(dir_)) {
    if (!e.is_regular_file()) continue;
    const fs::path p = fs::relative(e.path(), dir_);
    ASSERT_TRUE(fs::is_regular_file(built / p)) << p;
    ASSERT_EQ(platform::ReadWholeFile(e.path()), platform::ReadWholeFile(built / p)) << p;
    ++pictures;
  }
  // Guards against an empty scratch folder, which would otherwise pass without checking anything.
  EXPECT_GT(pictures, 0);
}

// ---- The GIF writer, checked against the platform's picture loader ----------

class GifWriterTest : public ::testing::Test {
 protected:
  // Gives each test a fresh scratch folder and removes it afterwards.
  void SetUp() override { dir_ = qrzt::testing_support::TestScratchDir("gif-writer"); }
  void TearDown() override { qrzt::testing_support::RemoveScratchDir(dir_); }
  fs::path dir_;
};

TEST_F(GifWriterTest, PicturesComeBackPixelForPixel) {
  // Pixel value of (x, y) for each case, drawn from `colours` colours.
  struct Case {
    const char* name;
    int w, h;
    int colours;
    bool noise;  // scattered colours: the code table fills and starts again
  };
  const Case cases[] = {
      {"one pixel", 1, 1, 1, false},          {"two colours", 3, 2, 2, false},
      {"three colours", 5, 7, 3, true},       {"long runs", 1000, 3, 5, false},
      {"full table", 97, 61, 256, true},      {"many resets", 320, 240, 200, true},
      {"exactly 4 colours", 64, 64, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Surface s(c.w, c.h);
    // A fixed seed makes the noise pictures the same on every run.
    uint32_t seed = 12345;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        seed = seed * 1103515245u + 12345u;
        // Noise cases pick a colour from the high bits of the generator. The others draw runs of 7
        // pixels that shift by one colour on each row: at y = 0, x = 0..6 get colour 0 and x = 7
        // gets colour 1.
        const int k = c.noise ? static_cast<int>((seed >> 16) % c.colours) : (x / 7 + y) % c.colours;
        // Colour k maps to k * 251 + 7. The largest, 255 * 251 + 7 = 64012, still fits in 16 bits,
        // so all 256 colours stay distinct.
        s.SetPixel(x, y, static_cast<uint16_t>(k * 251 + 7));  // distinct 565 values
      }
    }
    const fs::path file = dir_ / "picture.gif";
    SaveGif(s, file);
    const platform::SurfaceRef back = platform::LoadPicture(file);
    ASSERT_EQ(back->Width(), c.w);
    ASSERT_EQ(back->Height(), c.h);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) ASSERT_EQ(back->Pixel(x, y), s.Pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(GifWriterTest, MoreThan256ColoursAreRefused) {
  platform::Surface s(257, 1);
  for (int x = 0; x < 257; ++x) s.SetPixel(x, 0, static_cast<uint16_t>(x));
  // The 257 distinct pixel values are more than one 256-entry palette can hold, so EncodeGif must
  // throw.
  EXPECT_THROW(EncodeGif(s), std::runtime_error);
}

}  // namespace
}  // namespace sampledata
