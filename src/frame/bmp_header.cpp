#include "frame/bmp_header.h"

namespace {
const size_t kInfoSizeAt = 14;   // after "BM", the file size, two reserved words and the offset
const size_t kDimensionsAt = 18;
const uint32_t kCoreHeader = 12;
const uint32_t kInfoHeader = 40;

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The two's complement reading of a 32-bit field, with no conversion that depends on the compiler.
int64_t Signed32(uint32_t v) {
    return v < 0x80000000u ? static_cast<int64_t>(v) : static_cast<int64_t>(v) - 0x100000000LL;
}
}  // namespace

bool BmpHeaderIsSane(const uint8_t* bytes, size_t size) {
    if (!bytes || size < kDimensionsAt + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    uint32_t infoSize = Le32(bytes + kInfoSizeAt);
    int64_t width = 0, height = 0;
    if (infoSize == kCoreHeader) {
        width = Le16(bytes + kDimensionsAt);
        height = Le16(bytes + kDimensionsAt + 2);
    } else if (infoSize >= kInfoHeader) {
        if (size < kDimensionsAt + 8) return false;
        width = Signed32(Le32(bytes + kDimensionsAt));
        height = Signed32(Le32(bytes + kDimensionsAt + 4));
    } else {
        return false;  // SDL would read it as the 40-byte header, past its end
    }
    if (height < 0) height = -height;
    return width >= 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide;
}
