/*
 * Keeps the audio screen's two level items in step with the settings. Left and right step a level
 * within 0..15 through the settings' setters, which pass it to the audio at once. The item texts
 * are then rebuilt and centred again.
 */
#include "frontend/audio_screen.h"

#include <cstdio>

#include "audio/audio_system.h"
#include "frame/settings.h"

namespace {
const int kMaxLevel = 15;
}

cAudioScreen::cAudioScreen() : cSubScreen(ItemCount, items), items{{0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}} {
    // The texts are set before PlaceItems, which centres each item as it moves it to the menu
    // layer at y 100, 120 and 140.
    RefreshTexts();
    PlaceItems(100.0f);
}

cAudioScreen::~cAudioScreen() {}

int cAudioScreen::GetScreenId() const { return ScreenAudio; }

// Left and right on BACK fall through both branches. Every path returns FlowNone, so adjusting
// never switches screens.
int cAudioScreen::Adjust(int item, int step) {
    cSettings* s = cSettings::Instance();
    if (item == ItemMusicVolume) {
        // At 15 a step of +1 stays at 15, and at 0 a step of -1 stays at 0. The setter clamps to
        // 0..15 again.
        s->SetMusicVolume(StepWithin(s->musicVolume, step, 0, kMaxLevel));
        RefreshTexts();
    } else if (item == ItemSfxVolume) {
        s->SetSfxVolume(StepWithin(s->sfxVolume, step, 0, kMaxLevel));
        RefreshTexts();
        // After the level is set, so the user hears the new one.
        cAudioSystem::Instance()->PlayOmniPresent(SoundValueChange, -1);
    }
    return FlowNone;
}

void cAudioScreen::RefreshTexts() {
    const cSettings* s = cSettings::Instance();
    char text[100];
    std::snprintf(text, sizeof text, "MUSIC VOLUME <%d>", s->musicVolume);
    items[ItemMusicVolume].SetText(text);
    std::snprintf(text, sizeof text, "SFX VOLUME <%d>", s->sfxVolume);
    items[ItemSfxVolume].SetText(text);
    items[ItemBack].SetText("BACK");
    for (cLabel& item : items) CentreX(item);
}
