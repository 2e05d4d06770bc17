/*
 * Parses a text font into one row bitmask per glyph row, then draws with it. The parser is a small
 * state machine: while rowsDone is below kGlyphSize it reads rows of glyph current; otherwise it
 * expects a 'glyph' directive. After the last line it checks that every glyph was defined, that
 * the space (index 0) is blank and that every other glyph has ink. DrawGlyph is shared by the
 * sheet renderer and DrawText.
 */
#include "font.h"

#include <cctype>
#include <sstream>

namespace assetgen {

namespace {

// Trailing blanks are trimmed so a row's length is checked exactly; leading blanks stay and make
// the row fail.
std::string TrimRight(const std::string& s) {
    size_t end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string Describe(int index) {
    int c = kFirstChar + index;
    if (c == 32) return "space";
    return std::string("'") + static_cast<char>(c) + "'";
}

}  // namespace

bool ParseFont(const std::string& file, const std::string& text, cFont& font, Diagnostic& diag) {
    font = cFont();
    std::vector<std::string> lines = SplitLines(text);
    // Lines are kept rather than flags so later errors can point at a glyph's header line.
    int defined[kGlyphCount] = {};  // line of each glyph's block, 0 while missing
    // Starting at a full count makes the first meaningful line a directive.
    int current = -1, rowsDone = kGlyphSize;
    for (size_t i = 0; i < lines.size(); ++i) {
        int line = static_cast<int>(i) + 1;
        std::string s = TrimRight(lines[i]);
        // A line starting with '#' is skipped even between a glyph's rows.
        if (!s.empty() && s[0] == '#') continue;
        if (rowsDone < kGlyphSize) {
            if (static_cast<int>(s.size()) != kGlyphSize)
                return Fail(diag, file, line, "glyph row is " + std::to_string(s.size()) + " wide, expected 5");
            uint8_t mask = 0;
            for (int x = 0; x < kGlyphSize; ++x) {
                // The leftmost column is the highest bit: with 5 columns "X...X" gives binary
                // 10001.
                if (s[x] == 'X') mask |= static_cast<uint8_t>(1 << (kGlyphSize - 1 - x));
                else if (s[x] != '.')
                    return Fail(diag, file, line, std::string("glyph pixel '") + s[x] + "': use X or .");
            }
            font.glyphs[current][rowsDone++] = mask;
            continue;
        }
        if (s.empty()) continue;
        std::istringstream ss(s);
        std::string key, which, extra;
        ss >> key >> which >> extra;
        if (key.empty()) return Fail(diag, file, line, StrayBlankMessage(s));
        if (key != "glyph") return Fail(diag, file, line, "unknown directive '" + key + "'");
        int c = -1;
        if (which == "space") c = 32;
        else if (which.size() == 1 && which[0] != ' ') c = static_cast<unsigned char>(which[0]);
        if (c < kFirstChar || c >= kFirstChar + kGlyphCount || !extra.empty())
            return Fail(diag, file, line, "expected 'glyph C' with C from '!' to '_', or 'glyph space'");
        current = c - kFirstChar;
        if (defined[current]) return Fail(diag, file, line, "glyph " + Describe(current) + " defined twice");
        defined[current] = line;
        rowsDone = 0;
    }
    // A file that ends mid-glyph names that glyph's header line; current is set whenever rowsDone
    // is below full.
    if (rowsDone < kGlyphSize)
        return Fail(diag, file, defined[current], "glyph " + Describe(current) + " has too few rows");
    for (int g = 0; g < kGlyphCount; ++g) {
        if (!defined[g]) return Fail(diag, file, 0, "glyph " + Describe(g) + " is missing");
        bool ink = false;
        for (uint8_t row : font.glyphs[g]) ink = ink || row != 0;
        if (g == 0 && ink) return Fail(diag, file, defined[g], "the space must stay empty");
        if (g != 0 && !ink) return Fail(diag, file, defined[g], "glyph " + Describe(g) + " is empty");
    }
    return true;
}

static void DrawGlyph(cImage& dst, const cFont& font, int index, int x, int y, cRgb ink, int scale) {
    for (int r = 0; r < kGlyphSize; ++r)
        for (int c = 0; c < kGlyphSize; ++c)
            if (font.glyphs[index][r] & (1 << (kGlyphSize - 1 - c)))
                dst.FillRect(x + c * scale, y + r * scale, scale, scale, ink);
}

cImage RenderFontSheet(const cFont& font, cRgb ink) {
    // 16 glyphs across by 4 down, packed edge to edge on a key background.
    cImage sheet(16 * kGlyphSize, 4 * kGlyphSize);
    for (int g = 0; g < kGlyphCount; ++g)
        DrawGlyph(sheet, font, g, (g % 16) * kGlyphSize, (g / 16) * kGlyphSize, ink, 1);
    return sheet;
}

void DrawText(cImage& dst, const cFont& font, int x, int y, const std::string& text, cRgb ink, int scale) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Upper-casing lets lowercase text draw with the capital glyphs, and characters outside
        // the set fall back to the blank space.
        int c = std::toupper(static_cast<unsigned char>(text[i]));
        int index = (c >= kFirstChar && c < kFirstChar + kGlyphCount) ? c - kFirstChar : 0;
        // Each character advances one glyph width plus a one-column gap, all times scale.
        DrawGlyph(dst, font, index, x + static_cast<int>(i) * (kGlyphSize + 1) * scale, y, ink, scale);
    }
}

int TextWidth(const std::string& text, int scale) {
    // The last character has no trailing gap: "AB" at scale 2 with 5-wide glyphs is (12 - 1) * 2 =
    // 22.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * (kGlyphSize + 1) - 1) * scale;
}

}  // namespace assetgen
