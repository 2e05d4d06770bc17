// The generated run folder's images load through the game's own loaders (its sounds and songs:
// generated_audio_mixer_test.cpp beside this file).
#include <gtest/gtest.h>

#include "data/generated_data_fixture.h"
#include "frame/image_bank.h"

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
