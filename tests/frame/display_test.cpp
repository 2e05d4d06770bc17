#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_fixture.h"
#include "frame/display.h"
#include "frame/renderable.h"
#include "frame/settings.h"
#include "support/sdl_fixture.h"

namespace {

// Draws nothing; writes its name into a shared log so that tests see the drawing order.
class cLoggingRenderable : public cRenderable {
public:
    cLoggingRenderable(int layer, std::string name_, std::vector<std::string>& log_)
        : cRenderable(layer, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0), name(name_), log(log_) {}
    void Draw(float, float, SDL_Surface*) override { log.push_back(name); }
    std::string name;
    std::vector<std::string>& log;
};

}  // namespace

class DisplayTest : public cSdlTest {};

TEST_F(DisplayTest, DrawsLayersInOrderAndInsertionOrderWithinALayer) {
    std::vector<std::string> log;
    cLoggingRenderable top(10, "top", log), a(3, "a", log), b(3, "b", log), bottom(0, "bottom", log);
    cLoggingRenderable hidden(3, "hidden", log);
    hidden.visible = false;
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"bottom", "a", "b", "top"}));

    // Made visible again it keeps its place; moved to a layer it goes to that layer's end.
    log.clear();
    hidden.visible = true;
    a.SetLayer(3);
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"bottom", "b", "hidden", "a", "top"}));
}

TEST_F(DisplayTest, DuplicatesDrawTwiceAndOneRemoveTakesBoth) {
    std::vector<std::string> log;
    cLoggingRenderable a(2, "a", log);
    cDisplay* display = cDisplay::Instance();
    display->Add(&a, 2);
    display->Render(0.0f, 0.0f);
    EXPECT_EQ(log.size(), 2u);
    display->Remove(&a, 2);
    EXPECT_TRUE(display->layers[2].empty());
    display->Add(&a, NoLayer);  // names no list: nothing happens
    display->Add(&a, -1);
    for (const auto& l : display->layers) EXPECT_TRUE(l.empty());
}

TEST_F(DisplayTest, ClearsToBlackAndSurvivesClearedLayers) {
    SDL_FillRect(screen, nullptr, MapRgb(255, 255, 255));
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_EQ(PixelAt(0, 0), 0);
    EXPECT_EQ(PixelAt(319, 239), 0);
    std::vector<std::string> log;
    auto* a = new cLoggingRenderable(5, "a", log);
    cDisplay::Instance()->ClearLayers();
    EXPECT_TRUE(cDisplay::Instance()->layers[5].empty());
    EXPECT_EQ(a->layer, 5);
    delete a;  // its removal finds nothing and harms nothing
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_TRUE(log.empty());
}

// An object put on a second layer is drawn on both; taken off one, it stays on the other, and
// the entries the display made for it go with the cleared layers.
TEST_F(DisplayTest, AnObjectOnTwoLayersLeavesEachOnItsOwn) {
    std::vector<std::string> log;
    cLoggingRenderable a(3, "a", log), b(2, "b", log);
    cDisplay* display = cDisplay::Instance();
    display->Add(&a, 2);
    display->Add(&a, 2);
    display->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a", "a"}));
    display->Remove(&a, 2);
    log.clear();
    display->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    display->Add(&a, 5);
    display->Remove(&a, 3);  // its own entry, on the layer it was built on
    EXPECT_TRUE(display->layers[3].empty());
    EXPECT_EQ(display->layers[5].size(), 1u);
    display->Add(&a, 4);
    log.clear();
    display->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a"}));
    display->ClearLayers();
    for (const auto& l : display->layers) EXPECT_TRUE(l.empty());
    a.SetLayer(3);
    log.clear();
    display->Render(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

namespace {

class cLockedScreenTest : public cBattleTest {
public:
    // Every frame's pixels, a hash a frame, of a battle with the player's side (its head-up
    // display, minimap and labels among the splats' and trails' fills) drawn on `target`.
    std::vector<size_t> Frames(SDL_Surface* target, int frames) {
        cDisplay::Instance()->Init(target);
        cSettings* settings = cSettings::Instance();
        settings->demoMode = 0;
        settings->userTeam = 0;
        settings->shrapnel = 1;
        settings->difficulty = 2;
        StartBattle(1, 5);
        std::vector<size_t> hashes;
        for (int i = 0; i < frames; ++i) {
            Step(17);
            EXPECT_EQ(target->locked, 0) << "the frame is shown unlocked";
            std::string_view bytes(static_cast<const char*>(target->pixels),
                                   static_cast<size_t>(target->pitch) * static_cast<size_t>(target->h));
            hashes.push_back(std::hash<std::string_view>{}(bytes));
        }
        battle->End();
        cDisplay::Instance()->Init(screen);
        return hashes;
    }
};

}  // namespace

// A display driver may hand out a screen that must be locked while its pixels are written: the
// frames drawn on it are those drawn on a plain one, blits and fills alike.
TEST_F(cLockedScreenTest, AScreenThatMustBeLockedShowsTheSameFrames) {
    const int frames = 900;
    std::vector<size_t> plain = Frames(screen, frames);
    SDL_PixelFormat* f = screen->format;
    SDL_Surface* locked = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, f->BitsPerPixel, f->Rmask,
                                               f->Gmask, f->Bmask, f->Amask);
    ASSERT_NE(locked, nullptr);
    locked->flags |= SDL_HWSURFACE;  // the dummy driver's lock does nothing, but the library's rules hold
    ASSERT_TRUE(SDL_MUSTLOCK(locked));
    std::vector<size_t> drawn = Frames(locked, frames);
    locked->flags &= ~SDL_HWSURFACE;
    SDL_FreeSurface(locked);
    ASSERT_EQ(drawn.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(drawn[i], plain[i]) << "frame " << i;
}
