#include "frame/app.h"

#include <cstdio>

#include "audio/audio_system.h"
#include "frame/display.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/label.h"
#include "frame/numeric.h"
#include "frame/platform.h"
#include "frame/settings.h"

namespace {

// A global button acts on a press. Once more than the repeat time has passed since, its latch
// lets go, and a button still held acts again on the pass after that. The time only ever needs
// to know whether the repeat time has passed: it stops growing past that, so a button left alone
// for weeks cannot overflow it.
bool GlobalButtonActs(bool held, cPressLatch& latch, int32_t& sinceMs, int dt) {
    if (sinceMs <= ButtonRepeatMs) sinceMs += dt;
    if (latch.Pressed(held)) {
        sinceMs = 0;
        return true;
    }
    if (sinceMs > ButtonRepeatMs) latch.Rearm();
    return false;
}

}  // namespace

cApp::cApp()
    : inBattle(0), screen(nullptr), lastTicks(0), volumeKeyLatch{}, volumeKeyTime(0), songKeyLatch{}, songKeyTime(0),
#ifdef ROTORFRONT_DIAG
      fpsLabel(nullptr),
#endif
      quit(false) {
}

cApp::~cApp() {
#ifdef ROTORFRONT_DIAG
    delete fpsLabel;
#endif
}

int cApp::Init() {
    inBattle = 0;
    volumeKeyLatch.Rearm();
    volumeKeyTime = 0;
    songKeyLatch.Rearm();
    songKeyTime = 0;
    SeedRandom();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        std::fprintf(stderr, "Couldn't init SDL: %s\n", SDL_GetError());
        return 1;
    }
    screen = cPlatform::Instance()->OpenScreen();
    if (!screen) {
        std::fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
        return 1;
    }
    SDL_ShowCursor(0);
    if (cDisplay::Instance()->Init(screen) != 0) return 1;
    if (cImageBank::Instance()->LoadAll(screen) != 0) return 1;
    if (cAudioSystem::Instance()->Open() != 0) return 1;
    cInput::Instance()->Init();
    cSettings::Instance();
    return 0;
}

int32_t cApp::Tick() {
    uint32_t now = SDL_GetTicks();
    int32_t dt = static_cast<int32_t>(now - lastTicks);
    lastTicks = now;
    return dt;
}

void cApp::BeginLoop() {
    frontend.Start();
    lastTicks = SDL_GetTicks();
#ifdef ROTORFRONT_DIAG
    fpsLabel = new cLabel(0.0f, 0.0f, LayerOverlay);
    fpsLabel->SetPosition(200.0f, 20.0f);
#endif
    quit = false;
}

void cApp::EndLoop() {
    frontend.DestroyScreens();
#ifdef ROTORFRONT_DIAG
    delete fpsLabel;
    fpsLabel = nullptr;
#endif
}

int cApp::Run() {
    BeginLoop();
    for (;;) {
        cInput::Instance()->Poll();
        if (Pass(Tick())) break;
    }
    EndLoop();
    return 0;
}

bool cApp::Pass(int dt) {
    if (dt > 0) {
        cAudioSystem::Instance()->Update(dt);
        if (inBattle == 0) {
            int r = frontend.Update(dt);
            if (r == FlowPlay) {
                frontend.DestroyScreens();
                battle.Start();
                inBattle = 1;
            } else if (r == FlowQuit) {
                quit = true;
            } else {
                cDisplay::Instance()->Render(0.0f, 0.0f);
            }
        } else {
            int r = battle.Update(dt);
            if (r == FlowQuit) {
                battle.End();
                frontend.Start();
                inBattle = 0;
            } else {
                float camX = battle.GetCameraX(screen);
                float camY = battle.GetCameraY(screen);
                cDisplay::Instance()->Render(camX, camY);
            }
        }
#ifdef ROTORFRONT_DIAG
        // Set after drawing, so the readout shows the previous pass's rate.
        char text[100];
        std::snprintf(text, sizeof text, "FPS: %.02f (%d)", static_cast<double>(1000.0f / static_cast<float>(dt)),
                      cSettings::Instance()->songCount);
        fpsLabel->SetText(text);
#endif
    }
    VolumeRule(dt);
    NextSongRule(dt);
    return cInput::Instance()->quitRequested || quit;
}

void cApp::VolumeRule(int dt) {
    cInput* input = cInput::Instance();
    bool down = input->IsButtonDown(PadVolumeDown), up = input->IsButtonDown(PadVolumeUp);
    if (!GlobalButtonActs(down || up, volumeKeyLatch, volumeKeyTime, dt)) return;
    int step = down ? -1 : 1;  // down wins when both are held
    cSettings* settings = cSettings::Instance();
    settings->SetMusicVolume(settings->musicVolume + step);
    settings->SetSfxVolume(settings->sfxVolume + step);
}

// The purchase shift blocks the button, and pressing the shift counts as letting it go.
void cApp::NextSongRule(int dt) {
    cInput* input = cInput::Instance();
    bool held = !input->IsButtonDown(PadShift) && input->IsButtonDown(PadNextSong);
    if (GlobalButtonActs(held, songKeyLatch, songKeyTime, dt)) cAudioSystem::Instance()->nextSongRequested = true;
}

int cApp::Shutdown() {
    cSettings::Instance()->Save();
    cAudioSystem::Instance()->Close();
    cDisplay::Instance()->ClearLayers();
    cImageBank::Instance()->FreeAll();
    cInput::Instance()->Shutdown();
    cPlatform::Instance()->CloseScreen();
    SDL_Quit();
    return 0;
}
