// The game database file: its scramble, its 28 blocks read into the tables
// and written back from them (one list of blocks for both directions, so the
// reader and the sample-data writer cannot drift apart), and the start-up
// data load.
#include "frame/database.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "frame/fixed_tables.h"
#include "frame/game.h"
#include "frame/music_table.h"
#include "frame/world_map.h"
#include "platform/files.h"
#include "platform/sjis.h"

namespace qrzt {

namespace {

// The blocks of the file in order: f(number, name, elements, rows), the
// elements as a span over the table (column-major, as the file holds them)
// and rows the first bound, for naming an element in a message.
template <typename Db, typename F>
void ForEachBlock(Db& db, F&& f) {
  auto one = [](auto& v) { return std::span(&v, 1); };
  f(1, "ActionTexts", std::span(db.ActionTexts.data), db.ActionTexts.Rows);
  f(2, "ActionTable", std::span(db.ActionTable.data), db.ActionTable.Rows);
  f(3, "AbilityTexts", std::span(db.AbilityTexts.data), db.AbilityTexts.Rows);
  f(4, "AbilityTable", std::span(db.AbilityTable.data), db.AbilityTable.Rows);
  f(5, "EnemyTexts", std::span(db.EnemyTexts.data), db.EnemyTexts.Rows);
  f(6, "EnemyTable", std::span(db.EnemyTable.data), db.EnemyTable.Rows);
  f(7, "ItemTexts", std::span(db.ItemTexts.data), db.ItemTexts.Rows);
  f(8, "ItemTable", std::span(db.ItemTable.data), db.ItemTable.Rows);
  f(9, "WeaponGraphicTable", std::span(db.WeaponGraphicTable.data), db.WeaponGraphicTable.Rows);
  f(10, "FormationTable", std::span(db.FormationTable.data), db.FormationTable.Rows);
  f(11, "JobTexts", std::span(db.JobTexts.data), db.JobTexts.Rows);
  f(12, "JobTable", std::span(db.JobTable.data), db.JobTable.Rows);
  f(13, "JobEquipTable", std::span(db.JobEquipTable.data), db.JobEquipTable.Rows);
  f(14, "ChipBattleBackground", std::span(db.ChipBattleBackground), 480);
  f(15, "ExpTable", std::span(db.ExpTable), 256);
  f(16, "LevelHpTable", std::span(db.LevelHpTable), 256);
  f(17, "LevelMpTable", std::span(db.LevelMpTable), 256);
  f(18, "EncounterSteps", one(db.StartValues.EncounterSteps), 1);
  f(19, "EncounterThreshold", one(db.StartValues.EncounterThreshold), 1);
  f(20, "EncounterRange", std::span(db.StartValues.EncounterRange), 2);
  f(21, "WorldReturnX", one(db.StartValues.WorldReturnX), 1);
  f(22, "WorldReturnY", one(db.StartValues.WorldReturnY), 1);
  f(23, "WorldReturnMap", one(db.StartValues.WorldReturnMap), 1);
  f(24, "RecipeTexts", std::span(db.RecipeTexts.data), db.RecipeTexts.Rows);
  f(25, "RecipeTable", std::span(db.RecipeTable.data), db.RecipeTable.Rows);
  f(26, "KeyItemTexts", std::span(db.KeyItemTexts.data), db.KeyItemTexts.Rows);
  f(27, "PlaceTexts", std::span(db.PlaceTexts.data), db.PlaceTexts.Rows);
  f(28, "PlaceTable", std::span(db.PlaceTable.data), db.PlaceTable.Rows);
}
constexpr int kBlocks = 28;

template <typename S>
using ElementOf = std::remove_cv_t<typename S::element_type>;

// Bytes of one element in the file; a text takes at least its 2-byte count.
template <typename T>
constexpr size_t MinElementBytes() {
  if constexpr (std::is_same_v<T, std::string>) {
    return 2;
  } else {
    return sizeof(T);
  }
}

// Shift_JIS text to UTF-8; plain ASCII (the same bytes in both) is copied.
std::string TextFromFile(std::span<const uint8_t> bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b < 0x80; });
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ascii ? std::string(raw) : platform::SjisToUtf8(raw);
}

void SwapPairs(std::vector<uint8_t>& b) {
  // b holds the input and the appended zero: exchange i and i + 1 for
  // i = 0, 3, 6, ... while i <= n - 1, n the input's length.
  const size_t n = b.size() - 1;
  for (size_t i = 0; i + 1 <= n; i += 3) std::swap(b[i], b[i + 1]);
}

class BlockReader {
 public:
  BlockReader(std::span<const uint8_t> plain, const std::string& file_name, size_t file_size,
              std::array<size_t, kBlocks + 1> min_from)
      : in_(plain, file_name), file_name_(file_name), file_size_(file_size), min_from_(min_from) {}

