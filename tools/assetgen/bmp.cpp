/*
 * Images are kept as a row-major vector of colours in which the key colour marks transparency, and
 * new canvases start filled with the key. FillRect, Draw and Mirrored all write through Set, so
 * their edges clip to the canvas. EncodeBmp turns a finished image into a 24-bit bitmap through
 * cByteWriter.
 */
#include "bmp.h"

#include "common.h"

namespace assetgen {

// Red and blue at 248 or above keep all of their top five bits set, and green at 3 or below has
// its top six bits clear (4 would already become 1).
bool MapsOntoKey(cRgb c) { return c.r >= 248 && c.g <= 3 && c.b >= 248; }

cImage::cImage(int width, int height, cRgb fill)
    : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}

void cImage::Set(int x, int y, cRgb c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // Row-major storage: (2, 1) on a 4-wide image is index 6.
    px[static_cast<size_t>(y) * w + x] = c;
}

void cImage::FillRect(int x, int y, int rw, int rh, cRgb c) {
    for (int j = 0; j < rh; ++j)
        for (int i = 0; i < rw; ++i) Set(x + i, y + j, c);
}

// Key pixels are skipped, so the destination keeps what lay beneath them.
void cImage::Draw(const cImage& src, int x, int y, int scale) {
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i)
            if (!src.IsKey(i, j)) FillRect(x + i * scale, y + j * scale, scale, scale, src.At(i, j));
}

cImage cImage::Mirrored() const {
    cImage m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.Set(w - 1 - x, y, At(x, y));
    return m;
}

std::vector<uint8_t> EncodeBmp(const cImage& image) {
    // Rows round up to four bytes: a 5-wide image needs 15 bytes, stored as 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(image.Width()) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.Height());
    const uint32_t headerBytes = 14 + 40;
    cByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(headerBytes + pixelBytes);
    out.U32(0);  // reserved
    out.U32(headerBytes);
    out.U32(40);
    out.U32(static_cast<uint32_t>(image.Width()));
    out.U32(static_cast<uint32_t>(image.Height()));  // positive: bottom-up
    out.U16(1);                                       // planes
    out.U16(24);
    out.U32(0);  // BI_RGB
    out.U32(pixelBytes);
    out.U32(2835);  // 72 dpi, for viewers that care
    out.U32(2835);
    out.U32(0);
    out.U32(0);
    // The positive height written above means the bottom row comes first.
    for (int y = image.Height() - 1; y >= 0; --y) {
        uint32_t written = 0;
        for (int x = 0; x < image.Width(); ++x, written += 3) {
            cRgb c = image.At(x, y);
            out.U8(c.b);
            out.U8(c.g);
            out.U8(c.r);
        }
        for (; written < rowBytes; ++written) out.U8(0);
    }
    return out.bytes;
}

}  // namespace assetgen
