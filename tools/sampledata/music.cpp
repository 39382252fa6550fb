// The music and sound of the sample data set: a short, distinct MIDI file
// for every track the game can request (midi\101.mid .. midi\399.mid), the
// music table midifile.dat with loop points in MIDI ticks that match those
// files, and short synthesised WAV effects in bgm\.
#include "frame/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/music_table.h"
#include "platform/midi_file.h"
#include "platform/sjis.h"
#include "sampledata.h"

namespace sampledata {

namespace {

constexpr int kDivision = 480;
constexpr uint32_t kBar = 4 * kDivision;
// Every track: one bar of introduction, then four bars that loop.
constexpr uint32_t kLoopTop = kBar;
constexpr uint32_t kLoopLast = 5 * kBar;

// A small deterministic generator, one per track or sound.
class Dice {
 public:
  explicit Dice(uint32_t seed) : x_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return x_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t x_;
};

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

using platform::MidiEvent;

void Note(std::vector<MidiEvent>& t, uint32_t at, uint32_t len, int channel, int key, int velocity) {
  const auto ch = static_cast<uint8_t>(channel);
  t.push_back({at, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
  t.push_back({at + len, {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0}});
}

void SortByTick(std::vector<MidiEvent>& t) {
  std::stable_sort(t.begin(), t.end(), [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
}

// Track t: its own tempo, key, scale, instruments and melody.
platform::MidiSong MakeSong(int track) {
  Dice d(static_cast<uint32_t>(track));
  static const int kLeads[] = {0, 4, 11, 19, 24, 40, 46, 56, 60, 68, 71, 73, 80, 81, 105, 108};
  static const int kBasses[] = {32, 33, 34, 38, 43};
  static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  static const int kProgressions[][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 5, 3, 4}, {0, 2, 3, 4}};
  const int bpm = 72 + d.Below(17) * 6;
  const int root = 55 + d.Below(10);
  const int* scale = d.Below(2) == 0 ? kMajor : kMinor;
  const int lead = kLeads[d.Below(16)];
  const int bass = kBasses[d.Below(5)];
  const int* chords = kProgressions[d.Below(5)];
  const bool drums = d.Below(3) != 0;
  const auto degree = [&](int step) {  // scale step (may be negative or above 6) to a key
    const int octave = (step >= 0 ? step / 7 : (step - 6) / 7);
    return root + 12 * octave + scale[step - 7 * octave];
  };

  std::vector<MidiEvent> conductor, melody, low, kit;
  const uint32_t tempo = 60000000u / static_cast<uint32_t>(bpm);
  conductor.push_back({0,
                       {0xFF, 0x51, static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
                        static_cast<uint8_t>(tempo)}});
  conductor.push_back({0, {0xFF, 0x58, 4, 2, 24, 8}});
  const std::string name = "track " + std::to_string(track);
  conductor.push_back({0, {0xFF, 0x03}});
  conductor.back().bytes.insert(conductor.back().bytes.end(), name.begin(), name.end());
  melody.push_back({0, {0xC0, static_cast<uint8_t>(lead)}});
  low.push_back({0, {0xC1, static_cast<uint8_t>(bass)}});

  // Introduction: the tonic chord held over the bar.
  for (int s : {0, 2, 4}) Note(melody, 0, kBar - 60, 0, degree(s), 70);
  Note(low, 0, kBar - 60, 1, degree(0) - 24, 90);
  // The loop: four bars over the progression, a melody walking the scale in
  // eighths and quarters, the bass on the chord roots.
  int step = 7 + d.Below(5);
  for (int bar = 0; bar < 4; ++bar) {
    const uint32_t start = kBar * static_cast<uint32_t>(bar + 1);
    const int chord = chords[bar];
    for (uint32_t beat = 0; beat < 4; ++beat) {
      Note(low, start + beat * kDivision, kDivision - 40, 1, degree(chord) - 24 + (beat % 2 == 1 ? 12 : 0), 85);
    }
    uint32_t at = 0;
    while (at < kBar) {
      const uint32_t len = std::min<uint32_t>(d.Below(3) == 0 ? kDivision : kDivision / 2, kBar - at);
      step += d.Below(5) - 2;
      if (step < 3) step = 3;
      if (step > 14) step = 14;
      if (at == 0) step = chord + 7;  // each bar starts on its chord
      Note(melody, start + at, len - 30, 0, degree(step), 80 + d.Below(30));
      at += len;
    }
    if (drums) {
      for (uint32_t e = 0; e < 8; ++e) {
        const uint32_t t8 = start + e * kDivision / 2;
        Note(kit, t8, 60, 9, 42, 60);
        if (e % 4 == 0) Note(kit, t8, 60, 9, 36, 100);
        if (e % 4 == 2) Note(kit, t8, 60, 9, 38, 90);
      }
    }
  }
  SortByTick(melody);
  SortByTick(low);
  SortByTick(kit);

  platform::MidiSong song;
  song.division = kDivision;
  song.end_tick = kLoopLast;
  if (track % 2 == 1) {  // odd tracks as format 0, even ones as format 1
    song.format = 0;
    std::vector<MidiEvent> all = conductor;
    for (auto* part : {&melody, &low, &kit}) all.insert(all.end(), part->begin(), part->end());
    SortByTick(all);
    song.tracks.push_back(std::move(all));
  } else {
    song.format = 1;
    song.tracks = {conductor, melody, low};
    if (!kit.empty()) song.tracks.push_back(kit);
  }
  return song;
}

void WriteMidiFiles(const fs::path& out) {
  fs::create_directories(out / "midi");
  for (int t = 1; t <= 299; ++t) {
    WriteBytes(out / "midi" / (std::to_string(t + 100) + ".mid"), platform::WriteMidi(MakeSong(t)));
  }
}

void WriteMusicTable(const fs::path& out) {
  static const char* const kWords[] = {"たびだち",   "まちのうた", "たたかい", "ほらあな", "おしろ", "ふねのたび",
                                       "よるのもり", "まつり",     "かなしみ", "しょうり", "そらへ", "おわり"};
  std::string text;
  for (int t = 0; t < qrzt::kMusicTracks; ++t) {
    std::string title, sub;
    int32_t top = 0, last = 0, arranger = 0, composer = 0;
    if (t >= 1 && t <= 299) {
      const qrzt::MusicSource& src = qrzt::kMusicSources[static_cast<size_t>(t % 31)];
      title = std::string(src.code) + kWords[t % 12] + " " + std::to_string(t);
      sub = "きょく" + std::to_string(t);
      top = static_cast<int32_t>(kLoopTop);
      last = static_cast<int32_t>(kLoopLast);
      arranger = 1 + t % 19;
      composer = 1 + t % 9;
    }
    // title, second text, unused, start, loop top, loop last, tempo, volume,
    // jump from, jump to, unused, arranger, composer
    text += "\"" + title + "\",\"" + sub + "\",0,0," + std::to_string(top) + "," + std::to_string(last) +
            ",0,0,0,0,0," + std::to_string(arranger) + "," + std::to_string(composer) + "\r\n";
  }
  const std::string sjis = platform::Utf8ToSjis(text);
  WriteBytes(out / "midifile.dat", std::vector<uint8_t>(sjis.begin(), sjis.end()));
}

// A 16-bit mono WAV file at 22050 Hz.
std::vector<uint8_t> Wav(const std::vector<int16_t>& samples) {
  constexpr uint32_t kRate = 22050;
  std::vector<uint8_t> b;
  b.reserve(44 + samples.size() * 2);
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  const auto tag = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(s[i]));
  };
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  u32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data_bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return b;
}

// Sound n: a tone, a sweep or a noise burst, chosen and tuned by n.
std::vector<int16_t> MakeEffect(int n) {
  Dice d(static_cast<uint32_t>(n) + 7777u);
  constexpr double kRate = 22050.0;
  constexpr double kPi = 3.14159265358979323846;
  const int kind = n % 3;
  const double seconds = 0.05 + 0.01 * d.Below(8);
  const auto count = static_cast<size_t>(seconds * kRate);
  const double f0 = 220.0 * std::pow(2.0, (n % 37) / 12.0);
  const double f1 = kind == 1 ? f0 * (d.Below(2) == 0 ? 2.0 : 0.5) : f0;
  std::vector<int16_t> s(count);
  double phase = 0;
  double noise = 0;
  for (size_t i = 0; i < count; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(count);
    const double env = std::min(1.0, static_cast<double>(i) / 40.0) * (1.0 - x) * (1.0 - x);
    double v;
    if (kind == 2) {
      noise = 0.6 * noise + 0.4 * (static_cast<double>(d.Next() % 2001) / 1000.0 - 1.0);
      v = noise;
    } else {
      phase += 2 * kPi * (f0 + (f1 - f0) * x) / kRate;
      v = std::sin(phase) > 0 ? 0.6 : -0.6;  // a square wave
    }
    s[i] = static_cast<int16_t>(std::lround(v * env * 8000.0));
  }
  return s;
}

// Sound 813, the looping ambience: soft wind, its level swelling twice per
// loop so that the end meets the start.
std::vector<int16_t> MakeAmbience() {
  Dice d(813);
  constexpr size_t kCount = 22050 / 2;
  constexpr double kPi = 3.14159265358979323846;
  std::vector<int16_t> s(kCount);
  double a = 0, b = 0;
  for (size_t i = 0; i < kCount; ++i) {
    a = 0.97 * a + 0.03 * (static_cast<double>(d.Next() % 2001) / 1000.0 - 1.0);
    b = 0.9 * b + 0.1 * a;
    const double swell = 0.5 - 0.5 * std::cos(4 * kPi * static_cast<double>(i) / kCount);
    s[i] = static_cast<int16_t>(std::lround(b * (0.2 + 0.8 * swell) * 60000.0));
  }
  return s;
}

void WriteEffects(const fs::path& out) {
  fs::create_directories(out / "bgm");
  const auto write = [&](int n) {
    WriteBytes(out / "bgm" / (std::to_string(n) + ".wav"), Wav(n == 813 ? MakeAmbience() : MakeEffect(n)));
  };
  for (int n = 100; n <= 349; ++n) write(n);
  for (int n = 800; n <= 919; ++n) write(n);
}

}  // namespace

void WriteMusic(const fs::path& out) {
  WriteMidiFiles(out);
  WriteMusicTable(out);
  WriteEffects(out);
}

}  // namespace sampledata
