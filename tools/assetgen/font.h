// The 5x5 bitmap font: a text source of 64 glyph blocks (characters 32 to 95) turned into
// the two 80x20 font sheets, and a text drawer for the contact sheet's labels.
#ifndef ASSETGEN_FONT_H
#define ASSETGEN_FONT_H

#include <array>
#include <cstdint>
#include <string>

#include "bmp.h"
#include "common.h"

namespace assetgen {

constexpr int kGlyphSize = 5;
constexpr int kFirstChar = 32;
constexpr int kGlyphCount = 64;

struct cFont {
    // One row mask per glyph row; bit 4 is the leftmost pixel.
    std::array<std::array<uint8_t, kGlyphSize>, kGlyphCount> glyphs{};
};

bool ParseFont(const std::string& file, const std::string& text, cFont& font, Diagnostic& diag);

// 16 columns by 4 rows of cells, in character order, ink on the transparent key.
cImage RenderFontSheet(const cFont& font, cRgb ink);

// Upper-case text with one blank column between glyphs; characters outside 32..95 draw as space.
void DrawText(cImage& dst, const cFont& font, int x, int y, const std::string& text, cRgb ink,
              int scale = 1);
int TextWidth(const std::string& text, int scale = 1);

}  // namespace assetgen

#endif
