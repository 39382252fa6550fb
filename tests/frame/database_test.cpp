// The game database file (scramble, block layout, reading back what the
// writer wrote, damaged files), the world-map file, the derived entries and
// the fixed tables; and the sample data set's database and world maps.
#include "frame/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/script_text.h"
#include "frame/fixed_tables.h"
#include "frame/game.h"
#include "frame/world_map.h"
#include "platform/files.h"
#include "sampledata.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

Bytes B(std::initializer_list<int> v) {
  Bytes out;
  for (int x : v) out.push_back(static_cast<uint8_t>(x));
  return out;
}

// Every block at its fewest bytes: the numeric blocks plus a 2-byte count
// for each of the 31,005 texts.
constexpr size_t kEmptyImageBytes = 1'404'664 + 2 * 31'005;

fs::path TestDir(const std::string& name) {
  const fs::path dir = testing_support::ScratchDir("database/" + name);
  fs::create_directories(dir / "mapdata");
  return dir;
}

std::unique_ptr<Game> GameOn(const fs::path& dir) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(dir);
  return g;
}

void WriteFile(const fs::path& file, const Bytes& bytes) { platform::WriteFileAtomic(file, bytes); }

// The message of the FileError that f throws ("" when it throws none).
template <typename F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const platform::FileError& e) {
    return e.what();
  }
  return "";
}

TEST(DatabaseScramble, ExchangesEveryThirdPairAfterAppendingAZero) {
  // A four-byte image: its last byte moves behind the appended zero, and
  // reading the stored file back gives the image and two zeros.
  EXPECT_EQ(DatabaseScramble(B({'a', 'b', 'c', 'd'})), B({'b', 'a', 'c', 0, 'd'}));
  EXPECT_EQ(DatabaseScramble(B({'b', 'a', 'c', 0, 'd'})), B({'a', 'b', 'c', 'd', 0, 0}));
  // A three-byte image: the extra exchange at the end only swaps zeros.
  EXPECT_EQ(DatabaseScramble(B({'a', 'b', 'c'})), B({'b', 'a', 'c', 0}));
  EXPECT_EQ(DatabaseScramble(B({'b', 'a', 'c', 0})), B({'a', 'b', 'c', 0, 0}));

  for (int n = 0; n <= 10; ++n) {
    Bytes plain;
    for (int i = 0; i < n; ++i) plain.push_back(static_cast<uint8_t>(0xA0 + i));
    const Bytes stored = DatabaseScramble(plain);
    ASSERT_EQ(stored.size(), plain.size() + 1) << n;
    Bytes back = DatabaseScramble(stored);
    ASSERT_EQ(back.size(), plain.size() + 2) << n;
    EXPECT_EQ(back[back.size() - 1], 0) << n;
    EXPECT_EQ(back[back.size() - 2], 0) << n;
    back.resize(plain.size());
    EXPECT_EQ(back, plain) << n;
  }
}

TEST(DatabaseImage, BlocksAreBareColumnMajorLittleEndian) {
  auto db = std::make_unique<Database>();
  Bytes image = DatabaseImage(*db);
  ASSERT_EQ(image.size(), kEmptyImageBytes);
  EXPECT_EQ(image[0], 0);  // an empty text is its count alone
  EXPECT_EQ(image[1], 0);

  // ActionTable follows the 12,000 texts of ActionTexts; element (5, 1) is
  // the (5 + 4000)-th.
  db->ActionTable.MpCost(5) = 0x1234;
  // The last block ends the image: PlaceTable (199, 9).
  db->PlaceTable(199, 9) = -2;
  image = DatabaseImage(*db);
  const size_t at = 2 * 12'000 + 2 * (5 + 4000 * 1);
  EXPECT_EQ(image[at], 0x34);
  EXPECT_EQ(image[at + 1], 0x12);
  EXPECT_EQ(image[image.size() - 2], 0xFE);
  EXPECT_EQ(image[image.size() - 1], 0xFF);

  // Texts are stored in Shift_JIS with their byte count.
  db->ActionTexts.Name(0) = "あA";
  image = DatabaseImage(*db);
  EXPECT_EQ(image.size(), kEmptyImageBytes + 3);
  EXPECT_EQ((Bytes(image.begin(), image.begin() + 5)), B({3, 0, 0x82, 0xA0, 'A'}));
}

