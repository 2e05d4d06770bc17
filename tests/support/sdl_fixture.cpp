/*
 * Gives each test a fresh working folder under /tmp with images, audio and maps subfolders, and a
 * 320x240 16-bit video mode handed to the display. It also provides writers for the bitmaps,
 * fonts, tones and text files the game loads. TearDown goes back to the earlier folder and deletes
 * the temporary one. It does not shut SDL down.
 */
#include "support/sdl_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/display.h"

void cSdlTest::SetUp() {
    char cwd[4096];
    // The current folder is saved so that TearDown can return to it.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previousFolder = cwd;
    char pattern[] = "/tmp/rotorfront-test-XXXXXX";
    // mkdtemp fills in the XXXXXX of the pattern in place, so afterwards the pattern holds the new
    // folder's path.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    // From here on, relative paths resolve inside the temporary folder.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    mkdir("images", 0755);
    mkdir("audio", 0755);
    mkdir("maps", 0755);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // 16 bits per pixel, which PixelAt and MapRgb rely on when they treat each pixel as a Uint16.
    screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    cDisplay::Instance()->Init(screen);
}

void cSdlTest::TearDown() {
    // A failure to return is reported, and the folder is still removed.
    if (chdir(previousFolder.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previousFolder;
    // The folder is empty only when SetUp stopped before mkdtemp succeeded.
    if (!folder.empty()) {
        std::string cmd = "rm -rf '" + folder + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << folder;
    }
}

void cSdlTest::WriteBmp(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    // The masks put red in the highest byte of each 24-bit pixel.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

void cSdlTest::WriteSolidFont(const std::string& path, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 80, 20, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    // The 80x20 image holds 16 x 4 = 64 cells of 5x5. The top-left cell, the space, is painted
    // magenta, the transparent key, so it draws nothing.
    SDL_Rect space = {0, 0, 5, 5};
    SDL_FillRect(s, &space, SDL_MapRGB(s->format, 255, 0, 255));
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

void cSdlTest::WriteAllImages() {
    struct Family {
        const char* pattern;
        int count;
        int w, h;
    };
    const Family families[] = {
        {"images/rocket_%d.bmp", 8, 16, 16}, {"images/bullet.bmp", 0, 2, 2},   {"images/bomb_%d.bmp", 3, 5, 8},
        {"images/bunk_%d.bmp", 4, 48, 20},   {"images/sbunk.bmp", 0, 48, 28},  {"images/mapgun_%d.bmp", 2, 15, 16},
        {"images/ball_%d.bmp", 2, 38, 16},   {"images/ground.bmp", 0, 64, 4},  {"images/grave_%d.bmp", 2, 8, 8},
        {"images/smoke_%d.bmp", 3, 12, 12},  {"images/shrap_%d.bmp", 3, 3, 3}, {"images/logo.bmp", 0, 256, 80},
        {"images/mark_%d.bmp", 5, 5, 5},     {"images/chop_g_%d.bmp", 9, 30, 22}, {"images/chop_b_%d.bmp", 9, 30, 22},
        {"images/tank_p.bmp", 0, 30, 14},    {"images/tank_c.bmp", 0, 30, 14}, {"images/van_p.bmp", 0, 26, 14},
        {"images/van_c.bmp", 0, 26, 14},     {"images/truck_g_%d.bmp", 2, 32, 16}, {"images/truck_b_%d.bmp", 2, 32, 16},
        {"images/inf_g_%d.bmp", 8, 10, 16},  {"images/inf_b_%d.bmp", 8, 10, 16}, {"images/eng_g_%d.bmp", 4, 10, 16},
        {"images/eng_b_%d.bmp", 4, 10, 16},  {"images/pad_p_%d.bmp", 4, 64, 8}, {"images/pad_c_%d.bmp", 4, 64, 8},
    };
    char path[100];
    for (const Family& f : families) {
        // A count of 0 means a single file whose pattern has no %d, and snprintf ignores the
        // unused argument.
        for (int i = 0; i < (f.count ? f.count : 1); ++i) {
            std::snprintf(path, sizeof path, f.pattern, i);
            WriteBmp(path, f.w, f.h, 200, 200, 200);
        }
    }
    WriteSolidFont("images/font_0.bmp");
    WriteSolidFont("images/font_1.bmp");
}

void cSdlTest::WriteWav(const std::string& path, int ms) {
    // At 22050 Hz, 60 ms gives 22050 * 60 / 1000 = 1323 samples.
    int samples = 22050 * ms / 1000;
    std::vector<unsigned char> b;
    auto u32 = [&b](unsigned v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff); };
    auto u16 = [&b](unsigned v) { b.push_back(v & 0xff); b.push_back((v >> 8) & 0xff); };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    // The RIFF size counts everything after its own field: 4 bytes for WAVE, 24 for the fmt chunk
    // and 8 for the data header make 36, plus 2 bytes per sample.
    tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
    // PCM (format 1), mono, 22050 Hz, a byte rate of 22050 * 2 = 44100, a block of 2 bytes, and 16
    // bits per sample.
    tag("fmt "); u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    tag("data"); u32(samples * 2);
    // A square wave that switches between +3000 and -3000 every 25 samples. The mask keeps the low
    // 16 bits of the negative value, which is its two's complement.
    for (int i = 0; i < samples; ++i) u16(static_cast<unsigned>((i / 25) % 2 ? 3000 : -3000) & 0xffff);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

void cSdlTest::WriteAllSounds(int ms) {
    const char* names[] = {"click", "beep3", "beep", "beep2", "explosion1", "explosion2", "explosion3", "rocket1",
                           "rocket2", "gun2", "gun3", "gun4", "splat1", "splat2", "chopper1"};
    for (const char* n : names) WriteWav(std::string("audio/") + n + ".wav", ms);
}

void cSdlTest::WriteTextFile(const std::string& path, const std::string& text) {
    // Binary mode, so the text is written byte for byte.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string cSdlTest::ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // A file that cannot be opened reads as an empty string.
    ss << in.rdbuf();
    return ss.str();
}

void cSdlTest::PushButton(int button, bool down) {
    SDL_Event e;
    // A button event from joystick 0, placed in SDL's queue for the next poll to read.
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.type = e.type;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

Uint16 cSdlTest::PixelAt(int x, int y) const {
    // Rows are stepped by pitch, which can exceed width times 2.
    const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    return reinterpret_cast<const Uint16*>(row)[x];
}

Uint16 cSdlTest::MapRgb(Uint8 r, Uint8 g, Uint8 b) const {
    return static_cast<Uint16>(SDL_MapRGB(screen->format, r, g, b));
}

void cSdlTest::SaveScreen(const std::string& name) const {
    // ROTORFRONT_ARTIFACTS_DIR comes from the build.
    std::string dir = ROTORFRONT_ARTIFACTS_DIR;
    std::string cmd = "mkdir -p '" + dir + "'";
    // When the folder cannot be made, the screen is simply not saved and the test does not fail.
    if (std::system(cmd.c_str()) != 0) return;
    SDL_SaveBMP(screen, (dir + "/" + name + ".bmp").c_str());
}
