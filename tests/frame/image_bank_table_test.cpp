// Which file lands in which group and frame: every file of the table gets a width of its own, so
// swapping two files (the truck's and the van's, or team 0's and team 1's) shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/image_bank.h"
#include "support/sdl_fixture.h"

namespace {

struct Slot {
    std::string file;
    cImageGroup* group;
    int frame;
};

std::vector<Slot> Table(cImageBank* bank) {
    struct Family {
        const char* pattern;  // with %d, or a plain name
        int count;            // 0 for a plain name
        cImageGroup* group;
        int firstFrame;
    };
    auto team = [bank](int t, TeamImageKind k) { return &bank->teamGroups[t][k]; };
    const Family families[] = {
        {"rocket_%d", 8, &bank->groups[ImageRocket], 0},     {"bullet", 0, &bank->groups[ImageBullet], 0},
        {"bomb_%d", 3, &bank->groups[ImageBomb], 0},         {"bunk_%d", 4, &bank->groups[ImageBunker], 0},
        {"sbunk", 0, &bank->groups[ImageSuperBunker], 0},    {"mapgun_%d", 2, &bank->groups[ImageMapGun], 0},
        {"ball_%d", 2, &bank->groups[ImageBalloon], 0},      {"ground", 0, &bank->groups[ImageGround], 0},
        {"grave_%d", 2, &bank->groups[ImageGrave], 0},       {"smoke_%d", 3, &bank->groups[ImageSmoke], 0},
        {"shrap_%d", 3, &bank->groups[ImageShrapnel], 0},    {"font_%d", 2, &bank->groups[ImageFont], 0},
        {"logo", 0, &bank->groups[ImageLogo], 0},
#ifdef ROTORFRONT_DIAG
        {"mark_%d", 5, &bank->groups[ImageMark], 0},
#endif
        {"chop_g_%d", 9, team(0, TeamImageChopper), 0},      {"chop_b_%d", 9, team(1, TeamImageChopper), 0},
        {"tank_p", 0, team(0, TeamImageTank), 0},            {"tank_c", 0, team(1, TeamImageTank), 0},
        {"van_p", 0, team(0, TeamImageVan), 0},              {"van_c", 0, team(1, TeamImageVan), 0},
        {"truck_g_%d", 2, team(0, TeamImageTruck), 0},       {"truck_b_%d", 2, team(1, TeamImageTruck), 0},
        {"inf_g_%d", 8, team(0, TeamImageInfantry), 0},      {"eng_g_%d", 4, team(0, TeamImageInfantry), 8},
        {"inf_b_%d", 8, team(1, TeamImageInfantry), 0},      {"eng_b_%d", 4, team(1, TeamImageInfantry), 8},
        {"pad_p_%d", 4, team(0, TeamImageLandingPad), 0},    {"pad_c_%d", 4, team(1, TeamImageLandingPad), 0},
    };
    std::vector<Slot> slots;
    char name[64];
    for (const Family& f : families) {
        for (int i = 0; i < (f.count ? f.count : 1); ++i) {
            std::snprintf(name, sizeof name, f.pattern, i);
            slots.push_back({std::string("images/") + name + ".bmp", f.group, f.firstFrame + i});
        }
    }
    return slots;
}

}  // namespace

class ImageBankTableTest : public cSdlTest {};

TEST_F(ImageBankTableTest, EveryFileLandsInItsGroupAndFrame) {
    cImageBank* bank = cImageBank::Instance();
    std::vector<Slot> slots = Table(bank);
#ifdef ROTORFRONT_DIAG
    ASSERT_EQ(slots.size(), 96u);
#else
    ASSERT_EQ(slots.size(), 91u);
#endif
    for (size_t i = 0; i < slots.size(); ++i) WriteBmp(slots[i].file, static_cast<int>(2 + i), 3, 90, 90, 90);
    ASSERT_EQ(bank->LoadAll(screen), 0);
    for (size_t i = 0; i < slots.size(); ++i) {
        SDL_Surface* s = slots[i].group->GetImage(slots[i].frame);
        ASSERT_NE(s, nullptr) << slots[i].file;
        EXPECT_EQ(s->w, static_cast<int>(2 + i)) << slots[i].file << " is not frame " << slots[i].frame << " of its group";
    }
    bank->FreeAll();
}