// A database with values at the edges of every kind of block.
std::unique_ptr<Database> EdgeDatabase() {
  auto db = std::make_unique<Database>();
  db->ActionTexts.Name(0) = "こうげき";
  db->ActionTexts.Help(3999) = "さいごのせつめい。";
  db->ActionTable.Class(3999) = -32768;
  db->ActionTable.HitFlags(1) = 32767;
  db->AbilityTexts.DisplayName(1000) = "ＡＢＣ１２３";
  db->AbilityTable.Cost(1000) = 7;
  db->EnemyTexts.Name(1999) = "モンスター";
  db->EnemyTable.Gold(1999) = 2'147'483'647;
  db->EnemyTable.ActionId(7, 8) = -1;
  db->ItemTexts.MessageName(2999) = "plain ascii";
  db->ItemTable.SortKey(2999) = -2'000'000'000;
  db->WeaponGraphicTable.MotionStyle(300) = 3;
  db->FormationTable.Enemies(999, 7, 2) = 150;
  db->JobTexts.Help(50) = "ジョブ";
  db->JobTable.LevelGrowth(50, 5) = 40;
  db->JobEquipTable.Allowed(55, 50) = 1;
  db->ChipBattleBackground[479] = 9;
  db->ExpTable[255] = 99'999'999;
  db->LevelHpTable[0] = 1;
  db->LevelMpTable[255] = 77;
  db->StartValues = {11, 12, {13, 14}, 15, 16, 107};
  db->RecipeTexts.Name(99) = "りょうり";
  db->RecipeTable.MpRestore(99) = 5;
  db->KeyItemTexts.Help(99) = "かぎ";
  db->PlaceTexts.Name(199) = "まち";
  db->PlaceTable.HideFlag(199) = 2999;
  return db;
}

