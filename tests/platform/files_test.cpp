/*
 * Tests the platform file layer: DataFolder maps game paths onto a real folder, ReadWholeFile and
 * CheckRegularFile read or refuse files, WriteFileAtomic replaces a file whole, ByteWriter and
 * ByteReader handle little-endian values, and TextFieldReader splits comma-separated text. Every
 * failure is expected as a FileError whose message names the file, and MessageOf pulls that
 * message out. Tests that touch the disk use the FilesTest fixture, which makes a fresh scratch
 * folder for each test and removes it afterwards.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "support/scratch.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Binary mode writes the text byte for byte, keeping embedded NULs and line ends unchanged.
void WriteText(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

std::string ReadText(const fs::path& file) {
  const std::vector<uint8_t> bytes = ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// Runs f and returns the FileError's message. Any other exception passes through, and if nothing
// is thrown a test failure is recorded and an empty string is returned.
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no FileError";
  return {};
}

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = qrzt::testing_support::TestScratchDir("files"); }
  void TearDown() override {
    std::error_code ec;
    // Owner permissions go back on the locked folder before removal, because the read-only test
    // leaves it unwritable; the error_code form keeps this from throwing in tests that never made
    // that folder.
    fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
    qrzt::testing_support::RemoveScratchDir(dir_);
  }
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(FilesTest, ResolveMatchesEachPartIgnoringCaseAndStaysInsideTheFolder) {
  fs::create_directories(dir_ / "Battle");
  fs::create_directories(dir_ / "mapdata");
  WriteText(dir_ / "Battle" / "12.GIF", "g");
  WriteText(dir_ / "mapdata" / "QRZTmap.dat", "m");
  WriteText(dir_ / "config.txt", "c");
  const DataFolder data(dir_);
  // Each part is matched ignoring case. Back and forward slashes and doubled separators are
  // accepted, and a part with no match keeps the game's spelling from there on. A "." is dropped,
  // and ".." never climbs above the folder.
  const struct {
    const char* game_path;
    fs::path expected;
  } cases[] = {
      {"\\battle\\12.gif", dir_ / "Battle" / "12.GIF"},
      {"BATTLE/12.gif", dir_ / "Battle" / "12.GIF"},
      {"mapdata\\\\qrztMAP.DAT", dir_ / "mapdata" / "QRZTmap.dat"},
      {"CONFIG.TXT", dir_ / "config.txt"},
      {"battle\\Missing.gif", dir_ / "Battle" / "Missing.gif"},
      {"NoFolder\\battle\\12.gif", dir_ / "NoFolder" / "battle" / "12.gif"},
      {"..\\..\\config.txt", dir_ / "config.txt"},
      {"\\..\\etc\\passwd", dir_ / "etc" / "passwd"},
      {"battle\\..\\..\\Config.Txt", dir_ / "config.txt"},
      {"nofolder\\..\\battle\\.\\12.gif", dir_ / "Battle" / "12.GIF"},
  };
  for (const auto& c : cases) EXPECT_EQ(data.Resolve(c.game_path), c.expected) << c.game_path;
  EXPECT_TRUE(data.Exists("battle\\12.gif"));
  EXPECT_FALSE(data.Exists("battle\\13.gif"));
}

TEST_F(FilesTest, ResolvePrefersTheExactNameAndSeesFilesMadeLater) {
  WriteText(dir_ / "Same.txt", "1");
  WriteText(dir_ / "same.txt", "2");
  const DataFolder data(dir_);
  // When two names differ only in case, the exact one wins.
  EXPECT_EQ(data.Resolve("same.txt"), dir_ / "same.txt");
  EXPECT_EQ(data.Resolve("Same.txt"), dir_ / "Same.txt");

  // Lookups are not cached: the SAVE folder made after construction is found on the next call.
  EXPECT_EQ(data.Resolve("save\\Slot1.dat"), dir_ / "save" / "Slot1.dat");
  fs::create_directories(dir_ / "SAVE");
  WriteText(dir_ / "SAVE" / "SLOT1.DAT", "s");
  EXPECT_EQ(data.Resolve("save\\Slot1.dat"), dir_ / "SAVE" / "SLOT1.DAT");
  EXPECT_TRUE(data.Exists("save/slot1.dat"));
}

TEST_F(FilesTest, ReadWholeFileNamesTheFileItCannotRead) {
  WriteText(dir_ / "a.dat", std::string("x\0y", 3));
  // An embedded NUL comes back intact, and each failure names the path, both for a missing file
  // and for a folder.
  EXPECT_EQ(ReadWholeFile(dir_ / "a.dat"), Bytes(std::string_view("x\0y", 3)));
  const fs::path missing = dir_ / "missing.dat";
  EXPECT_NE(MessageOf([&] { ReadWholeFile(missing); }).find(missing.string()), std::string::npos);
  EXPECT_NE(MessageOf([&] { ReadWholeFile(dir_); }).find(dir_.string()), std::string::npos);
}

// Every byte comes back, whatever the size, also from a file whose size
// says nothing of what it holds (those in /proc give 0).
TEST_F(FilesTest, ReadWholeFileReadsEveryByte) {
  // The bytes follow i * 7 + i / 256 so they vary across the sizes tried. /proc/self/cmdline
  // reports size 0 yet has content, which is compared against a plain stream read.
  for (const size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{200001}}) {
    SCOPED_TRACE(size);
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + i / 256);
    WriteText(dir_ / "a.dat", text);
    EXPECT_EQ(ReadText(dir_ / "a.dat"), text);
  }
  const fs::path unsized = "/proc/self/cmdline";
  ASSERT_EQ(fs::file_size(unsized), 0u);
  std::ifstream in(unsized, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(ReadText(unsized), text);
}

// What is not a regular file is refused at once: a FIFO would keep the
// reader waiting for a writer.
TEST_F(FilesTest, OnlyRegularFilesAreRead) {
  // ReadWholeFile and CheckRegularFile must both give exactly the path, ": cannot read it: " and
  // the kind, for a FIFO, a folder and a device.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path file;
    const char* kind;
  } cases[] = {{dir_ / "fifo", "it is a FIFO"}, {dir_, "it is a folder"}, {"/dev/null", "it is a device"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    for (const auto& read : std::initializer_list<std::function<void()>>{[&] { ReadWholeFile(c.file); },
                                                                         [&] { CheckRegularFile(c.file); }}) {
      const std::string message = MessageOf(read);
      EXPECT_EQ(message, c.file.string() + ": cannot read it: " + c.kind);
    }
  }
}

TEST(FileErrorTest, MessagesAreOneLineOfText) {
  // Line breaks, control characters and bytes that are not UTF-8 (a Shift_JIS
  // lead byte, a cut sequence) are escaped; UTF-8 text stays as it is.
  EXPECT_STREQ(FileError("a\nb\tc\x82\xA0 \xE3\x81 マップ").what(), "a\\x0ab\\x09c\\x82\\xa0 \\xe3\\x81 マップ");
  EXPECT_EQ(Quoted("12\r\n"), "\"12\\x0d\\x0a\"");
  // A long piece is cut at 40 bytes, before a character rather than inside it.
  EXPECT_EQ(Quoted(std::string(39, 'x') + "あいう"), "\"" + std::string(39, 'x') + "...\"");
  EXPECT_EQ(Quoted(std::string(45, 'y')), "\"" + std::string(40, 'y') + "...\"");
}

TEST(TextFieldReaderTest, AFieldQuotedInAMessageStaysOnOneShortLine) {
  // An unclosed quote takes the rest of the file, line breaks and all.
  TextFieldReader r("\"" + std::string(200, 'z') + "\r\n1,2\r\n", "config.txt");
  // The unclosed quote makes field 1 the 200 z's plus everything after them, which the message
  // shows as 40 z's and "...".
  const std::string message = MessageOf([&] { r.Integer(); });
  EXPECT_EQ(message, "config.txt: field 1 is not a number (\"" + std::string(40, 'z') + "...\")");
}

TEST_F(FilesTest, WriteFileAtomicReplacesTheFileAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "save1.dat";
  WriteText(target, "old contents, longer than the new");
  // The shorter new content replaces the old whole, with no tail left, and an empty buffer makes
  // an empty file; only the two targets remain in the folder.
  WriteFileAtomic(target, Bytes("new"));
  EXPECT_EQ(ReadText(target), "new");
  WriteFileAtomic(dir_ / "fresh.dat", {});
  EXPECT_EQ(ReadText(dir_ / "fresh.dat"), "");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"fresh.dat", "save1.dat"}));
}

TEST_F(FilesTest, FailedWriteThrowsNamingTheTargetAndLeavesItUntouched) {
  const fs::path nowhere = dir_ / "no-such-folder" / "save1.dat";
  // A missing parent folder is reported with the target's name, and the folder is not created.
  EXPECT_NE(MessageOf([&] { WriteFileAtomic(nowhere, Bytes("x")); }).find(nowhere.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));

  // A folder in the way: the rename fails after the temporary file was written.
  const fs::path folder = dir_ / "taken";
  fs::create_directories(folder / "inside");
  // The folder stays with its content, and no temporary file is left beside it.
  EXPECT_NE(MessageOf([&] { WriteFileAtomic(folder, Bytes("x")); }).find(folder.string()), std::string::npos);
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
  const fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  WriteText(locked / "save1.dat", "old");
  // With only read and search rights, the existing file can still be read, but nothing can be
  // created or renamed in the folder.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_NE(MessageOf([&] { WriteFileAtomic(locked / "save1.dat", Bytes("new")); }).find("save1.dat"),
            std::string::npos);
  EXPECT_EQ(ReadText(locked / "save1.dat"), "old");
  EXPECT_EQ(Names(locked), std::vector<std::string>{"save1.dat"});
}

TEST(ByteReaderTest, ReadsLittleEndianValuesWrittenByTheWriter) {
  ByteWriter w;
  w.I16(-2);
  w.U16(0xBEEF);
  w.I32(-123456789);
  w.U8(0xA5);
  w.CountedBytes("\x82\xa0z");
  w.CountedBytes("");
  // Values are little-endian: -2 is FE FF and 0xBEEF is EF BE. CountedBytes round-trips, including
  // the empty string and bytes that are not UTF-8, and every byte is consumed.
  EXPECT_EQ(std::vector<uint8_t>(w.Bytes().begin(), w.Bytes().begin() + 4),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xEF, 0xBE}));

  ByteReader r(w.Bytes(), "save1.dat");
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.U16(), 0xBEEF);
  EXPECT_EQ(r.I32(), -123456789);
  EXPECT_EQ(r.U8(), 0xA5);
  EXPECT_EQ(r.CountedBytes(), "\x82\xa0z");
  EXPECT_EQ(r.CountedBytes(), "");
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReaderTest, CountedBytesAreCutAt65535) {
  ByteWriter w;
  w.CountedBytes(std::string(70000, 'a'));
  ByteReader r(w.Bytes(), "t");
  // Remaining is 0 after 65535 bytes, so the writer itself kept only 65535 of the 70000.
  EXPECT_EQ(r.CountedBytes().size(), 65535u);
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReaderTest, ShortReadsNameTheFileOffsetAndSizes) {
  const std::vector<uint8_t> bytes{1, 2, 3, 4, 5, 6};
  ByteReader r(bytes, "QRZT.dat");
  // The first I32 takes bytes 0..3; the second finds 2 of the 4 bytes it needs at byte 4, throws
  // and leaves the offset there.
  r.I32();
  const std::string message = MessageOf([&] { r.I32(); });
  EXPECT_NE(message.find("QRZT.dat"), std::string::npos) << message;
  EXPECT_NE(message.find("byte 4"), std::string::npos) << message;
  EXPECT_NE(message.find("expected 4 more bytes, found 2"), std::string::npos) << message;
  EXPECT_EQ(r.Offset(), 4u);  // a failed read consumes nothing

  // A count larger than what follows it.
  const std::vector<uint8_t> counted{10, 0, 'a', 'b'};
  ByteReader c(counted, "names.dat");
  EXPECT_NE(MessageOf([&] { c.CountedBytes(); }).find("expected 10 more bytes, found 2"), std::string::npos);

  EXPECT_EQ(MessageOf([&] { r.Fail("bad table size"); }), "QRZT.dat: bad table size (at byte 4)");
}

TEST(TextFieldReaderTest, SplitsFieldsLikeSequentialInput) {
  const struct {
    const char* text;
    std::vector<std::string> fields;
  } cases[] = {
      {"1,2,3", {"1", "2", "3"}},
      {"1\r\n2\n3\r4\r\n", {"1", "2", "3", "4"}},
      {"a\n\n\r\n\r\n  b\n", {"a", "b"}},
      {"1,,3,", {"1", "", "3"}},
      {",x", {"", "x"}},
      {"1,\r\n2", {"1", "2"}},
      {"  x\t ,\ty y  \n", {"x", "y y"}},
      {"\"a, b\",c", {"a, b", "c"}},
      {"  \"  kept  \"  , next", {"  kept  ", "next"}},
      {"\"q\" ignored,next\n\"\"", {"q", "next", ""}},
      {"\"open, to the end\nstill", {"open, to the end\nstill"}},
      {"\x82\xa0\x82\xa2,\x83\x41", {"\x82\xa0\x82\xa2", "\x83\x41"}},
      {"", {}},
      {" \r\n\t\n", {}},
  };
  // A comma, or any of CR LF, LF or CR, ends a field. Blank lines give nothing, and a comma at a
  // line end adds no empty field, though a leading or inner one does. Spaces and tabs around a
  // field are trimmed. A quoted field keeps commas and spaces, text after its closing quote is
  // dropped, and an unclosed quote runs to the end.
  for (const auto& c : cases) {
    TextFieldReader r(c.text, "t.txt");
    std::vector<std::string> fields;
    while (!r.AtEnd()) fields.push_back(r.Field());
    EXPECT_EQ(fields, c.fields) << '"' << c.text << '"';
  }
}

TEST(TextFieldReaderTest, ReadsIntegersAndLongs) {
  TextFieldReader r("12, -5,+7,,32767,-32768\n2147483647,-2147483648,\"42\"", "midifile.dat");
  // Integer covers -32768..32767 and Long the 32-bit range; a sign, leading spaces, an empty field
  // read as 0 and a quoted number are all accepted.
  for (int16_t expected : {12, -5, 7, 0, 32767, -32768}) EXPECT_EQ(r.Integer(), expected);
  EXPECT_EQ(r.Long(), 2147483647);
  EXPECT_EQ(r.Long(), -2147483647 - 1);
  EXPECT_EQ(r.Integer(), 42);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(MessageOf([&] { r.Field(); }), "midifile.dat: unexpected end of file (expected field 10)");
}

TEST(TextFieldReaderTest, RejectsWhatIsNotANumberInRange) {
  const struct {
    const char* text;
    bool is_long;
  } cases[] = {
      {"32768", false},
      {"-32769", false},
      {"2147483648", true},
      {"-2147483649", true},
      {"99999999999999999999", true},
      {"abc", false},
      {"1x", false},
      {"1 2", false},
      {"--1", false},
      {"+", false},
      {"1.5", true},
  };
  for (const auto& c : cases) {
    TextFieldReader r(std::string("0,") + c.text, "map 504.map");
    r.Integer();
    // Each message names the file, field number 2 and the text in quotes; a decimal is refused
    // even by Long.
    const std::string message = MessageOf([&] { c.is_long ? void(r.Long()) : void(r.Integer()); });
    EXPECT_NE(message.find("map 504.map"), std::string::npos) << message;
    EXPECT_NE(message.find("field 2"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("\"") + c.text + "\""), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace platform
