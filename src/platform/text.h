// Fonts for the surfaces' text drawing: one TrueType face at one pixel size,
// rendered without anti-aliasing, glyphs cached as 1-bit masks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Surface;

struct Glyph {
  int advance = 0;
  int left = 0;  // offset of the mask from the pen position
  int top = 0;   // offset of the mask from the line top
  int width = 0;
  int height = 0;
  std::vector<uint8_t> mask;  // width x height, 1 = ink
};

class Font {
 public:
  // Opens the face at the given pixel size; throws std::runtime_error naming
  // the file when it cannot.
  Font(const std::filesystem::path& file, int pixel_size);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return pixel_size_; }
  int LineSkip() const { return line_skip_; }
  const Glyph& GlyphOf(char32_t c) const;
  // Width in pixels of a UTF-8 text.
  int TextWidth(std::string_view utf8) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int pixel_size_;
  int line_skip_ = 0;
  mutable std::unordered_map<char32_t, Glyph> cache_;
};

// The Japanese Gothic face the game's texts are drawn in; throws naming the
// places looked in when none is installed. QRZT_FONT overrides the search.
std::filesystem::path FindGothicFont();

// Decodes one code point from UTF-8 at pos, advancing pos; invalid bytes
// decode as U+FFFD one byte at a time.
char32_t NextCodePoint(std::string_view s, size_t& pos);

}  // namespace platform
