// Sound files that SDL cannot convert used to crash the game at start-up inside SDL: each
// small fixture here is checked on its own and then loaded into a group with the mixer open.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "audio/wav_header.h"
#include "audio_fixture.h"

namespace {

class cWavBytes {
public:
    cWavBytes& Tag(const char* t) {
        bytes.insert(bytes.end(), t, t + 4);
        return *this;
    }
    cWavBytes& U16(uint32_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    cWavBytes& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    cWavBytes& Fill(size_t n, uint8_t v) {
        bytes.insert(bytes.end(), n, v);
        return *this;
    }
    // A "fmt " chunk of 16 bytes; the byte rate follows from the rest.
    cWavBytes& Format(uint32_t format, uint32_t channels, uint32_t rate, uint32_t bits, uint32_t blockAlign) {
        return Tag("fmt ").U32(16).U16(format).U16(channels).U32(rate).U32(rate * blockAlign).U16(blockAlign).U16(bits);
    }
    // IMA ADPCM's "fmt " chunk: 4 bits, then the extra size and the samples per block.
    cWavBytes& ImaFormat(uint32_t blockAlign) {
        return Tag("fmt ").U32(20).U16(0x11).U16(1).U32(22050).U32(11100).U16(blockAlign).U16(4).U16(2).U16(505);
    }
    cWavBytes& Data(size_t n, uint8_t v = 0x80) { return Tag("data").U32(static_cast<uint32_t>(n)).Fill(n, v); }
    // "RIFF", the size of what follows it, "WAVE", then the chunks given.
    std::vector<uint8_t> Riff() const {
        cWavBytes head;
        head.Tag("RIFF").U32(static_cast<uint32_t>(bytes.size() + 4)).Tag("WAVE");
        head.bytes.insert(head.bytes.end(), bytes.begin(), bytes.end());
        return head.bytes;
    }

    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Pcm(uint32_t channels, uint32_t rate, uint32_t bits, size_t dataBytes = 2000) {
    return cWavBytes().Format(1, channels, rate, bits, channels * bits / 8).Data(dataBytes).Riff();
}

std::vector<uint8_t> Cut(std::vector<uint8_t> b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

struct cWavCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool playable;
};

void PrintTo(const cWavCase& c, std::ostream* os) { *os << c.name; }

std::vector<cWavCase> Cases() {
    std::vector<cWavCase> cases = {
        {"pcm8_mono_22050", Pcm(1, 22050, 8), true},
        {"pcm16_mono_22050", Pcm(1, 22050, 16), true},
        {"pcm8_stereo_11025", Pcm(2, 11025, 8), true},
        {"pcm16_stereo_44100", Pcm(2, 44100, 16), true},
        {"pcm8_at_4000", Pcm(1, 4000, 8), true},
        {"pcm16_at_96000", Pcm(2, 96000, 16), true},
        {"list_before_the_format",
         cWavBytes().Tag("LIST").U32(4).Tag("INFO").Format(1, 1, 22050, 16, 2).Data(400).Riff(), true},
        {"odd_data_padded_then_a_chunk",
         cWavBytes().Format(1, 1, 22050, 8, 1).Data(1001).Fill(1, 0).Tag("LIST").U32(3).Fill(4, 0).Riff(), true},
        {"odd_data_last_without_its_pad", cWavBytes().Format(1, 1, 22050, 8, 1).Data(1001).Riff(), true},
        // SDL crashes converting these
        {"pcm8_at_100", Pcm(1, 100, 8), false},
        {"pcm8_at_4000000", Pcm(1, 4000000, 8), false},
        {"pcm8_at_0", Pcm(1, 0, 8), false},
        {"ima_adpcm_block_align_0", cWavBytes().ImaFormat(0).Data(256).Riff(), false},
        {"no_channels", cWavBytes().Format(1, 0, 22050, 16, 2).Data(400).Riff(), false},
        // outside what the game plays
        {"pcm16_at_3999", Pcm(1, 3999, 16), false},
        {"pcm16_at_96001", Pcm(1, 96001, 16), false},
        {"ima_adpcm", cWavBytes().ImaFormat(256).Data(256).Riff(), false},
        {"pcm_block_align_0", cWavBytes().Format(1, 1, 22050, 16, 0).Data(400).Riff(), false},
        {"three_channels", Pcm(3, 22050, 16), false},
        {"pcm12", cWavBytes().Format(1, 1, 22050, 12, 2).Data(400).Riff(), false},
        {"pcm24", Pcm(1, 22050, 24), false},
        // broken structure
        {"empty_file", {}, false},
        {"riff_only", {'R', 'I', 'F', 'F'}, false},
        {"truncated_header", Cut(Pcm(1, 22050, 16), 2000 + 8 + 10), false},
        {"not_wave", cWavBytes().Tag("RIFF").U32(4).Tag("AVI ").bytes, false},
        {"no_format", cWavBytes().Data(400).Riff(), false},
        {"data_before_the_format", cWavBytes().Data(400).Format(1, 1, 22050, 16, 2).Riff(), false},
        {"short_format_chunk",
         cWavBytes().Tag("fmt ").U32(14).U16(1).U16(1).U32(22050).U32(44100).U16(2).Data(400).Riff(), false},
        {"data_past_the_end", Cut(Pcm(1, 22050, 16), 100), false},
        {"chunk_size_past_the_end",
         cWavBytes().Tag("LIST").U32(0xffffffffu).Format(1, 1, 22050, 16, 2).Data(400).Riff(), false},
        {"no_data", cWavBytes().Format(1, 1, 22050, 16, 2).Riff(), false},
        // SDL 1.2 reads on without the pad byte: it would see another header than this one
        {"odd_chunk_before_the_data",
         cWavBytes().Tag("LIST").U32(3).Fill(4, 0).Format(1, 1, 22050, 16, 2).Data(400).Riff(), false},
    };
    return cases;
}

class AudioWavHeaderTest : public cAudioTest, public ::testing::WithParamInterface<cWavCase> {};

TEST_P(AudioWavHeaderTest, OnlyPlayableHeadersAreLoaded) {
    const cWavCase& c = GetParam();
    EXPECT_EQ(WavHeaderIsPlayable(c.bytes.data(), c.bytes.size()), c.playable);
    ASSERT_EQ(audio->Open(), 0);
    const std::string path = std::string("audio/") + c.name + ".wav";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                static_cast<std::streamsize>(c.bytes.size()));
    cSampleGroup group;
    EXPECT_EQ(group.Load(path.c_str()), c.playable ? 0 : 1);
    ASSERT_EQ(group.Count(), c.playable ? 1 : 0);
    if (c.playable) {
        EXPECT_GT(group.Get(0)->alen, 0u);
    }
    group.FreeAll();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AudioWavHeaderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<cWavCase>& i) { return std::string(i.param.name); });

// Every prefix of a good file is read without stepping outside it (the sanitizer build sees a
// stray read), and only the whole file passes.
TEST(WavHeaderPrefixes, NoPrefixOfAGoodFileIsPlayable) {
    const std::vector<uint8_t> good =
        cWavBytes().Tag("LIST").U32(4).Tag("INFO").Format(1, 2, 22050, 16, 4).Data(40).Riff();
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(WavHeaderIsPlayable(prefix.data(), prefix.size())) << n << " bytes";
    }
    EXPECT_TRUE(WavHeaderIsPlayable(good.data(), good.size()));
}

