// The music table: midifile.dat read into MusicTitles and MusicTable, and
// the music-source titles the sound test shows for a track's code.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qrzt {

struct Game;
struct MusicState;

constexpr int kMusicTracks = 400;
constexpr int kMusicFields = 13;

// Reads the 400 records of the table from text (Shift_JIS) into m; name is
// the file named in errors. A record cut short, or a third field outside
// the 16-bit range, throws platform::FileError naming the file, the record
// and the field. Anything after the 400th record is not read.
void ReadMusicTable(MusicState& m, const std::string& text, const std::string& name);

// Reads midifile.dat from the data folder into g.music, then makes track 399
// the silent track (start 0, loop 0..1, volume offset -100) whatever the file
// holds. A missing or short file throws platform::FileError.
void LoadMusicTable(Game& g);

// The works the music comes from: a 4-character code (a three-letter code
// is padded with a blank) and the work's title.
struct MusicSource {
  std::string_view code;
  std::string_view title;
};
extern const std::array<MusicSource, 31> kMusicSources;

// The title paired with exactly this code, or "" when none is.
std::string MusicSourceTitle(std::string_view code);

}  // namespace qrzt
