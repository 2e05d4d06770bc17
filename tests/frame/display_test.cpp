#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/display.h"
#include "frame/renderable.h"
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
