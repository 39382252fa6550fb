// Standard MIDI files: reading into events with absolute ticks, and writing
// them back.
#include "platform/midi_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/files.h"

namespace platform {

namespace {

// Reads one track chunk, limited to [begin, end); every read past end throws FileError with the
// current byte offset.
class MidiReader {
 public:
  MidiReader(std::span<const uint8_t> bytes, const std::string& name, size_t begin, size_t end)
      : bytes_(bytes), name_(name), pos_(begin), end_(end) {}

  bool AtEnd() const { return pos_ >= end_; }
  size_t Pos() const { return pos_; }

  uint8_t Byte() {
    if (pos_ >= end_) Fail("ends in the middle of an event");
    return bytes_[pos_++];
  }
  uint8_t Peek() {
    if (pos_ >= end_) Fail("ends in the middle of an event");
    return bytes_[pos_];
  }
  // Seven bits per byte, high bit set meaning more follow: 0x81 0x00 gives 128. A fifth byte is
  // refused, and Fail does not return.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    Fail("has a variable-length number longer than 4 bytes");
  }
  std::span<const uint8_t> Take(uint32_t n) {
    // Compared as a remaining length so the check cannot overflow when pos_ + n would wrap.
    if (n > end_ - pos_) Fail("has an event longer than its track");
    const auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw FileError(name_ + ": damaged MIDI file: track data " + what + " (at byte " + std::to_string(pos_) + ")");
  }

 private:
  std::span<const uint8_t> bytes_;
  // A reference to the caller's name, so the reader must not outlive that string.
  const std::string& name_;
  size_t pos_;
  size_t end_;
};

uint32_t BigEndian(std::span<const uint8_t> b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// Data bytes that follow a channel status byte.
int ChannelDataBytes(uint8_t status) {
  // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
  // messages carry two.
  const uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// The most tracks the player takes.
constexpr uint32_t kMaxTracks = 128;
// The last tick a song may reach (about 38 hours at 960 ticks a second):
// every gap the writer writes, up to a loop end and a beat past it, then
// fits the four bytes of a variable-length number.
constexpr uint64_t kMaxTick = (uint64_t{1} << 27) - 1;

}  // namespace

MidiSong ParseMidi(std::span<const uint8_t> bytes, const std::string& name) {
  const auto fail = [&](const std::string& what) -> void {
    throw FileError(name + ": damaged MIDI file: " + what);
  };
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) fail("no MThd header");
  const uint32_t header_len = BigEndian(bytes, 4, 4);
  // Compared with size minus 8 rather than by adding, so a huge length cannot wrap; the first
  // check already guarantees at least 14 bytes.
  if (header_len < 6 || header_len > bytes.size() - 8) fail("bad header length");
  MidiSong song;
  song.format = static_cast<uint16_t>(BigEndian(bytes, 8, 2));
  const uint32_t ntracks = BigEndian(bytes, 10, 2);
  song.division = static_cast<uint16_t>(BigEndian(bytes, 12, 2));
  if (song.format > 1) fail("format " + std::to_string(song.format) + " is not played");
  // Bit 15 set means SMPTE frame timing, which is refused, as is a zero division.
  if ((song.division & 0x8000) != 0 || song.division == 0) fail("time division in frames is not played");
  if (ntracks == 0 || ntracks > kMaxTracks) fail(std::to_string(ntracks) + " tracks");

  // Header bytes past the first six are skipped.
  size_t pos = 8 + header_len;
  while (song.tracks.size() < ntracks) {
    if (bytes.size() - pos < 8) fail("ends before track " + std::to_string(song.tracks.size() + 1));
    const uint32_t len = BigEndian(bytes, pos + 4, 4);
    const bool is_track = std::memcmp(bytes.data() + pos, "MTrk", 4) == 0;
    pos += 8;
    if (len > bytes.size() - pos) fail("track " + std::to_string(song.tracks.size() + 1) + " is cut short");
    // A skipped chunk does not count toward ntracks, so the loop goes on to the next chunk.
    if (!is_track) {  // an unknown chunk is skipped
      pos += len;
      continue;
    }
    MidiReader r(bytes, name, pos, pos + len);
    std::vector<MidiEvent> events;
    uint64_t tick = 0;
    uint64_t track_end = 0;
    uint8_t running = 0;
    while (!r.AtEnd()) {
      // Deltas add up in 64 bits, and each new total is checked against kMaxTick before it is
      // narrowed to 32 bits.
      tick += r.VarLen();
      if (tick > kMaxTick) r.Fail("runs past the last tick " + std::to_string(kMaxTick));
      MidiEvent ev;
      ev.tick = static_cast<uint32_t>(tick);
      uint8_t status = r.Peek();
      // A first byte without the high bit is running status: it reuses the last channel status and
      // stays unread as data. Meta and SysEx events clear running status.
      if (status & 0x80) {
        r.Byte();
      } else {
        if (running == 0) r.Fail("has a data byte without a status");
        status = running;
      }
      if (status == 0xFF) {
        const uint8_t type = r.Byte();
        const auto data = r.Take(r.VarLen());
        running = 0;
        // End of track is not stored as an event; its tick becomes the track's end, and any bytes
        // after it in the chunk are skipped by pos += len.
        if (type == 0x2F) {  // end of track
          track_end = tick;
          break;
        }
        ev.bytes = {0xFF, type};
        ev.bytes.insert(ev.bytes.end(), data.begin(), data.end());
      } else if (status == 0xF0 || status == 0xF7) {
        const auto data = r.Take(r.VarLen());
        running = 0;
        ev.bytes = {status};
        ev.bytes.insert(ev.bytes.end(), data.begin(), data.end());
      } else if (status >= 0xF0) {
        r.Fail("has a system message that a file cannot hold");
      } else {
        running = status;
        ev.bytes = {status};
        for (int i = 0; i < ChannelDataBytes(status); ++i) {
          const uint8_t d = r.Byte();
          if (d & 0x80) r.Fail("has a status byte where data was expected");
          ev.bytes.push_back(d);
        }
      }
      // Without an end-of-track event, the track ends at its last event's tick.
      track_end = tick;
      events.push_back(std::move(ev));
    }
    pos += len;
    // The song ends where its longest track ends.
    song.end_tick = std::max(song.end_tick, static_cast<uint32_t>(track_end));
    song.tracks.push_back(std::move(events));
  }
  return song;
}

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Seven-bit groups are gathered low first, with the continuation bit on all but the lowest, then
// pushed in reverse. For example, 128 gives 0x81 0x00. Five slots cover any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t b[5];
  int n = 0;
  b[n++] = v & 0x7F;
  while ((v >>= 7) != 0) b[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n > 0) out.push_back(b[--n]);
}

}  // namespace