  template <typename S>
  void Block(int number, const char* name, S elements, int rows) {
    using E = ElementOf<S>;
    if constexpr (std::is_same_v<E, std::string>) {
      for (size_t i = 0; i < elements.size(); ++i) {
        const size_t at = in_.Offset();
        const size_t after = (elements.size() - i - 1) * 2 + min_from_[number];
        if (in_.Remaining() < 2) TextShort(number, name, i, rows, at, at + 2 + after);
        const uint16_t count = in_.U16();
        if (in_.Remaining() < count) TextShort(number, name, i, rows, at, at + 2 + count + after);
        elements[i] = TextFromFile(in_.Take(count));
      }
    } else {
      const size_t bytes = elements.size() * sizeof(E);
      if (in_.Remaining() < bytes) {
        Short(std::string("block ") + std::to_string(number) + " (" + name + ") needs " + std::to_string(bytes) +
                  " bytes from byte " + std::to_string(in_.Offset()) + " of the unscrambled data, " +
                  std::to_string(in_.Remaining()) + " are left",
              in_.Offset() + min_from_[number - 1]);
      }
      const uint8_t* p = in_.Take(bytes).data();
      for (size_t i = 0; i < elements.size(); ++i, p += sizeof(E)) {
        if constexpr (sizeof(E) == 2) {
          elements[i] = static_cast<E>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
        } else {
          elements[i] = static_cast<E>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
        }
      }
    }
  }

 private:
  [[noreturn]] void TextShort(int number, const char* name, size_t i, int rows, size_t at, size_t needed) {
    Short(std::string("the data runs out in block ") + std::to_string(number) + " (" + name + "), text " +
              std::to_string(i) + " (row " + std::to_string(i % static_cast<size_t>(rows)) + ", column " +
              std::to_string(i / static_cast<size_t>(rows)) + "), at byte " + std::to_string(at) +
              " of the unscrambled data",
          needed);
  }
  // needed: bytes of plain image that would at least be needed; the stored
  // file is one byte longer.
  [[noreturn]] void Short(const std::string& what, size_t needed) {
    throw platform::FileError(file_name_ + ": the file is too short (" + std::to_string(file_size_) +
                              " bytes, at least " + std::to_string(needed + 1) + " expected): " + what);
  }

  platform::ByteReader in_;
  std::string file_name_;
  size_t file_size_;
  // min_from_[k]: the fewest bytes blocks k + 1 .. 28 can take.
  std::array<size_t, kBlocks + 1> min_from_;
};

}  // namespace

std::vector<uint8_t> DatabaseScramble(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out;
  out.reserve(bytes.size() + 1);
  out.assign(bytes.begin(), bytes.end());
  out.push_back(0);
  SwapPairs(out);
  return out;
}

std::vector<uint8_t> DatabaseImage(const Database& db) {
  platform::ByteWriter w;
  w.Bytes().reserve(1'700'000);
  ForEachBlock(db, [&w](int, const char*, auto elements, int) {
    using E = ElementOf<decltype(elements)>;
    for (const E& v : elements) {
      if constexpr (std::is_same_v<E, std::string>) {
        w.CountedBytes(platform::Utf8ToSjis(v));
      } else if constexpr (sizeof(E) == 2) {
        w.I16(v);
      } else {
        w.I32(v);
      }
    }
  });
  return std::move(w.Bytes());
}

void ReadDatabaseBlocks(Database& db, std::span<const uint8_t> plain, const std::string& file_name,
                        size_t file_size) {
  std::array<size_t, kBlocks + 1> min_from{};
  ForEachBlock(db, [&min_from](int number, const char*, auto elements, int) {
    min_from[static_cast<size_t>(number - 1)] = elements.size() * MinElementBytes<ElementOf<decltype(elements)>>();
  });
  for (int k = kBlocks - 1; k >= 0; --k) min_from[static_cast<size_t>(k)] += min_from[static_cast<size_t>(k) + 1];

  BlockReader reader(plain, file_name, file_size, min_from);
  ForEachBlock(db, [&reader](int number, const char* name, auto elements, int rows) {
    reader.Block(number, name, elements, rows);
  });
}

void LoadDatabase(Game& g) {
  const std::filesystem::path path = g.host.data.Resolve("QRZT.dat");
  std::vector<uint8_t> bytes = platform::ReadWholeFile(path);
  const size_t file_size = bytes.size();
  // Unscrambled in place: the stored file plus one zero byte becomes the
  // plain image followed by two zero bytes.
  bytes.push_back(0);
  SwapPairs(bytes);
  const size_t plain_size = file_size == 0 ? 0 : file_size - 1;
  ReadDatabaseBlocks(g.db, std::span<const uint8_t>(bytes).first(plain_size), path.string(), file_size);

  const DatabaseStartValues& v = g.db.StartValues;
  g.world.EncounterSteps = v.EncounterSteps;
  g.world.EncounterThreshold = v.EncounterThreshold;
  g.world.EncounterRange = v.EncounterRange;
  g.world.WorldReturnX = v.WorldReturnX;
  g.world.WorldReturnY = v.WorldReturnY;
  g.world.WorldReturnMap = v.WorldReturnMap;
}

void ApplyDerivedDatabaseEntries(Database& db) {
  for (int a = 1000; a <= 1099; ++a) db.ActionTable.Class(a) = 3;
  for (int a = 1600; a <= 1699; ++a) {
    const int r = a - 1600;
    db.ActionTable.Target(a) = 7;
    db.ActionTable.BlockedByStatus40(a) = 1;
    db.ActionTable.CastDelay(a) = 10;
    if (db.RecipeTable.HpRestore(r) > 0 || db.RecipeTable.MpRestore(r) > 0) db.ActionTable.Restorative(a) = 1;
    db.ActionTexts.Name(a) = db.RecipeTexts.Name(r);
    db.ActionTexts.DisplayName(a) = db.RecipeTexts.Name(r);
  }
}

void LoadGameData(Game& g) {
  LoadDatabase(g);
  LoadWorldMaps(g);
  LoadMusicTable(g);  // midifile.dat, with its fixed track 399
  ApplyDerivedDatabaseEntries(g.db);
  FillFixedTables(g.db);
}

}  // namespace qrzt
