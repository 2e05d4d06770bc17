// The game's check of a bitmap's header before SDL reads it: whatever the bytes, it reads none
// outside them (AddressSanitizer watches), whether given the whole file or only the bytes the
// image bank reads first; and a header it passes claims a size SDL can be given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "frame/bmp_header.h"
#include "fuzz_check.h"

namespace {

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }

uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

int64_t Signed32(uint32_t v) {
    return v < 0x80000000u ? static_cast<int64_t>(v) : static_cast<int64_t>(v) - 0x100000000LL;
}

// The header comment's promise, read independently of the check.
void CheckPassed(const uint8_t* data, size_t size) {
    FUZZ_CHECK(size >= 22 && data[0] == 'B' && data[1] == 'M');
    uint32_t info = Le32(data + 14);
    if (info == 12) {
        FUZZ_CHECK(Le16(data + 18) <= kMaxBitmapSide && Le16(data + 20) <= kMaxBitmapSide);
        return;
    }
    FUZZ_CHECK(info >= 40 && size >= 26);
    int64_t w = Signed32(Le32(data + 18)), h = Signed32(Le32(data + 22));
    FUZZ_CHECK(w >= 0 && w <= kMaxBitmapSide && h >= -kMaxBitmapSide && h <= kMaxBitmapSide);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (BmpHeaderIsSane(data, size)) CheckPassed(data, size);
    // What the image bank hands it: the first bytes of the file, in a buffer of exactly that size.
    size_t head = size < kBmpHeaderBytes ? size : kBmpHeaderBytes;
    std::unique_ptr<uint8_t[]> prefix(new uint8_t[head ? head : 1]);
    if (head) std::memcpy(prefix.get(), data, head);
    if (BmpHeaderIsSane(prefix.get(), head)) CheckPassed(prefix.get(), head);
    return 0;
}