std::vector<uint8_t> WriteMidi(const MidiSong& song) {
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  PutBigEndian(out, song.format, 2);
  PutBigEndian(out, static_cast<uint32_t>(song.tracks.size()), 2);
  PutBigEndian(out, song.division, 2);
  for (const auto& track : song.tracks) {
    std::vector<uint8_t> t;
    uint32_t now = 0;
    for (const MidiEvent& ev : track) {
      // Events with no bytes are dropped.
      if (ev.bytes.empty()) continue;
      // An event earlier than the one before it is moved up to the current time, so every delta is
      // 0 or more.
      const uint32_t at = std::max(ev.tick, now);
      PutVarLen(t, at - now);
      now = at;
      const uint8_t status = ev.bytes[0];
      if (status == 0xFF && ev.bytes.size() >= 2) {
        t.push_back(0xFF);
        t.push_back(ev.bytes[1]);
        // Meta and SysEx lengths are recomputed from the stored bytes rather than taken from the
        // event.
        PutVarLen(t, static_cast<uint32_t>(ev.bytes.size() - 2));
        t.insert(t.end(), ev.bytes.begin() + 2, ev.bytes.end());
      } else if (status == 0xF0 || status == 0xF7) {
        t.push_back(status);
        PutVarLen(t, static_cast<uint32_t>(ev.bytes.size() - 1));
        t.insert(t.end(), ev.bytes.begin() + 1, ev.bytes.end());
      } else {
        // Channel events are written with their full status byte each time, without running
        // status.
        t.insert(t.end(), ev.bytes.begin(), ev.bytes.end());
      }
    }
    // End of track goes at the song's end_tick, or right after the last event if that is later, so
    // every written track ends at the same tick.
    PutVarLen(t, song.end_tick > now ? song.end_tick - now : 0);
    t.insert(t.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(out, static_cast<uint32_t>(t.size()), 4);
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

}  // namespace platform
