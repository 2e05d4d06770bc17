// The generator's font source: whatever the text, ParseFont either refuses it with a message or
// gives 64 glyphs of 5-pixel rows, an empty space and inked others, that render as an 80x20 sheet.
#include <cstddef>
#include <cstdint>
#include <string>

#include "font.h"
#include "generator_check.h"

using namespace assetgen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "font.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cFont font;
    Diagnostic diag;
    if (!ParseFont(file, text, font, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    for (int g = 0; g < kGlyphCount; ++g) {
        bool ink = false;
        for (uint8_t row : font.glyphs[g]) {
            FUZZ_CHECK(row < (1 << kGlyphSize));
            ink = ink || row != 0;
        }
        FUZZ_CHECK(ink == (g != 0));
    }
    cImage sheet = RenderFontSheet(font, cRgb{236, 236, 228});
    FUZZ_CHECK(sheet.Width() == 16 * kGlyphSize && sheet.Height() == 4 * kGlyphSize);
    return 0;
}
