// Small stand-ins for the battle's tests: a map object, a unit and a projectile of any type code,
// and a side whose statuses and win or defeat calls the test scripts and reads back.
#ifndef ROTORFRONT_TESTS_BATTLE_WORLD_WORLD_TEST_OBJECTS_H
#define ROTORFRONT_TESTS_BATTLE_WORLD_WORLD_TEST_OBJECTS_H

#include <deque>
#include <string>
#include <vector>

#include "battle/forces/team.h"
#include "battle/forces/unit.h"
#include "battle/forces/user_chopper.h"
#include "battle/world/map_object.h"
#include "battle/world/projectile.h"

class cTestObject : public cMapObject {
public:
    explicit cTestObject(MapObjectType type_ = MapObjectBunker, int team_ = 2, float x = 0.0f, float y = 0.0f)
        : cMapObject(LayerBuildings, x, y, ImageBunker, 0), type(type_) {
        team = team_;
    }
    int Update(int dt) override {
        ++updates;
        if (onUpdate) onUpdate(this);
        return finishNow ? 1 : cMapObject::Update(dt);
    }
    MapObjectType GetType() const override { return type; }
    using cMapObject::StandOnGround;

    MapObjectType type;
    int updates = 0;
    bool finishNow = false;
    void (*onUpdate)(cTestObject*) = nullptr;
};

class cTestUnit : public cUnit {
public:
    cTestUnit(UnitType type_, int team_, float x)
        : cUnit(LayerVehicles, x, 100, team_, TeamImageTank, 0, NoSmoke, NoExplosion, NoSplats), type(type_) {}
    int Update(int) override { return 0; }
    UnitType GetType() const override { return type; }
    UnitType type;
};

class cTestProjectile : public cProjectile {
public:
    cTestProjectile(ProjectileType type_, float x, float y) : cProjectile(ImageBullet, x, y, 0, 0), type(type_) {}
    int Update(int) override { return 0; }
    ProjectileType GetType() const override { return type; }
    ProjectileType type;
};

// Answers the statuses queued in `script` (then StatusNone) and logs "<index> win" and
// "<index> defeat" into a log shared by both sides.
class cScriptedTeam : public cTeam {
public:
    cScriptedTeam(int index_, std::vector<std::string>& log_) : cTeam(index_, 0, new cUserChopper(index_)), log(log_) {}
    int Update(int) override {
        ++updates;
        if (script.empty()) return StatusNone;
        int s = script.front();
        script.pop_front();
        return s;
    }
    void OnWin() override { log.push_back(std::to_string(index) + " win"); }
    void OnDefeat() override { log.push_back(std::to_string(index) + " defeat"); }

    std::deque<int> script;
    std::vector<std::string>& log;
    int updates = 0;
};

#endif
