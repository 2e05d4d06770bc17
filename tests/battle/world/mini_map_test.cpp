// The minimap: every kind's marker at its scaled place and in its colour, the bottom line, and
// nothing without a strip or without a map width.
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/world/mini_map.h"
#include "battle/world/balloon.h"
#include "battle/world/ground_war_fixture.h"
#include "battle/world/world_test_objects.h"

namespace {

class cMiniMapTest : public cBattleTest {
protected:
    void SetUp() override {
        cBattleTest::SetUp();
        WriteMap(9, "FIELD\n0\n3200\n0\n0\n");  // a tenth of a column per world pixel
        StartBattle(9);
    }
    // Rows 0..9 of the screen after the minimap alone has drawn onto white.
    void Draw() {
        SDL_FillRect(screen, nullptr, MapRgb(255, 255, 255));
        Map().miniMap.Draw(0.0f, 0.0f, screen);
    }
    cTestObject* Object(MapObjectType type, int team, float x, bool destroyed = false) {
        cTestObject* o = new cTestObject(type, team, x, 108.0f);  // row 5
        o->destroyed = destroyed;
        Map().objects.push_back(o);
        return o;
    }
    // Units and helicopters are placed by their top: the scale takes y minus the height.
    cUnit* Unit(UnitType type, int team, float x) {
        cTestUnit* u = new cTestUnit(type, team, x);
        u->SetPosition(x, 108.0f + u->GetHeight());
        Team(team)->units.push_back(u);
        return u;
    }
    cProjectile* Projectile(ProjectileType type, float x) {
        cTestProjectile* p = new cTestProjectile(type, x, 108.0f);
        battle->GetProjectiles().list.push_back(p);
        return p;
    }
    std::string Check(int x0, int y0, int w, int h, Uint16 colour) {
        std::string out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (PixelAt(x, y) != colour) out += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        return out;
    }
};

struct cMarker {
    int x, y, w, h;
    Uint8 r, g, b;
};

}  // namespace

TEST_F(cMiniMapTest, EveryKindHasItsMarkerAtItsScaledPlace) {
    Object(MapObjectBunker, 0, 1000.0f);
    Object(MapObjectSuperBunker, 1, 1500.0f, true);
    Object(MapObjectMapGun, 1, 2000.0f);
    Object(MapObjectMapGun, 2, 2100.0f);
    Object(MapObjectMapGun, 0, 2200.0f, true);
    Object(MapObjectBalloon, 1, 2500.0f);
    Object(MapObjectBalloonString, 1, 2600.0f);
    Object(MapObjectBunker, 1, 2700.0f)->visible = false;
    Unit(UnitTank, 0, 500.0f);
    Unit(UnitTruck, 1, 600.0f);
    Unit(UnitVan, 0, 700.0f);
    Unit(UnitInfantry, 1, 800.0f);
    Unit(UnitEngineer, 0, 850.0f);
    Unit(UnitHelicopter, 1, 900.0f);
    Unit(UnitTank, 0, 950.0f)->visible = false;
    Unit(UnitTank, 1, 0.0f);
    Chopper(0)->SetPosition(300.0f, 108.0f + Chopper(0)->GetHeight());
    Chopper(1)->SetPosition(400.0f, 108.0f + Chopper(1)->GetHeight());
    Chopper(1)->visible = false;  // a hidden helicopter still shows
    Projectile(ProjectileMissile, 1200.0f);
    Projectile(ProjectileMissile, 1250.0f)->visible = false;
    Projectile(ProjectileBullet, 1300.0f);
    Projectile(ProjectileBomb, 1350.0f);
    Projectile(ProjectileShrapnel, 1400.0f);
    Draw();
    const cMarker drawn[] = {
        {100, 2, 4, 3, 168, 115, 0},  {150, 4, 4, 1, 168, 115, 0},  {200, 2, 1, 3, 0, 0, 255},
        {210, 2, 1, 3, 125, 125, 125}, {220, 4, 1, 1, 125, 125, 125}, {250, 3, 2, 2, 255, 255, 255},
        {50, 2, 3, 3, 0, 255, 0},     {60, 3, 3, 2, 0, 0, 255},     {70, 2, 2, 3, 0, 255, 0},
        {80, 2, 1, 3, 0, 0, 255},     {85, 2, 1, 3, 0, 255, 0},     {90, 4, 1, 1, 0, 0, 255},
        {0, 2, 3, 3, 0, 0, 255},      {30, 5, 4, 2, 0, 255, 0},     {40, 5, 4, 2, 0, 0, 255},
        {120, 4, 1, 1, 255, 0, 0},    {0, 9, 320, 1, 255, 255, 255},
    };
    for (const cMarker& m : drawn) {
        EXPECT_EQ(Check(m.x, m.y, m.w, m.h, MapRgb(m.r, m.g, m.b)), "") << m.x << "," << m.y;
        EXPECT_EQ(Check(m.x, m.y - 1, m.w, 1, 0), "") << "above " << m.x;
        if (m.w < 320) {
            EXPECT_EQ(Check(m.x + m.w, m.y, 1, m.h, 0), "") << "right of " << m.x;
        }
    }
    // Flat wrecks, strings, hidden units and projectiles, and the other projectiles: nothing.
    const int blank[] = {151, 220, 260, 270, 95, 125, 130, 135, 140};
    for (int x : blank) EXPECT_EQ(Check(x, 0, 1, 4, 0), "") << x;
}

