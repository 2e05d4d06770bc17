#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/platform.h"
#include "support/sdl_fixture.h"

class InputTest : public cSdlTest {};

namespace {

void PushKey(SDLKey key, bool down) {
    SDL_Event e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = 0;
    e.key.keysym.scancode = 0;
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(InputTest, ButtonsFollowPressesAndReleasesInOrder) {
    cInput* input = cInput::Instance();
    PushButton(4, true);
    PushButton(18, true);
    input->Poll();
    EXPECT_EQ(input->IsButtonDown(4), 1);
    EXPECT_EQ(input->IsButtonDown(18), 1);
    EXPECT_EQ(input->IsButtonDown(0), 0);

    // Released and pressed again between two polls: held throughout. Pressed and released: unseen.
    PushButton(4, false);
    PushButton(4, true);
    PushButton(7, true);
    PushButton(7, false);
    PushButton(12, false);  // never pressed: clears a clear bit
    input->Poll();
    EXPECT_EQ(input->IsButtonDown(4), 1);
    EXPECT_EQ(input->IsButtonDown(7), 0);
    EXPECT_EQ(input->buttons, (1u << 4) | (1u << 18));
}

TEST_F(InputTest, ButtonsPastTheWordChangeNothing) {
    cInput* input = cInput::Instance();
    for (int n : {31, 32, 33, 40, 200, 255}) PushButton(n, true);
    input->Poll();
    EXPECT_EQ(input->buttons, 1u << 31);
    for (int n : {32, 40, 64, 255, -1}) EXPECT_EQ(input->IsButtonDown(n), 0) << n;
    input->SetButton(32);
    input->ClearButton(63);
    EXPECT_EQ(input->buttons, 1u << 31);
}

TEST_F(InputTest, QuitStaysRequested) {
    cInput* input = cInput::Instance();
    SDL_Event e;
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    input->Poll();
    input->Poll();
    EXPECT_TRUE(input->quitRequested);
}

TEST_F(InputTest, KeyboardStandsInForThePad) {
    struct Case { SDLKey key; int button; };
    const Case cases[] = {
        {SDLK_UP, 0},      {SDLK_KP7, 1},    {SDLK_LEFT, 2},  {SDLK_KP1, 3},     {SDLK_DOWN, 4},
        {SDLK_KP3, 5},     {SDLK_RIGHT, 6},  {SDLK_KP9, 7},   {SDLK_p, 8},       {SDLK_n, 9},
        {SDLK_t, 10},      {SDLK_LSHIFT, 11}, {SDLK_b, 12},   {SDLK_r, 13},      {SDLK_d, 14},
        {SDLK_SPACE, 15},  {SDLK_ESCAPE, 15}, {SDLK_PLUS, 16}, {SDLK_EQUALS, 16}, {SDLK_KP_PLUS, 16},
        {SDLK_MINUS, 17},  {SDLK_KP_MINUS, 17}, {SDLK_RETURN, 18},
    };
    cInput* input = cInput::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformKeyToButton(c.key), c.button) << c.key;
        PushKey(c.key, true);
        input->Poll();
        EXPECT_EQ(input->IsButtonDown(c.button), 1) << c.key;
        PushKey(c.key, false);
        input->Poll();
        EXPECT_EQ(input->IsButtonDown(c.button), 0) << c.key;
    }
    EXPECT_EQ(PlatformKeyToButton(SDLK_F1), -1);
    PushKey(SDLK_F1, true);
    input->Poll();
    EXPECT_EQ(input->buttons, 0u);
}

TEST_F(InputTest, NoJoystickIsNotFatal) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    cInput* input = cInput::Instance();
    if (SDL_NumJoysticks() == 0) {
        EXPECT_EQ(input->Init(), 1);
    }
    EXPECT_EQ(input->Shutdown(), 0);
    EXPECT_EQ(input->Shutdown(), 0);
}
