// The bitmap header check on its own: what it lets through to SDL and what it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "frame/bmp_header.h"

namespace {

// Appends the lowest `bytes` bytes of v, least significant first; Le(b, 54, 4) appends 54, 0, 0,
// 0.
void Le(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// "BM", the file size, the reserved words, the pixel offset, then the info header's size and
// the dimensions as wide as that header keeps them, and a little more.
std::vector<uint8_t> Header(uint32_t infoSize, uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {'B', 'M'};
    Le(b, 1000, 4);
    Le(b, 0, 4);
    // The pixels follow the 14-byte file header and the info header.
    Le(b, 14 + infoSize, 4);
    Le(b, infoSize, 4);
    // A 12-byte core header keeps width and height in 16-bit fields, the larger headers in 32-bit
    // ones, so core_huge's 65535 is the most a core header can claim.
    int side = infoSize == 12 ? 2 : 4;
    Le(b, width, side);
    Le(b, height, side);
    Le(b, 1, 2);   // planes
    Le(b, 24, 2);  // bits
    return b;
}

// `sane` is the answer BmpHeaderIsSane is expected to give for `bytes`.
struct cHeaderCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool sane;
};

// Lets the test framework print a failing case by its name rather than its bytes.
void PrintTo(const cHeaderCase& c, std::ostream* os) { *os << c.name; }

std::vector<cHeaderCase> Cases() {
    std::vector<uint8_t> notBm = Header(40, 4, 4);
    notBm[1] = 'A';
    std::vector<uint8_t> cut = Header(40, 4, 4);
    // 24 bytes keep the file header (14), the info size (4), the width (4) and only half the
    // height.
    cut.resize(24);
    // Each side may reach 4096; a top-down image gives its height as a negative number, and
    // 0x80000000 read as a signed height is INT32_MIN, whose negation has no int.
    std::vector<cHeaderCase> cases = {
        {"info_small", Header(40, 16, 16), true},
        {"info_largest", Header(40, 4096, 4096), true},
        {"info_top_down", Header(40, 64, static_cast<uint32_t>(-80)), true},
        {"info_top_down_largest", Header(40, 1, static_cast<uint32_t>(-4096)), true},
        {"v5_header", Header(124, 32, 32), true},
        {"core_small", Header(12, 8, 8), true},
        {"core_largest", Header(12, 4096, 4096), true},
        {"info_too_wide", Header(40, 4097, 1), false},
        {"info_too_tall", Header(40, 1, 4097), false},
        {"info_top_down_too_tall", Header(40, 1, static_cast<uint32_t>(-4097)), false},
        {"info_most_negative_height", Header(40, 1, 0x80000000u), false},
        {"info_negative_width", Header(40, static_cast<uint32_t>(-4), 4), false},
        {"info_huge", Header(40, 60000, 60000), false},
        {"core_huge", Header(12, 65535, 65535), false},
        {"core_too_wide", Header(12, 4097, 4), false},
        {"odd_header_size", Header(16, 4, 4), false},
        {"not_bm", notBm, false},
        {"cut_short", cut, false},
        {"empty", {}, false},
    };
    return cases;
}

class BmpHeaderTest : public ::testing::TestWithParam<cHeaderCase> {};

TEST_P(BmpHeaderTest, RefusesClaimsBeyondTheLargestImage) {
    const cHeaderCase& c = GetParam();
    // The empty case passes size 0 together with whatever data() gives for an empty vector.
    EXPECT_EQ(BmpHeaderIsSane(c.bytes.data(), c.bytes.size()), c.sane);
}

// Each case's name becomes its test's name, so names must stay unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Headers, BmpHeaderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<cHeaderCase>& i) { return std::string(i.param.name); });

}  // namespace
