// Whether a bitmap's header claims a size worth handing to SDL. SDL 1.2 trusts the header's
// dimensions and allocates for them before it reads a pixel, so a tiny file claiming huge
// ones costs gigabytes.
#ifndef ROTORFRONT_FRAME_BMP_HEADER_H
#define ROTORFRONT_FRAME_BMP_HEADER_H

#include <cstddef>
#include <cstdint>

// No image of the game comes near this in either direction.
constexpr int kMaxBitmapSide = 4096;
// Enough of the file's start for the check: the file header and the info header's size.
constexpr size_t kBmpHeaderBytes = 26;

// bytes holds the file's first size bytes: "BM", then either the old 12-byte info header with
// 16-bit width and height or one of 40 bytes or more with 32-bit ones. The width must lie in
// 0 to kMaxBitmapSide and the height within kMaxBitmapSide of 0 (negative: stored top down).
// Reads nothing outside bytes[0, size).
bool BmpHeaderIsSane(const uint8_t* bytes, size_t size);

#endif
