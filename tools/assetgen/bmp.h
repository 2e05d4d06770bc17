// In-memory RGB images and their encoding as the uncompressed 24-bit bitmaps the game loads.
#ifndef ASSETGEN_BMP_H
#define ASSETGEN_BMP_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct cRgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const cRgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const cRgb& o) const { return !(*this == o); }
};

// The colour the game's image bank turns transparent.
constexpr cRgb kKeyColour{255, 0, 255};

// True when a 16-bit screen would store c exactly like the key (R and B round to 31, G to 0),
// so that an opaque pixel of that colour would vanish in the game.
bool MapsOntoKey(cRgb c);

class cImage {
public:
    cImage() = default;
    cImage(int width, int height, cRgb fill = kKeyColour);
    int Width() const { return w; }
    int Height() const { return h; }
    cRgb At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    void Set(int x, int y, cRgb c);  // ignores points outside the canvas
    bool IsKey(int x, int y) const { return At(x, y) == kKeyColour; }
    void FillRect(int x, int y, int rw, int rh, cRgb c);
    // Copies src's opaque pixels with its top-left at (x, y), each as a scale x scale block.
    void Draw(const cImage& src, int x, int y, int scale = 1);
    cImage Mirrored() const;

private:
    int w = 0, h = 0;
    std::vector<cRgb> px;
};

// BITMAPFILEHEADER + BITMAPINFOHEADER, BI_RGB, rows bottom-up, each padded to 4 bytes.
std::vector<uint8_t> EncodeBmp(const cImage& image);

}  // namespace assetgen

#endif
