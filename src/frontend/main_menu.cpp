/*
 * Builds the first menu: five labelled items placed as a column, a logo centred across the top and
 * three flush-left text lines near the bottom. Activate turns the index of the chosen item into a
 * flow code for the caller. Before returning, it stores the next screen or the demo flag, and it
 * plays the confirm sound for every item but quit.
 */
#include "frontend/main_menu.h"

#include "audio/audio_system.h"
#include "frame/settings.h"

namespace {

// The order matches the indices Activate switches on: 0 starts a battle, 3 starts the
// demonstration and 4 quits.
const char* const kItemTexts[cMainMenu::ItemCount] = {"START NEW GAME", "GAME OPTIONS", "AUDIO OPTIONS", "DEMO MODE",
                                                      "QUIT"};

}  // namespace

// Everything is built on layer 8 at the origin and then moved into place.
cMainMenu::cMainMenu()
    : cFrontendScreen(ItemCount, items),
      items{{0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}},
      versionLabel(0.0f, 0.0f, LayerOverlay),
      creditLabel(0.0f, 0.0f, LayerOverlay),
      contactLabel(0.0f, 0.0f, LayerOverlay),
      logo(LayerLogo, ImageLogo, 0.0f, 0.0f, 0) {
    for (int i = 0; i < ItemCount; ++i) items[i].SetText(kItemTexts[i]);
    PlaceItems(100.0f);
    CentreX(logo);  // at y 0, above the items

    // Flush left, one label height apart.
    versionLabel.SetLayer(LayerMenu);
    versionLabel.SetText("V0.30B");
    versionLabel.SetPosition(0.0f, 208.0f);
    creditLabel.SetLayer(LayerMenu);
    creditLabel.SetText("MADE BY THE ROTORFRONT PROJECT");
    creditLabel.SetPosition(0.0f, 214.0f);
    contactLabel.SetLayer(LayerMenu);
    contactLabel.SetText("SEE THE README FOR THE CONTROLS");
    contactLabel.SetPosition(0.0f, 220.0f);
}

cMainMenu::~cMainMenu() {}

int cMainMenu::GetScreenId() const { return ScreenMainMenu; }

// Indices outside 0 to 4 return FlowNone and play nothing.
int cMainMenu::Activate(int item) {
    cSettings* settings = cSettings::Instance();
    switch (item) {
    case 0:
        settings->demoMode = 0;  // a battle after a demonstration is the user's again
        cAudioSystem::Instance()->PlayOmniPresent(SoundConfirm, -1);
        return FlowPlay;
    case 1:
        // Set before the return, so it names the target whenever FlowSwitchScreen comes back.
        nextScreen = ScreenOptions;
        cAudioSystem::Instance()->PlayOmniPresent(SoundConfirm, -1);
        return FlowSwitchScreen;
    case 2:
        nextScreen = ScreenAudio;
        cAudioSystem::Instance()->PlayOmniPresent(SoundConfirm, -1);
        return FlowSwitchScreen;
    case 3:
        settings->demoMode = 1;
        cAudioSystem::Instance()->PlayOmniPresent(SoundConfirm, -1);
        return FlowPlay;
    case 4:
        return FlowQuit;
    default:
        return FlowNone;
    }
}
