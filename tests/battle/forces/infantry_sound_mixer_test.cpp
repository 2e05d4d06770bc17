// What a soldier's landing is heard doing, with the mixer open over SDL's dummy audio driver: a
// soldier who comes down without an open parachute dies with the splat sound, one who floats
// down under it lands in silence.
#include "audio/audio_system.h"
#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "support/playing_channels.h"

namespace {

class AudioInfantrySoundTest : public cForcesTest {
protected:
    void SetUp() override {
        cForcesTest::SetUp();
        WriteAllSounds(5000);  // long enough that no splat ends by itself before it is counted
        audio = cAudioSystem::Instance();
        ASSERT_EQ(audio->Open(), 0);
    }

    void TearDown() override {
        battle->End();
        battle = nullptr;  // ended here, while the mixer is still open
        audio->Close();    // before the folder goes
        cForcesTest::TearDown();
    }

    // How many channels play a splat.
    int Splats() const { return ChannelsPlaying(*audio, SoundSplat); }

    // Drops a soldier from the side's helicopter with its top at y above x 1000 and updates him
    // until he is on the ground again or gone; the splats started on the way down.
    int Drop(cInfantry* s, float y, int& result) {
        cChopper* chopper = Chopper(0);
        s->SetCarried(true);
        chopper->passengers.push_back(s);
        Hover(chopper, 1000.0f, y);
        chopper->DropPassenger();
        int before = Splats();
        result = 0;
        for (int f = 0; f < 1000 && result == 0; ++f) {
            result = s->Update(20);
            if (!s->falling) break;
        }
        return Splats() - before;
    }

    cAudioSystem* audio = nullptr;
};

}  // namespace

TEST_F(AudioInfantrySoundTest, ALandingWithoutAnOpenParachuteSoundsASplatAndOneUnderItIsSilent) {
    StartField();
    // Dropped low, he is down before his parachute can open.
    cInfantry* low = Add(0, new cInfantry(0.0f, 0, false), 500.0f);
    int result = 0;
    EXPECT_EQ(Drop(low, 236.0f - 22.0f - 5.0f, result), 1);
    EXPECT_EQ(result, 1);
    Team(0)->units.clear();
    delete low;

    // Dropped high, he floats down and walks on in silence; dropped again, the parachute is gone.
    cInfantry* high = Add(0, new cInfantry(0.0f, 0, false), 500.0f);
    EXPECT_EQ(Drop(high, 100.0f, result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(high->falling);
    EXPECT_EQ(Drop(high, 100.0f, result), 1);
    EXPECT_EQ(result, 1);
}
