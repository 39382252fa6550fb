// Fonts over SDL2_ttf: each glyph rendered once without anti-aliasing into a
// 1-bit mask, then drawn straight onto 565 surfaces in the fore colour.
#include "platform/text.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace platform {

namespace {

// Starts the TTF library at most once per process; a failed start is remembered, so every later
// call throws again with the same reason instead of retrying.
void InitTtfOnce() {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] {
    if (TTF_Init() != 0) failure = TTF_GetError();
  });
  if (!failure.empty()) throw std::runtime_error("cannot start the font library: " + failure);
}

}  // namespace

// Holds the SDL_ttf handle; ascent is the font's height above the baseline, which places every
// glyph relative to the line top.
struct Font::Impl {
  TTF_Font* font = nullptr;
  int ascent = 0;
};

Font::Font(const std::filesystem::path& file, int pixel_size)
    : impl_(std::make_unique<Impl>()), pixel_size_(pixel_size) {
  InitTtfOnce();
  if (pixel_size <= 0) {
    throw std::runtime_error("font " + file.string() + ": invalid pixel size " + std::to_string(pixel_size));
  }
  impl_->font = TTF_OpenFont(file.c_str(), pixel_size);
  if (!impl_->font) {
    throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
  }
  // Monochrome hinting suits the solid, non-anti-aliased rendering the masks are cut from.
  TTF_SetFontHinting(impl_->font, TTF_HINTING_MONO);
  impl_->ascent = TTF_FontAscent(impl_->font);
  line_skip_ = TTF_FontLineSkip(impl_->font);
}

Font::~Font() {
  if (impl_ && impl_->font) TTF_CloseFont(impl_->font);
}

// Renders a code point on first use and caches it; the reference stays valid because unordered_map
// elements never move on rehash and nothing is erased. A glyph without metrics keeps advance 0;
// one that fails to render keeps an empty mask.
const Glyph& Font::GlyphOf(char32_t c) const {
  if (auto it = cache_.find(c); it != cache_.end()) return it->second;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(impl_->font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.advance = advance;
  }
  // The rendered surface has the line top at row 0 and the pen position at
  // column 0, unless the glyph sticks out above the ascent or left of the
  // pen, in which case the surface grows that way.
  const int origin_x = std::max(0, -minx);
  // Example: ascent 12 and maxy 14 give origin_y 2, so the render has two rows above the line top.
  const int origin_y = std::max(0, maxy - impl_->ascent);
  const SDL_Color white{255, 255, 255, 255};
  if (SDL_Surface* r = TTF_RenderGlyph32_Solid(impl_->font, c, white)) {
    // The solid rendering is 8-bit with index 0 as background; keep the
    // tight box of the ink.
    int x0 = r->w, x1 = -1, y0 = r->h, y1 = -1;
    if (SDL_LockSurface(r) == 0) {
      const auto* px = static_cast<const uint8_t*>(r->pixels);
      // Bytes are read through pitch because rows of an 8-bit surface may be padded past w.
      auto ink = [&](int x, int y) { return px[static_cast<size_t>(y) * r->pitch + x] != 0; };
      for (int y = 0; y < r->h; ++y) {
        for (int x = 0; x < r->w; ++x) {
          if (ink(x, y)) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
          }
        }
      }
      // x1 still -1 means no ink was found, as for a space; the glyph then only advances the pen.
      if (x1 >= 0) {
        // Example: origin_x 1 and first ink column 3 give left 2, the mask's offset from the pen.
        g.left = x0 - origin_x;
        g.top = y0 - origin_y;
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        g.mask.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) {
          for (int x = 0; x < g.width; ++x) {
            g.mask[static_cast<size_t>(y) * g.width + x] = ink(x0 + x, y0 + y) ? 1 : 0;
          }
        }
      }
      SDL_UnlockSurface(r);
    }
    SDL_FreeSurface(r);
  }
  return cache_.emplace(c, std::move(g)).first->second;
}

int Font::TextWidth(std::string_view utf8) const {
  int width = 0;
  // Every call to NextCodePoint advances pos by at least one byte, so the loop ends even on
  // invalid UTF-8.
  for (size_t pos = 0; pos < utf8.size();) width += GlyphOf(NextCodePoint(utf8, pos)).advance;
  return width;
}

// Without a font nothing is drawn. The pen is 64-bit so long texts pushed off the surface cannot
// overflow.
void DrawText(Surface& s, int x, int y, std::string_view text) {
  if (!s.font) return;
  const uint16_t color = RgbTo565(s.fore_color);
  int64_t pen = x;
  for (size_t pos = 0; pos < text.size();) {
    const Glyph& g = s.font->GlyphOf(NextCodePoint(text, pos));
    const int64_t gx = pen + g.left, gy = int64_t{y} + g.top;
    // Only the part of the mask that lies on the surface.
    const int64_t c0 = std::max<int64_t>(0, -gx), c1 = std::min<int64_t>(g.width, s.Width() - gx);
    const int64_t r0 = std::max<int64_t>(0, -gy), r1 = std::min<int64_t>(g.height, s.Height() - gy);
    for (int64_t r = r0; r < r1; ++r) {
      const uint8_t* m = g.mask.data() + r * g.width;
      uint16_t* row = s.Row(static_cast<int>(gy + r));
      for (int64_t c = c0; c < c1; ++c) {
        if (m[c]) row[gx + c] = color;
      }
    }
    pen += g.advance;
  }
}

std::filesystem::path FindGothicFont() {
  // An empty QRZT_FONT counts as unset; a set one naming no regular file throws rather than
  // falling back to the search.
  if (const char* env = std::getenv("QRZT_FONT"); env && *env) {
    const std::filesystem::path p(env);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    throw std::runtime_error("the font named by QRZT_FONT does not exist: " + p.string());
  }
  static const char* const kPlaces[] = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
  };
  std::string looked;
  for (const char* place : kPlaces) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(place, ec)) return place;
    looked += looked.empty() ? "" : ", ";
    looked += place;
  }
  throw std::runtime_error(
      "no Japanese Gothic font found (install fonts-ipafont-gothic or set QRZT_FONT); looked in " + looked);
}

char32_t NextCodePoint(std::string_view s, size_t& pos) {
  constexpr char32_t kReplacement = 0xFFFD;
  // Past the end it returns U+FFFD without moving pos.
  if (pos >= s.size()) return kReplacement;
  const auto b0 = static_cast<uint8_t>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra;
  char32_t cp;
  // Lead bytes C0, C1, F5-FF and stray continuation bytes fall to the else branch and are
  // replaced.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  // Example: size 2, pos 0, extra 2 gives 2 >= 2, so the last continuation byte would lie past the
  // end.
  if (pos + extra >= s.size()) {  // cut off at the end
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<uint8_t>(s[pos + i]);
    // Only the lead byte is consumed, so the following bytes are decoded again on their own.
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are invalid.
  const char32_t min = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  // Consumes the lead byte and all its continuation bytes.
  pos += extra + 1;
  return cp;
}

}  // namespace platform
