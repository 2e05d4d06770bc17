// A started battle with both helicopters parked out of the way, solid test images, and small
// targets of the tests' own: units of either side, map objects with their flags set by hand and
// plain renderables as sources and homing targets.
#ifndef ROTORFRONT_TESTS_BATTLE_WORLD_WORLD_FIXTURE_H
#define ROTORFRONT_TESTS_BATTLE_WORLD_WORLD_FIXTURE_H

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/forces/unit.h"
#include "battle/world/map_object.h"

// Far beyond either end of every map, where no map object or pad stands.
const float kClearX = 5000.0f;

class cSolidTestUnit : public cUnit {
public:
    cSolidTestUnit(int team_, float x, float y, cImageGroup* group)
        : cUnit(LayerVehicles, x, 100, team_, TeamImageTank, 0, NoSmoke, NoExplosion, NoSplats) {
        SetImageGroup(group);
        SetPosition(x, y);
    }
    UnitType GetType() const override { return UnitTank; }
};

class cTestTarget : public cMapObject {
public:
    cTestTarget(int team_, bool hitByProjectiles_, float x, float y, cImageGroup* group)
        : cMapObject(LayerBuildings, x, y, ImageBunker, 0) {
        SetImageGroup(group);
        SetPosition(x, y);
        team = team_;
        hitByProjectiles = hitByProjectiles_;
        hitPoints = 1000;
    }
    MapObjectType GetType() const override { return MapObjectBunker; }
};

class cWorldTest : public cBattleTest {
protected:
    void SetUp() override {
        cBattleTest::SetUp();
        solid.images.push_back(SolidSurface(20, 20));
        StartBattle(0, 1);
        for (int t = 0; t < 2; ++t) Chopper(t)->SetPosition(-5000.0f, -5000.0f);
    }

    void TearDown() override {
        ReleaseTestObjects();
        cBattleTest::TearDown();
    }

    // Map objects of the tests' own leave the map before it is emptied, whoever empties it.
    void ReleaseTestObjects() {
        std::vector<cMapObject*>& objects = cBattle::Instance()->GetMap().objects;
        for (cMapObject* o : testObjects) {
            objects.erase(std::remove(objects.begin(), objects.end(), o), objects.end());
            delete o;
        }
        testObjects.clear();
    }

    // w x h, every pixel opaque.
    SDL_Surface* SolidSurface(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, screen->format->Rmask, screen->format->Gmask,
                                              screen->format->Bmask, 0);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 200, 200));
        SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
        return s;
    }

    cUnit* AddUnit(int team, float x, float y) {
        cUnit* u = new cSolidTestUnit(team, x, y, &solid);
        Team(team)->units.push_back(u);
        return u;
    }

    cMapObject* AddObject(int team, bool hitByProjectiles, float x, float y) {
        cMapObject* o = new cTestTarget(team, hitByProjectiles, x, y, &solid);
        battle->GetMap().objects.push_back(o);
        testObjects.push_back(o);
        return o;
    }

    // A renderable the test owns, drawn from `group` (none: 0 x 0) and moving at (vx, vy).
    cRenderable* Source(float x, float y, float vx = 0.0f, float vy = 0.0f, cImageGroup* group = nullptr) {
        sources.emplace_back(new cRenderable(LayerVehicles, group, x, y, 0));
        sources.back()->SetVelocity(vx, vy);
        return sources.back().get();
    }

    cEffects& Effects() { return battle->GetEffects(); }

    cImageGroup solid;
    std::vector<std::unique_ptr<cRenderable>> sources;  // outlive the projectiles that watch them
    std::vector<cMapObject*> testObjects;
};

#endif
