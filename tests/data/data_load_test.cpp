// The generated run folder loads through the game's own loaders.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "audio/audio_system.h"
#include "frame/image_bank.h"
#include "frame/settings.h"
#include "support/sdl_fixture.h"

class GeneratedDataTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        ASSERT_EQ(chdir(ROTORFRONT_DATA_DIR), 0);
    }
};

TEST_F(GeneratedDataTest, EveryImageLoadsIntoTheBank) {
    cImageBank* bank = cImageBank::Instance();
    ASSERT_EQ(bank->LoadAll(screen), 0);
    int frames = 0;
    for (const cImageGroup& g : bank->groups) frames += static_cast<int>(g.images.size());
    for (auto& team : bank->teamGroups)
        for (const cImageGroup& g : team) frames += static_cast<int>(g.images.size());
#ifdef ROTORFRONT_DIAG
    EXPECT_EQ(frames, 96);
#else
    EXPECT_EQ(frames, 91);
#endif
    // The font's cell grid and the logo's room above the menu items.
    SDL_Surface* font = bank->groups[ImageFont].GetImage(0);
    EXPECT_EQ(font->w, 80);
    EXPECT_EQ(font->h, 20);
    SDL_Surface* logo = bank->groups[ImageLogo].GetImage(0);
    EXPECT_LE(logo->w, 320);
    EXPECT_EQ(logo->w % 2, 0);
    EXPECT_LE(logo->h, 88);
    bank->FreeAll();
}

// A unit stands on the ground line by the height of the frame it shows, so each side's group of
// a unit kind, as the game loads it (the soldiers' with the engineers' frames after theirs), has
// frames of one height.
TEST_F(GeneratedDataTest, EveryUnitImageGroupHasFramesOfOneHeight) {
    cImageBank* bank = cImageBank::Instance();
    ASSERT_EQ(bank->LoadAll(screen), 0);
    const TeamImageKind units[] = {TeamImageChopper, TeamImageTank, TeamImageVan, TeamImageTruck, TeamImageInfantry};
    for (int team = 0; team < 2; ++team) {
        EXPECT_EQ(bank->teamGroups[team][TeamImageInfantry].images.size(), 12u);
        for (TeamImageKind kind : units) {
            const cImageGroup& group = bank->teamGroups[team][kind];
            ASSERT_FALSE(group.images.empty()) << team << " " << kind;
            for (SDL_Surface* image : group.images)
                EXPECT_EQ(image->h, group.images[0]->h) << "team " << team << " kind " << kind;
        }
    }
    bank->FreeAll();
}

// Opens the mixer, so its name puts it in the ThreadSanitizer run.
class AudioGeneratedDataTest : public GeneratedDataTest {};

TEST_F(AudioGeneratedDataTest, EverySoundAndSongLoads) {
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    cAudioSystem* audio = cAudioSystem::Instance();
    ASSERT_EQ(audio->LoadSamples(), 0);
    const int expected[SoundGroupCount] = {1, 1, 1, 1, 1, 3, 2, 3, 2, 1};
    for (int g = 0; g < SoundGroupCount; ++g) EXPECT_EQ(audio->sampleGroups[g].Count(), expected[g]) << g;
    for (cSampleGroup& g : audio->sampleGroups) g.FreeAll();

    cSettings* settings = cSettings::Instance();
    ASSERT_GE(settings->songCount, 3);
    ASSERT_EQ(settings->songs.size(), static_cast<size_t>(settings->songCount));
    for (const cSong& song : settings->songs) {
        Mix_Music* music = Mix_LoadMUS(("audio/" + song.file).c_str());
        EXPECT_NE(music, nullptr) << song.file << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
        std::string caption = song.text3 + " - " + song.text2;
        EXPECT_LE(caption.size(), 53u) << caption;
        for (char c : caption) EXPECT_TRUE(c >= 32 && c <= 95) << caption;
    }
    Mix_CloseAudio();
}
