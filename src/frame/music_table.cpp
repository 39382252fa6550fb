/*
 * Reads midifile.dat into the music state and looks up music-source titles. LoadMusicTable
 * resolves the file in the data folder and reads its bytes whole. It passes them as text to
 * ReadMusicTable, then overwrites track 399's playback columns. ReadMusicTable reads 400 records
 * of 13 fields in strict order: fields 1 and 2 become the two MusicTitles texts, field 3 is read
 * only to keep its place, and fields 4 to 13 fill MusicTable columns 0 to 9.
 */
#include "frame/music_table.h"

#include "frame/game.h"
#include "frame/music.h"
#include "platform/files.h"
#include "platform/sjis.h"

namespace qrzt {

const std::array<MusicSource, 31> kMusicSources = {{
    {"SKY ", "そらのきおく"},   {"SEA ", "うみのしらべ"},     {"MTN ", "やまのこえ"},
    {"STAR", "ほしのみち"},     {"MOON", "つきのしずく"},     {"SUN ", "たいようのはて"},
    {"WIND", "かぜのたび"},     {"RAIN", "あめのまち"},       {"SNOW", "ゆきのしろ"},
    {"FIRE", "ほのおのけん"},   {"ICE ", "こおりのとう"},     {"WOOD", "もりのひかり"},
    {"GOLD", "おうごんのくに"}, {"IRON", "てつのきし"},       {"RUBY", "あかいほうせき"},
    {"JADE", "みどりのたま"},   {"DAWN", "よあけのうた"},     {"DUSK", "たそがれのもん"},
    {"TIDE", "しおさいのしま"}, {"LEAF", "このはのこみち"},   {"ROSE", "ばらのおうきゅう"},
    {"OWL ", "ふくろうのよる"}, {"FOX ", "きつねのまつり"},   {"CAT ", "ねこのしっぽ"},
    {"DOG ", "いぬのぼうけん"}, {"ARK ", "はこぶねのきろく"}, {"ORB ", "ひかりのたま"},
    {"GEM ", "ほうせきのゆめ"}, {"KEY ", "かぎのものがたり"}, {"MAP ", "ちずのないたび"},
    {"ZEN ", "しずけさのにわ"},
}};

std::string MusicSourceTitle(std::string_view code) {
  for (const MusicSource& s : kMusicSources) {
    // A linear scan of the 31 entries; the code must match all four characters, including any
    // trailing blank.
    if (s.code == code) return std::string(s.title);
  }
  return {};
}

void ReadMusicTable(MusicState& m, const std::string& text, const std::string& name) {
  platform::TextFieldReader r(text, name);
  for (int t = 0; t < kMusicTracks; ++t) {
    for (int k = 1; k <= kMusicFields; ++k) {
      const std::string where = "record " + std::to_string(t + 1) + " (track " + std::to_string(t) + "), field " +
                                std::to_string(k) + " of " + std::to_string(kMusicFields);
      if (r.AtEnd()) {
        throw platform::FileError(name + ": the file ends at " + where + "; it must hold " +
                                  std::to_string(kMusicTracks) + " records");
      }
      try {
        if (k <= 2) {
          m.MusicTitles(t, k - 1) = platform::SjisToUtf8(r.Field());
        } else if (k == 3) {
          r.Integer();  // read and not used
        } else {
          // Field k lands in column k - 4, so field 4 is MusicStart and field 10 is MusicJumpTo;
          // column 10 is never filled here.
          m.MusicTable(t, k - 4) = r.Long();
        }
      } catch (const platform::FileError& e) {
        // The reader's own message is kept, and the record and field are appended to it.
        throw platform::FileError(std::string(e.what()) + " in " + where);
      }
    }
  }
}

void LoadMusicTable(Game& g) {
  const auto file = g.host.data.Resolve("midifile.dat");
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(file);
  ReadMusicTable(g.music, std::string(bytes.begin(), bytes.end()), file.string());
  // Track 399 is the silent track.
  auto& table = g.music.MusicTable;
  table(399, MusicStart) = 0;
  table(399, MusicLoopTop) = 0;
  table(399, MusicLoopLast) = 1;
  table(399, MusicVolume) = -100;
}

}  // namespace qrzt