TEST_F(cMiniMapTest, WithoutAStripNothingIsDrawn) {
    Object(MapObjectBunker, 0, 1000.0f);
    Map().miniMap.Release();
    Draw();
    EXPECT_EQ(Check(0, 0, 320, 10, MapRgb(255, 255, 255)), "");
    battle->End();
    Draw();
    EXPECT_EQ(Check(0, 0, 320, 10, MapRgb(255, 255, 255)), "");
}

TEST_F(cMiniMapTest, AMapWithoutWidthShowsOnlyTheBottomLine) {
    Object(MapObjectBunker, 0, 1000.0f);
    Unit(UnitTank, 0, 500.0f);
    for (int right : {3200, 3000}) {  // left edge 3200
        Map().leftEdge = 3200;
        Map().rightEdge = right;
        Draw();
        EXPECT_EQ(Check(0, 0, 320, 9, 0), "") << right;
        EXPECT_EQ(Check(0, 9, 320, 1, MapRgb(255, 255, 255)), "") << right;
    }
}

TEST_F(cMiniMapTest, AMarkerFarOffTheStripDoesNotWrapBackOntoIt) {
    // One world pixel per 320 columns: x 205 is column 65600, which a 16-bit rectangle would
    // take for column 64.
    Map().leftEdge = 0;
    Map().rightEdge = 1;
    Object(MapObjectBunker, 0, 205.0f);
    Chopper(0)->SetPosition(205.0f, 100.0f);
    Chopper(1)->SetPosition(410.0f, 100.0f);
    Draw();
    EXPECT_EQ(Check(0, 0, 320, 9, 0), "");
}

// The real objects of a battle, each where the strip scales it: 2000 px of field on 320 columns.
TEST_F(cGroundWarTest, TheMinimapShowsTheRealBuildingsGunsBalloonsAndSoldiers) {
    StartWith("BUNKER 500 100 0 0\nSUPERBUNKER 1000 1 0\nMAPGUN 1500 100 1\n");
    cBalloon* balloon = Find<cBalloon>();
    ASSERT_NE(balloon, nullptr);
    balloon->SetPosition(balloon->position.x, 100.0f);
    Soldier(0, 1245.0f);
    Map().Update(20);
    SDL_FillRect(screen, nullptr, MapRgb(255, 255, 255));
    Map().miniMap.Draw(0.0f, 0.0f, screen);
    const struct {
        const char* what;
        int x, y, w, h;
        Uint16 colour;
    } markers[] = {
        {"bunker", 76, 7, 4, 2, MapRgb(168, 115, 0)},  // its bottom row lies under the bottom line
        {"super bunker", 156, 6, 4, 3, MapRgb(168, 115, 0)},
        {"map gun", 238, 7, 1, 2, MapRgb(0, 0, 255)},
        {"balloon", 76, 2, 2, 2, MapRgb(255, 255, 255)},
        {"soldier", 199, 6, 1, 3, MapRgb(0, 255, 0)},
    };
    for (const auto& m : markers) {
        for (int y = m.y; y < m.y + m.h; ++y)
            for (int x = m.x; x < m.x + m.w; ++x) EXPECT_EQ(PixelAt(x, y), m.colour) << m.what << " " << x << "," << y;
        EXPECT_EQ(PixelAt(m.x, m.y - 1), 0) << m.what;
    }
}
