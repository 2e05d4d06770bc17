// The headless test bench: SDL's dummy video driver in the game's 320x240 16-bit mode, a fresh
// working folder per test, and small image and sound fixtures that tests write themselves.
#ifndef ROTORFRONT_TESTS_SDL_FIXTURE_H
#define ROTORFRONT_TESTS_SDL_FIXTURE_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

class cSdlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A w x h 24-bit bitmap filled with one colour; magenta (255, 0, 255) is the transparent key.
    static void WriteBmp(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b);
    // A font image whose 64 cells are solid squares of one colour, except the space's cell,
    // which is empty.
    static void WriteSolidFont(const std::string& path, Uint8 r = 255, Uint8 g = 255, Uint8 b = 255);
    // Every image the bank loads, as small solid bitmaps (the fonts as solid glyph cells).
    static void WriteAllImages();
    // A short 16-bit mono 22050 Hz tone.
    static void WriteWav(const std::string& path, int ms);
    // Every sampled sound the audio system loads.
    // Every sound file of the game, each a tone of the given length.
    static void WriteAllSounds(int ms = 60);
    static void WriteTextFile(const std::string& path, const std::string& text);
    static std::string ReadTextFile(const std::string& path);

    // Pushes a pad button event, as the handheld's joystick delivers it.
    static void PushButton(int button, bool down);
    Uint16 PixelAt(int x, int y) const;
    Uint16 MapRgb(Uint8 r, Uint8 g, Uint8 b) const;
    // Keeps a copy of the screen under the build's artifacts folder, for a person to look at.
    void SaveScreen(const std::string& name) const;

    SDL_Surface* screen = nullptr;
    std::string folder;

private:
    std::string previousFolder;
};

#endif