TEST(LoadDatabase, ReadsBackWhatTheWriterWrote) {
  const fs::path dir = TestDir("round_trip");
  const auto db = EdgeDatabase();
  const Bytes image = DatabaseImage(*db);
  WriteFile(dir / "QRZT.dat", DatabaseScramble(image));

  auto g = GameOn(dir);
  LoadDatabase(*g);
  EXPECT_EQ(DatabaseImage(g->db), image);  // every block, element by element
  EXPECT_EQ(g->db.ActionTexts.Name(0), "こうげき");
  EXPECT_EQ(g->db.ActionTexts.Help(3999), "さいごのせつめい。");
  EXPECT_EQ(g->db.AbilityTexts.DisplayName(1000), "ＡＢＣ１２３");
  EXPECT_EQ(g->db.ItemTexts.MessageName(2999), "plain ascii");
  EXPECT_EQ(g->db.ActionTable.Class(3999), -32768);
  EXPECT_EQ(g->db.EnemyTable.Gold(1999), 2'147'483'647);
  EXPECT_EQ(g->db.EnemyTable.ActionId(7, 8), -1);
  EXPECT_EQ(g->db.ItemTable.SortKey(2999), -2'000'000'000);
  EXPECT_EQ(g->db.FormationTable.Enemies(999, 7, 2), 150);
  EXPECT_EQ(g->db.PlaceTable.HideFlag(199), 2999);
  // The stored encounter and world-return values start the live ones.
  EXPECT_EQ(g->world.EncounterSteps, 11);
  EXPECT_EQ(g->world.EncounterThreshold, 12);
  EXPECT_EQ(g->world.EncounterRange, (std::array<int16_t, 2>{13, 14}));
  EXPECT_EQ(g->world.WorldReturnX, 15);
  EXPECT_EQ(g->world.WorldReturnY, 16);
  EXPECT_EQ(g->world.WorldReturnMap, 107);

  // Bytes after the last block are never read.
  Bytes longer = image;
  longer.insert(longer.end(), {1, 2, 3, 4, 5});
  WriteFile(dir / "QRZT.dat", DatabaseScramble(longer));
  auto g2 = GameOn(dir);
  LoadDatabase(*g2);
  EXPECT_EQ(DatabaseImage(g2->db), image);
}

TEST(LoadDatabase, MissingFileNamesIt) {
  const fs::path dir = TestDir("missing");
  auto g = GameOn(dir);
  const std::string message = ErrorOf([&] { LoadDatabase(*g); });
  EXPECT_NE(message.find((dir / "QRZT.dat").string()), std::string::npos) << message;
}

TEST(LoadDatabase, ShortFileNamesTheBlockAndTheSizes) {
  const fs::path dir = TestDir("short");
  auto db = std::make_unique<Database>();
  db->ActionTexts.Name(7) = "ながいなまえ";  // 12 bytes of Shift_JIS at text 7
  const Bytes image = DatabaseImage(*db);
  // The least a file can hold: every block at its fewest bytes, plus the
  // texts already read, plus the scramble's extra byte. Before text 7 is
  // reached its length is not known yet.
  const size_t full = image.size() + 1;
  const size_t before_text_7 = kEmptyImageBytes + 1;

  struct Case {
    size_t plain_bytes;  // how much of the image the file holds
    size_t at_least;
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {0, before_text_7, {"block 1 (ActionTexts), text 0 (row 0, column 0), at byte 0"}},
      {7 * 2 + 1, before_text_7, {"block 1 (ActionTexts), text 7 (row 7, column 0), at byte 14"}},
      {7 * 2 + 5, full, {"block 1 (ActionTexts), text 7 (row 7, column 0), at byte 14"}},
      {2 * 12'000 + 12 + 100, full, {"block 2 (ActionTable) needs 168000 bytes from byte 24012", "100 are left"}},
      {image.size() - 1, full, {"block 28 (PlaceTable) needs 4000 bytes", "3999 are left"}},
  };
  for (const Case& c : cases) {
    const Bytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(c.plain_bytes));
    WriteFile(dir / "QRZT.dat", DatabaseScramble(cut));
    auto g = GameOn(dir);
    const std::string message = ErrorOf([&] { LoadDatabase(*g); });
    EXPECT_NE(message.find((dir / "QRZT.dat").string()), std::string::npos) << message;
    const std::string sizes =
        "(" + std::to_string(c.plain_bytes + 1) + " bytes, at least " + std::to_string(c.at_least) + " expected)";
    EXPECT_NE(message.find(sizes), std::string::npos) << message;
    for (const std::string& s : c.says) EXPECT_NE(message.find(s), std::string::npos) << message;
  }

  // An empty file.
  WriteFile(dir / "QRZT.dat", {});
  auto g = GameOn(dir);
  const std::string message = ErrorOf([&] { LoadDatabase(*g); });
  EXPECT_NE(message.find("(0 bytes, at least " + std::to_string(before_text_7) + " expected)"), std::string::npos)
      << message;
}

TEST(DerivedDatabaseEntries, ItemActionsAndRecipeActions) {
  auto db = std::make_unique<Database>();
  for (int a : {999, 1000, 1099, 1100}) db->ActionTable.Class(a) = 1;
  db->RecipeTexts.Name(5) = "スープ";
  db->RecipeTable.HpRestore(5) = 50;
  db->RecipeTexts.Name(6) = "おちゃ";
  db->RecipeTable.MpRestore(6) = 10;
  db->ActionTable.Restorative(1607) = 1;  // recipe 7 restores nothing: kept
  db->ActionTexts.Name(1605) = "もとのなまえ";
  db->ActionTexts.Help(1605) = "もとのせつめい";

  ApplyDerivedDatabaseEntries(*db);
  const ActionData& t = db->ActionTable;
  EXPECT_EQ(t.Class(999), 1);
  EXPECT_EQ(t.Class(1000), 3);
  EXPECT_EQ(t.Class(1099), 3);
  EXPECT_EQ(t.Class(1100), 1);
  for (int a : {1600, 1605, 1699}) {
    EXPECT_EQ(t.Target(a), 7);
    EXPECT_EQ(t.BlockedByStatus40(a), 1);
    EXPECT_EQ(t.CastDelay(a), 10);
  }
  EXPECT_EQ(t.Restorative(1605), 1);
  EXPECT_EQ(t.Restorative(1606), 1);
  EXPECT_EQ(t.Restorative(1607), 1);
  EXPECT_EQ(t.Restorative(1608), 0);
  EXPECT_EQ(db->ActionTexts.Name(1605), "スープ");
  EXPECT_EQ(db->ActionTexts.DisplayName(1605), "スープ");
  EXPECT_EQ(db->ActionTexts.Help(1605), "もとのせつめい");
  EXPECT_EQ(db->ActionTexts.Name(1600), "");
}

TEST(LoadWorldMaps, TileMapThenZoneMapEachThreeWorlds) {
  const fs::path dir = TestDir("world");
  Bytes bytes(kWorldMapFileBytes + 10, 0);
  const auto put = [&](size_t element, int16_t v) {
    bytes[2 * element] = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF);
    bytes[2 * element + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
  };
  put(3 + 500 * 4 + 250'000, 0x1234);  // tile (3, 4) of world 1
  put(749'999, -5);                    // the last tile of world 2
  put(750'000 + 499 + 500 * 499, 21);  // zone (499, 499) of world 0
  WriteFile(dir / "mapdata" / "QRZTmap.dat", bytes);

  auto g = GameOn(dir);
  LoadWorldMaps(*g);
  EXPECT_EQ(g->world.WorldTileMap(3, 4, 1), 0x1234);
  EXPECT_EQ(g->world.WorldTileMap(499, 499, 2), -5);
  EXPECT_EQ(g->world.WorldZoneMap(499, 499, 0), 21);
  EXPECT_EQ(g->world.WorldTileMap.Get(500, 0, 0), 0);
  bytes.resize(kWorldMapFileBytes);
  EXPECT_EQ(WorldMapImage(g->world), bytes);

  // Short and missing files name the file and the sizes.
  WriteFile(dir / "mapdata" / "QRZTmap.dat", Bytes(kWorldMapFileBytes - 1, 0));
  std::string message = ErrorOf([&] { LoadWorldMaps(*g); });
  EXPECT_NE(message.find((dir / "mapdata" / "QRZTmap.dat").string()), std::string::npos) << message;
  EXPECT_NE(message.find("2999999 bytes, 3000000 expected"), std::string::npos) << message;
  fs::remove(dir / "mapdata" / "QRZTmap.dat");
  message = ErrorOf([&] { LoadWorldMaps(*g); });
  EXPECT_NE(message.find("QRZTmap.dat"), std::string::npos) << message;
}

TEST(FixedTables, ExactTexts) {
  auto db = std::make_unique<Database>();
  FillFixedTables(*db);
  EXPECT_EQ(CharCount(db->NameEntryPages[0]), 78u);
  EXPECT_EQ(CharCount(db->NameEntryPages[1]), 78u);
  EXPECT_EQ(CharCount(db->NameEntryPages[2]), 77u);
  EXPECT_EQ(db->CategoryNames[7], "まほうゲート");
  EXPECT_EQ(db->CategoryNames[10], "");
  EXPECT_EQ(db->CategoryNames[17], "");
  EXPECT_EQ(db->BattleMusicTracks[0], "0");
  EXPECT_EQ(db->BattleMusicTracks[27], "-1");
  EXPECT_EQ(db->BattleMusicTitles[27], "ランダム");
  EXPECT_EQ(db->BattleMusicCount, 27);
  EXPECT_EQ(db->ComposerNames[0], " ");
  EXPECT_EQ(db->ArrangerNames[20], "");
  EXPECT_EQ(db->ColosseumRankNames[4], "プロフェッショナル");
  EXPECT_EQ(db->ColosseumRankFees[8], 30000);
  EXPECT_EQ(db->ColosseumRankFees[9], 0);
  EXPECT_EQ(db->MonsterFamilyNames[14], "きかい");
  EXPECT_EQ(db->MemberCharacterCodes[0], 2);
  EXPECT_EQ(db->MemberCharacterCodes[3], 3);
}

// The sample data set's database and world maps, as the game loads them.
class SampleGameData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = GameOn(testing_support::SampleDataDir()).release();
    LoadGameData(*game_);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  static Game* game_;
};
Game* SampleGameData::game_ = nullptr;

TEST(SampleDatabase, GeneratorTablesReadBackWholeAndMatchTheSampleFile) {
  const fs::path dir = TestDir("sample");
  auto built = std::make_unique<Database>();
  sampledata::FillSampleDatabase(*built);
  const Bytes stored = DatabaseScramble(DatabaseImage(*built));
  WriteFile(dir / "QRZT.dat", stored);

  auto g = GameOn(dir);
  LoadDatabase(*g);
  const Database& db = g->db;
  EXPECT_EQ(DatabaseImage(db), DatabaseImage(*built));
  EXPECT_EQ(db.ItemTexts.Name(12), "どうぐ１２");
  EXPECT_EQ(db.ItemTexts.MessageName(161), "ぶき１６１");
  EXPECT_EQ(db.EnemyTexts.Name(1999), "まもの1999");
  EXPECT_EQ(db.AbilityTexts.DisplayName(999), "アビ999プラス");
  EXPECT_EQ(db.EnemyTable.MaxHp(1999), built->EnemyTable.MaxHp(1999));
  EXPECT_EQ(db.FormationTable.Enemies(50, 0, 0), built->FormationTable.Enemies(50, 0, 0));
  EXPECT_EQ(db.JobTable.LevelPoints(7, 7), built->JobTable.LevelPoints(7, 7));
  EXPECT_EQ(db.ExpTable, built->ExpTable);
  EXPECT_EQ(g->world.EncounterThreshold, built->StartValues.EncounterThreshold);

  // The generator is deterministic: the sample data set holds the same file.
  EXPECT_EQ(platform::ReadWholeFile(testing_support::SampleDataDir() / "QRZT.dat"), stored);
}

// Drawn width at 12 pixels: 6 for a byte below 0x80, 12 for any other
// character (the sample names use no half-width kana).
int NameWidth(const std::string& name) {
  int w = 0;
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += c < 0x80 ? 6 : 12;
    i += len;
  }
  return w;
}

// Sample names fit the columns that show them: the spell list's three
// columns (45 pixels beside the icon), the item list's two (78 after the
// leading space), the shop's member column (two characters of the job),
// the battle's command window (48 pixels from x 93 inside its frame at 88 to
// 144, the narrowest place a command is named; the job and status screens
// give it 72), and the ability screen's list and slots (84 pixels from x 168
// to the cost at 256, from x 54 to the cost ending at 150), which show an
// ability's display name where it has one.
TEST_F(SampleGameData, NamesFitTheirColumns) {
  const Database& db = game_->db;
  struct Range {
    const char* what;
    int first, last, width;
    std::string (*name)(const Database&, int);
  };
  const Range kRanges[] = {
      {"spell", 101, 298, 45, [](const Database& d, int a) { return d.ActionTexts.Name(a); }},
      {"item", 1, 2999, 78, [](const Database& d, int i) { return d.ItemTexts.Name(i); }},
      {"enemy", 1, 1999, 78, [](const Database& d, int e) { return d.EnemyTexts.Name(e); }},
      {"job", 1, 50, 24, [](const Database& d, int j) { return d.JobTexts.Name(j); }},
      {"command", 1, 119, 48, [](const Database& d, int a) { return d.AbilityTexts.Name(a); }},
      {"ability", 120, 1000, 84, [](const Database& d, int a) { return d.AbilityTexts.Name(a); }},
      {"display name", 1, 1000, 84, [](const Database& d, int a) { return d.AbilityTexts.DisplayName(a); }},
  };
  for (const Range& r : kRanges)
    for (int id = r.first; id <= r.last; ++id)
      EXPECT_LE(NameWidth(r.name(db, id)), r.width) << r.what << " " << id << " " << r.name(db, id);
}

TEST_F(SampleGameData, TablesAreFilledForEveryIdRange) {
  const Database& db = game_->db;
  // Derived and fixed entries are in place after the load.
  EXPECT_EQ(db.ActionTable.Class(1050), 3);
  EXPECT_EQ(db.ActionTexts.Name(1612), db.RecipeTexts.Name(12));
  EXPECT_EQ(db.NameEntryPages[0].substr(0, 3), "あ");

  for (int f = 1; f < 1000; ++f) {
    ASSERT_NE(db.FormationTable.Music(f), 0) << f;
    const int e = db.FormationTable.Enemies(f, 0, 0);
    ASSERT_GT(e, 0) << f;
    ASSERT_FALSE(db.EnemyTexts.Name(e).empty()) << f;
    ASSERT_GT(db.EnemyTable.MaxHp(e), 0) << f;
  }
  for (int level = 2; level <= 98; ++level) ASSERT_GT(db.ExpTable[level], db.ExpTable[level - 1]) << level;
  EXPECT_EQ(db.ExpTable[99], 0);
  EXPECT_GT(db.LevelHpTable[1], 0);
  EXPECT_GT(db.LevelMpTable[1], 0);
  for (int i = 1; i < 3000; ++i) ASSERT_FALSE(db.ItemTexts.Name(i).empty()) << i;
  for (int j = 1; j <= 50; ++j) {
    ASSERT_FALSE(db.JobTexts.Name(j).empty()) << j;
    ASSERT_EQ(db.JobEquipTable.Allowed(30, j), 1) << j;
  }
  // What a new game wears: a weapon, head gear, body armour.
  EXPECT_EQ(db.ItemTable.Kind(101), 2);
  EXPECT_EQ(db.ItemTable.Kind(551), 4);
  EXPECT_EQ(db.ItemTable.Kind(401), 5);
  // Spell items teach the spell of their id.
  EXPECT_EQ(db.ItemTable.Kind(901), 7);
  EXPECT_EQ(db.ItemTable.Action(901), 101);
}

TEST_F(SampleGameData, WorldMapsHaveLandSeaAndKnownZones) {
  const WorldState& w = game_->world;
  const std::set<int> zones_with_formations = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  for (int world = 0; world < 3; ++world) {
    size_t sea = 0;
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 500; ++x) {
        sea += w.WorldTileMap(x, y, world) == 0;
        ASSERT_EQ(zones_with_formations.count(w.WorldZoneMap(x, y, world)), 1u) << x << "," << y << "," << world;
      }
    }
    EXPECT_GT(sea, 250'000u / 5) << world;
    EXPECT_LT(sea, 250'000u * 4 / 5) << world;
  }
  // Neighbouring sectors overlap by 20 tiles: x 0..19 of a sector are x
  // 80..99 of the one on its left (the sector wrap enters at 10 and 89).
  for (int y = 0; y < 500; y += 7) {
    for (int x = 100; x < 500; x += 100) {
      for (int k = 0; k < 20; ++k) ASSERT_EQ(w.WorldTileMap(x + k, y, 0), w.WorldTileMap(x - 20 + k, y, 0));
    }
  }
  EXPECT_EQ(w.EncounterRange, (std::array<int16_t, 2>{15, 40}));
}

}  // namespace
}  // namespace qrzt
