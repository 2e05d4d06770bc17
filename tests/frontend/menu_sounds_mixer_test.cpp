// Which sound each menu action plays, heard through an open mixer: nothing here updates the
// audio system, so every effect keeps its channel and the channels list them in order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/audio_fixture.h"
#include "frame/input.h"
#include "frontend/audio_screen.h"
#include "frontend/frontend.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"

namespace {

// Gives each test an open mixer and a frontend, with the pad's buttons cleared, and destroys the
// frontend's screens before the audio fixture's own teardown runs.
class AudioMenuSoundsTest : public cAudioTest {
protected:
    void SetUp() override {
        cAudioTest::SetUp();
        // ASSERT ends SetUp when the mixer does not open, because every case below reads the
        // channels of that open mixer.
        ASSERT_EQ(audio->Open(), 0);
        // Clears the button word so that nothing held in an earlier test reaches this test's first
        // frontend update.
        cInput::Instance()->buttons = 0;
    }

    void TearDown() override {
        // The screens go first, while the audio fixture is still set up.
        frontend.DestroyScreens();
        cAudioTest::TearDown();
    }

    // Lists the sound group of each occupied channel, in channel order, and skips empty channels.
    // Sounds on channels 0 and 3 give a list of two. A chunk found in no group gives -1.
    std::vector<int> PlayedGroups() const {
        std::vector<int> played;
        for (const cAudioEvent* e : audio->channelEvents) {
            if (!e) continue;
            int group = -1;
            for (int g = 0; g < SoundGroupCount; ++g) {
                // There is no break, so the last group whose chunks include the channel's chunk is
                // the one recorded.
                for (Mix_Chunk* c : audio->sampleGroups[g].chunks) group = c == e->chunk ? g : group;
            }
            played.push_back(group);
        }
        return played;
    }

    // Looks up a screen by its id in the frontend's screen table.
    cFrontendScreen* Screen(int id) { return frontend.screens[id]; }

    cFrontend frontend;
};

TEST_F(AudioMenuSoundsTest, EachActionPlaysItsSoundOrNone) {
    cSettings* settings = cSettings::Instance();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<int> sounds;
    };
    // The expected list for cases that must play nothing.
    const std::vector<int> none;
    const Case cases[] = {
        {"cursor down", [&] { Screen(ScreenMainMenu)->CursorDown(); }, {SoundCursorDown}},
        {"cursor up", [&] { Screen(ScreenAudio)->CursorUp(); }, {SoundCursorUp}},
        {"down and up held together",
         [&] {
             cInput::Instance()->SetButton(PadDown);
             cInput::Instance()->SetButton(PadUp);
             // A single update with both directions held. The case expects the down sound on an
             // earlier channel than the up sound.
             frontend.Update(20);
         },
         {SoundCursorDown, SoundCursorUp}},
        {"main menu items",
         [&] {
             // Each item is activated once, and the expected list has one confirm per activation.
             for (int item = 0; item < cMainMenu::ItemCount; ++item) Screen(ScreenMainMenu)->Activate(item);
         },
         {SoundConfirm, SoundConfirm, SoundConfirm, SoundConfirm}},
        {"main menu left, right, back",
         [&] {
             Screen(ScreenMainMenu)->Adjust(0, -1);
             Screen(ScreenMainMenu)->Adjust(0, 1);
             // Adjusting the main menu either way and going back are all expected to be silent.
             Screen(ScreenMainMenu)->Back();
         },
         none},
        {"options at the ends of their ranges",
         [&] {
             // Each option is put at an end of its range before it is stepped.
             settings->map = 0;
             settings->difficulty = 2;
             settings->startLives = 20;
             settings->shrapnel = 0;
             cFrontendScreen* options = Screen(ScreenOptions);
             options->Adjust(cOptionsScreen::ItemMap, -1);
             options->Adjust(cOptionsScreen::ItemDifficulty, 1);
             options->Adjust(cOptionsScreen::ItemStartLives, 1);
             options->Adjust(cOptionsScreen::ItemShrapnel, -1);
             options->Adjust(cOptionsScreen::ItemUserTeam, 1);
             // There are six adjusts and five expected sounds: every option item sounds, even from
             // an end of its range, and the BACK item adjusts silently.
             options->Adjust(cOptionsScreen::ItemBack, 1);
         },
         {SoundValueChange, SoundValueChange, SoundValueChange, SoundValueChange, SoundValueChange}},
        {"options select on values, then BACK and back",
         [&] {
             for (int item = 0; item <= cOptionsScreen::ItemBack; ++item) Screen(ScreenOptions)->Activate(item);
             // Activating the value items is expected to be silent. Only the BACK item and Back()
             // are expected to sound.
             Screen(ScreenOptions)->Back();
         },
         {SoundBack, SoundBack}},
        {"music volume at 0, then effects at 15",
         [&] {
             settings->SetMusicVolume(0);
             settings->SetSfxVolume(15);
             Screen(ScreenAudio)->Adjust(cAudioScreen::ItemMusicVolume, -1);
             Screen(ScreenAudio)->Adjust(cAudioScreen::ItemMusicVolume, 1);
             Screen(ScreenAudio)->Adjust(cAudioScreen::ItemSfxVolume, 1);
             // Of the three volume adjusts, the case expects exactly one sound, and none from the
             // BACK item.
             Screen(ScreenAudio)->Adjust(cAudioScreen::ItemBack, 1);
         },
         {SoundValueChange}},
        {"audio select on values, then BACK and back",
         [&] {
             for (int item = 0; item <= cAudioScreen::ItemBack; ++item) Screen(ScreenAudio)->Activate(item);
             Screen(ScreenAudio)->Back();
         },
         {SoundBack, SoundBack}},
    };
    // Each case starts from fresh screens, a cleared button word and stopped channels, so only its
    // own action's sounds are listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontend.DestroyScreens();
        cInput::Instance()->buttons = 0;
        frontend.Start();
        // Stops anything Start played, so that it is not counted as the action's sound.
        audio->StopAllChannels();
        c.act();
        EXPECT_EQ(PlayedGroups(), c.sounds);
    }
}

TEST_F(AudioMenuSoundsTest, EffectVolumeChangeSoundsAtTheNewLevel) {
    // One step up from 9 lands at 10.
    cSettings::Instance()->SetSfxVolume(9);
    frontend.Start();
    audio->StopAllChannels();
    Screen(ScreenAudio)->Adjust(cAudioScreen::ItemSfxVolume, 1);
    ASSERT_EQ(PlayedGroups(), std::vector<int>{SoundValueChange});
    for (int channel = 0; channel < cAudioSystem::ChannelCount; ++channel) {
        if (audio->channelEvents[channel]) {
            // Expects the new level times 8, that is 10 * 8 = 80 rather than the old 9 * 8 = 72.
            // The effect must play at the level just set.
            EXPECT_EQ(Mix_Volume(channel, -1), 10 * 8);
        }
    }
}

}  // namespace
