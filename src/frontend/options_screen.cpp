/*
 * Shows five settings as editable items plus Back, and writes each change straight into the
 * settings singleton. Adjust moves the chosen value within its range, or flips the team. It then
 * rebuilds every text through RefreshTexts and plays a sound, and it always returns FlowNone, so
 * the screen stays up.
 */
#include "frontend/options_screen.h"

#include <cstdio>

#include "audio/audio_system.h"
#include "frame/settings.h"

namespace {

const char* const kDifficultyNames[] = {"EASY", "MEDIUM", "HARD"};
const char* const kShrapnelNames[] = {"NORMAL", "CRAZY"};
const char* const kTeamNames[] = {"GREEN", "BLUE"};

// A hand-edited options file may hold anything; show the nearest name rather than read past
// the table.
const char* NameWithin(const char* const* names, int count, int value) {
    // Clamps rather than indexes: with a count of 3, a value of 5 shows the third name and -1
    // shows the first.
    if (value < 0) value = 0;
    if (value > count - 1) value = count - 1;
    return names[value];
}

}  // namespace

cOptionsScreen::cOptionsScreen()
    : cSubScreen(ItemCount, items),
      items{{0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}} {
    RefreshTexts();
    PlaceItems(90.0f);
}

cOptionsScreen::~cOptionsScreen() {}

int cOptionsScreen::GetScreenId() const { return ScreenOptions; }

int cOptionsScreen::Adjust(int item, int step) {
    cSettings* s = cSettings::Instance();
    switch (item) {
    case ItemMap:
        // The bound is computed as long long, so a mapCount of 0 gives an upper bound of -1.
        s->map = StepWithin(s->map, step, 0, static_cast<long long>(s->mapCount) - 1);
        break;
    case ItemDifficulty:
        s->difficulty = StepWithin(s->difficulty, step, 0, 2);
        break;
    case ItemStartLives:
        s->startLives = StepWithin(s->startLives, step, 1, 20);
        break;
    case ItemShrapnel:
        s->shrapnel = StepWithin(s->shrapnel, step, 0, 1);
        break;
    case ItemUserTeam:
        // Either way flips the team; a stray value becomes green rather than staying stray.
        s->userTeam = s->userTeam == 0 ? 1 : 0;
        break;
    default:
        // Back, or any other index, changes nothing and skips both the refresh and the sound.
        return FlowNone;
    }
    RefreshTexts();
    // Also when the value stood at its end: the user hears that the press was taken.
    cAudioSystem::Instance()->PlayOmniPresent(SoundValueChange, -1);
    return FlowNone;
}

void cOptionsScreen::RefreshTexts() {
    const cSettings* s = cSettings::Instance();
    char text[100];
    // At least two digits: map 3 shows as MAP <03>.
    std::snprintf(text, sizeof text, "MAP <%02d>", s->map);
    items[ItemMap].SetText(text);
    std::snprintf(text, sizeof text, "DIFFICULTY <%s>", NameWithin(kDifficultyNames, 3, s->difficulty));
    items[ItemDifficulty].SetText(text);
    std::snprintf(text, sizeof text, "START LIVES <%d>", s->startLives);
    items[ItemStartLives].SetText(text);
    std::snprintf(text, sizeof text, "SHRAPNEL <%s>", NameWithin(kShrapnelNames, 2, s->shrapnel));
    items[ItemShrapnel].SetText(text);
    // Zero shows green and any other value blue, the same test Adjust uses to flip the team.
    std::snprintf(text, sizeof text, "USER TEAM <%s>", kTeamNames[s->userTeam == 0 ? 0 : 1]);
    items[ItemUserTeam].SetText(text);
    items[ItemBack].SetText("BACK");
    // Centred only after all texts are set, since a new text such as MEDIUM in place of EASY
    // changes an item's width.
    for (cLabel& item : items) CentreX(item);
}