// A song is streamed: only its first bytes are read, and the walk ends at its sound data. A
// RIFF song without a format chunk made the mixer free memory twice.
TEST(WavSongHeader, TheHeadUpToTheSoundDataDecides) {
    const std::vector<uint8_t> good = cWavBytes().Format(1, 2, 22050, 16, 4).Data(4000).Riff();
    const size_t head = 44;  // the RIFF header, the format chunk and the data chunk's header
    EXPECT_TRUE(WavSongHeaderIsPlayable(good.data(), head, good.size()));
    EXPECT_FALSE(WavSongHeaderIsPlayable(good.data(), head, good.size() - 1)) << "data past the end";
    EXPECT_FALSE(WavSongHeaderIsPlayable(good.data(), head - 1, good.size())) << "a header not read";
    const std::vector<uint8_t> noFormat = cWavBytes().Tag("junk").U32(10).Fill(10, 0).Data(40).Riff();
    EXPECT_FALSE(WavSongHeaderIsPlayable(noFormat.data(), noFormat.size(), noFormat.size()));
    const std::vector<uint8_t> adpcm = cWavBytes().ImaFormat(0).Data(40).Riff();
    EXPECT_FALSE(WavSongHeaderIsPlayable(adpcm.data(), adpcm.size(), adpcm.size()));
}

}  // namespace
