// The three vehicles a side buys: the tank shoots what is ahead, the truck carries one missile
// for the enemy helicopter, and the van wins the battle at the enemy pad. All run soldiers over.
#ifndef ROTORFRONT_BATTLE_FORCES_VEHICLES_H
#define ROTORFRONT_BATTLE_FORCES_VEHICLES_H

#include "battle/forces/team.h"
#include "battle/forces/unit.h"
#include "frame/object_pool.h"

class cTeam;

// The steps every vehicle's update begins with: full speed ahead, then the scan for a target.
class cVehicle : public cUnit {
public:
    static constexpr float ScanRange = 128.0f;

    cVehicle(float x, int team, int maxHealth, TeamImageKind kind);

protected:
    struct Scan {
        bool ran = false;
        cUnit* target = nullptr;
    };
    // Runs enemy soldiers over on the way; the last unit ahead in list order is the target.
    Scan BeginUpdate();
    // The truck's and the van's answer to a target: half speed onto soldiers, a stop for tanks.
    void ReactLikeTransport(const Scan& scan);
    cTeam* Enemy() const;
    float Speed() const;
};

class cTank : public cVehicle, public cPooled<cTank, cTeam::UnitPoolChunk> {
public:
    cTank(float x, int team);
    ~cTank() override;
    int Update(int dt) override;
    UnitType GetType() const override { return UnitTank; }

    int fireTimer;
    bool hasTarget;

private:
    cUnit* ChooseTarget(const Scan& scan);
    void EngageTarget(const cUnit& target, int dt);
};

class cTruck : public cVehicle, public cPooled<cTruck, cTeam::UnitPoolChunk> {
public:
    cTruck(float x, int team);
    ~cTruck() override;
    int Update(int dt) override;
    UnitType GetType() const override { return UnitTruck; }

    bool missileLoaded;
};

class cVan : public cVehicle, public cPooled<cVan, cTeam::UnitPoolChunk> {
public:
    cVan(float x, int team);
    ~cVan() override;
    // 2 while it stands at the enemy landing pad.
    int Update(int dt) override;
    UnitType GetType() const override { return UnitVan; }
    // Also asked between frames by the battle runner, which reports arrivals.
    bool AtEnemyPad() const;
};

#endif
