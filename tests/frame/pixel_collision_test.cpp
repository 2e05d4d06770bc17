// Which pixels of every image are solid, and which pairs of images touch at which offsets,
// pinned down as digests: the pixel tests may be made faster, but they must keep answering the
// same for every pixel and every placement.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "battle/battle_fixture.h"
#include "frame/image_bank.h"
#include "frame/renderable.h"

namespace {

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

std::vector<cImageGroup*> AllGroups() {
    cImageBank* bank = cImageBank::Instance();
    std::vector<cImageGroup*> groups;
    for (cImageGroup& g : bank->groups) groups.push_back(&g);
    for (auto& team : bank->teamGroups)
        for (cImageGroup& g : team) groups.push_back(&g);
    return groups;
}

}  // namespace

// Every pixel of every frame, and a rim of one pixel around it, which is never solid.
TEST_F(cBattleTest, EveryImageKeepsItsSolidPixels) {
    uint64_t h = 14695981039346656037ull;
    int frames = 0;
    for (cImageGroup* g : AllGroups()) {
        for (size_t f = 0; f < g->images.size(); ++f, ++frames) {
            cRenderable r(LayerUnused, g, 0.0f, 0.0f, static_cast<int>(f));
            const int w = r.GetWidth(), hgt = r.GetHeight();
            h = Mix(Mix(h, static_cast<uint64_t>(w)), static_cast<uint64_t>(hgt));
            for (int y = -1; y <= hgt; ++y)
                for (int x = -1; x <= w; ++x) h = Mix(h, r.IsOpaqueAt(x, y) ? 1 : 0);
        }
    }
    std::printf("%d frames, solid pixels 0x%016" PRIx64 "\n", frames, h);
#ifdef ROTORFRONT_DIAG
    EXPECT_EQ(h, 0x3b6b50347c462f71ull);  // the steering marks' frames too
#else
    EXPECT_EQ(h, 0xfb000acdc0e35fbaull);
#endif
}

// The things that meet in a battle, placed against each other at every pixel of offset
// over the whole range where their boxes overlap, and a half pixel off, which truncates.
TEST_F(cBattleTest, ImagePairsKeepTheirCollisions) {
    cImageBank* bank = cImageBank::Instance();
    struct Item {
        cImageGroup* group;
        int frame;
    };
    std::vector<Item> items = {
        {&bank->groups[ImageBullet], 0},        {&bank->groups[ImageBomb], 1},
        {&bank->groups[ImageRocket], 0},        {&bank->groups[ImageRocket], 3},
        {&bank->groups[ImageShrapnel], 2},      {&bank->groups[ImageBunker], 0},
        {&bank->groups[ImageSuperBunker], 0},   {&bank->groups[ImageMapGun], 0},
        {&bank->groups[ImageBalloon], 0},       {&bank->teamGroups[0][TeamImageChopper], 0},
        {&bank->teamGroups[1][TeamImageChopper], 7}, {&bank->teamGroups[0][TeamImageTank], 0},
        {&bank->teamGroups[1][TeamImageVan], 0},     {&bank->teamGroups[0][TeamImageTruck], 1},
        {&bank->teamGroups[1][TeamImageInfantry], 2}, {&bank->teamGroups[0][TeamImageInfantry], 7},
        {&bank->teamGroups[1][TeamImageInfantry], 9}, {&bank->teamGroups[0][TeamImageLandingPad], 0},
    };
    uint64_t h = 14695981039346656037ull;
    int hits = 0, placements = 0;
    for (const Item& a : items) {
        for (const Item& b : items) {
            cRenderable ra(LayerUnused, a.group, 0.0f, 0.0f, a.frame);
            cRenderable rb(LayerUnused, b.group, 0.0f, 0.0f, b.frame);
            for (int dy = -rb.GetHeight(); dy <= ra.GetHeight(); ++dy) {
                for (int dx = -rb.GetWidth(); dx <= ra.GetWidth(); ++dx) {
                    rb.SetPosition(static_cast<float>(dx) + 0.5f, static_cast<float>(dy) - 0.5f);
                    bool hit = ra.CollidesWith(rb);
                    h = Mix(h, hit ? 1 : 0);
                    hits += hit ? 1 : 0;
                    ++placements;
                }
            }
        }
    }
    std::printf("%d placements, %d hits, collisions 0x%016" PRIx64 "\n", placements, hits, h);
    EXPECT_EQ(h, 0xa68376e1ac3a4a55ull);
}
