#include "gif_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sampledata {

namespace {

constexpr int kMaxCode = 4095;  // 12-bit codes

// Packs variable-width codes least significant bit first.
class CodePacker {
 public:
  void Put(int code, int size) {
    acc_ |= static_cast<uint32_t>(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      bytes_.push_back(static_cast<uint8_t>(acc_ & 255));
      acc_ >>= 8;
      bits_ -= 8;
    }
  }
  std::vector<uint8_t> Finish() {
    if (bits_ > 0) bytes_.push_back(static_cast<uint8_t>(acc_ & 255));
    acc_ = 0;
    bits_ = 0;
    return std::move(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t acc_ = 0;
  int bits_ = 0;
};

// The string table: (prefix code, next index) -> code, open addressing in a
// table twice the size of the codes it can hold.
class StringTable {
 public:
  StringTable() : slots_(kSlots) {}
  // The code of prefix + index, or 0 when it has none (0 is never a string
  // code: those start above the end code).
  uint16_t Find(int prefix, int index) const { return slots_[Slot(Key(prefix, index))].code; }
  void Add(int prefix, int index, int code) {
    const uint32_t key = Key(prefix, index);
    Entry& e = slots_[Slot(key)];
    e.key = key;
    e.code = static_cast<uint16_t>(code);
  }
  void Clear() { std::fill(slots_.begin(), slots_.end(), Entry{}); }

 private:
  static constexpr size_t kSlots = 8192;
  struct Entry {
    uint32_t key = 0;
    uint16_t code = 0;
  };
  static uint32_t Key(int prefix, int index) { return (static_cast<uint32_t>(prefix) << 8 | index) + 1; }
  // The slot holding key, or the empty slot where it belongs.
  size_t Slot(uint32_t key) const {
    size_t i = (key * 2654435761u) >> 19;  // 13 bits
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & (kSlots - 1);
    return i;
  }
  std::vector<Entry> slots_;
};

// LZW as the GIF decoders read it: the code width grows when the code just
// added reaches the next power of two, and the table starts afresh (with a
// clear code) once code 4095 is taken.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& indices, int min_code_size) {
  const int clear = 1 << min_code_size;
  const int end = clear + 1;
  StringTable table;
  CodePacker out;
  int code_size = min_code_size + 1;
  int max_code = end;
  bool fresh = true;  // no code written since the last clear
  out.Put(clear, code_size);
  int cur = -1;
  for (const uint8_t px : indices) {
    if (cur < 0) {
      cur = px;
      continue;
    }
    if (const uint16_t code = table.Find(cur, px); code != 0) {
      cur = code;
      continue;
    }
    out.Put(cur, code_size);
    fresh = false;
    table.Add(cur, px, ++max_code);
    if (max_code >= (1 << code_size)) ++code_size;
    if (max_code == kMaxCode) {
      out.Put(clear, code_size);
      table.Clear();
      code_size = min_code_size + 1;
      max_code = end;
      fresh = true;
    }
    cur = px;
  }
  if (cur >= 0) {
    out.Put(cur, code_size);
    // The decoder adds one more entry on reading that code (none for the
    // first code after a clear) and may widen its codes before the end code.
    if (!fresh && max_code + 1 >= (1 << code_size) && code_size < 12) ++code_size;
  }
  out.Put(end, code_size);
  return out.Finish();
}

void PutU16(std::vector<uint8_t>& v, int x) {
  v.push_back(static_cast<uint8_t>(x & 255));
  v.push_back(static_cast<uint8_t>((x >> 8) & 255));
}

}  // namespace

std::vector<uint8_t> EncodeGif(const platform::Surface& s) {
  // Colour table in order of first appearance.
  std::vector<int16_t> index_of(65536, -1);
  std::vector<uint16_t> colours;
  std::vector<uint8_t> indices(static_cast<size_t>(s.Width()) * s.Height());
  size_t i = 0;
  for (int y = 0; y < s.Height(); ++y) {
    const uint16_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      int16_t& k = index_of[row[x]];
      if (k < 0) {
        if (colours.size() == 256) {
          throw std::runtime_error("GIF picture of " + std::to_string(s.Width()) + " x " +
                                   std::to_string(s.Height()) + " has more than 256 colours");
        }
        k = static_cast<int16_t>(colours.size());
        colours.push_back(row[x]);
      }
      indices[i++] = static_cast<uint8_t>(k);
    }
  }
  int table_bits = 1;
  while ((size_t{1} << table_bits) < colours.size()) ++table_bits;
  const int min_code_size = std::max(2, table_bits);

  std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
  PutU16(gif, s.Width());
  PutU16(gif, s.Height());
  gif.push_back(static_cast<uint8_t>(0x80 | (7 << 4) | (table_bits - 1)));  // global table
  gif.push_back(0);                                                         // background index
  gif.push_back(0);                                                         // aspect
  for (size_t c = 0; c < (size_t{1} << table_bits); ++c) {
    const platform::RgbColor rgb = c < colours.size() ? platform::Rgb565ToRgb(colours[c]) : 0;
    gif.push_back(static_cast<uint8_t>(rgb & 255));
    gif.push_back(static_cast<uint8_t>((rgb >> 8) & 255));
    gif.push_back(static_cast<uint8_t>((rgb >> 16) & 255));
  }
  gif.push_back(0x2C);  // image descriptor
  PutU16(gif, 0);
  PutU16(gif, 0);
  PutU16(gif, s.Width());
  PutU16(gif, s.Height());
  gif.push_back(0);  // no local table, not interlaced
  gif.push_back(static_cast<uint8_t>(min_code_size));
  const std::vector<uint8_t> data = Compress(indices, min_code_size);
  for (size_t pos = 0; pos < data.size(); pos += 255) {
    const size_t n = std::min<size_t>(255, data.size() - pos);
    gif.push_back(static_cast<uint8_t>(n));
    gif.insert(gif.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
               data.begin() + static_cast<std::ptrdiff_t>(pos + n));
  }
  gif.push_back(0);     // end of the image data
  gif.push_back(0x3B);  // trailer
  return gif;
}

void SaveGif(const platform::Surface& s, const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = EncodeGif(s);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.close();
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sampledata
