// Scratch folders and bitmap reading for the image generator's tests.
#ifndef TESTS_TOOLS_IMAGE_TEST_SUPPORT_H
#define TESTS_TOOLS_IMAGE_TEST_SUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bmp.h"
#include "common.h"
#include "scratch_dir.h"

namespace imagetest {

inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

inline uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Reads the generator's own 24-bit bottom-up bitmaps; an empty image when the file is not one.
inline assetgen::cImage ReadBmp(const std::string& path) {
    std::string text;
    if (!assetgen::ReadTextFile(path, text) || text.size() < 54) return assetgen::cImage();
    std::vector<uint8_t> b(text.begin(), text.end());
    int w = static_cast<int>(Le32(b, 18)), h = static_cast<int>(Le32(b, 22));
    if (b[0] != 'B' || b[1] != 'M' || Le16(b, 28) != 24 || w <= 0 || h <= 0) return assetgen::cImage();
    size_t rowBytes = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3), offset = Le32(b, 10);
    if (b.size() < offset + rowBytes * h) return assetgen::cImage();
    assetgen::cImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t p = offset + (h - 1 - y) * rowBytes + x * 3;
            img.Set(x, y, assetgen::cRgb{b[p + 2], b[p + 1], b[p]});
        }
    return img;
}

}  // namespace imagetest

#endif
