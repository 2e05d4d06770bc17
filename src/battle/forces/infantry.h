// A foot soldier or engineer: walks at the enemy, stops short and shoots, captures bunkers,
// rides in helicopters and falls, under a parachute or not, when dropped.
#ifndef ROTORFRONT_BATTLE_FORCES_INFANTRY_H
#define ROTORFRONT_BATTLE_FORCES_INFANTRY_H

#include "battle/forces/team.h"
#include "battle/forces/unit.h"
#include "frame/object_pool.h"

class cInfantry : public cUnit, public cPooled<cInfantry, cTeam::UnitPoolChunk> {
public:
    cInfantry(float x, int team, bool engineer);
    ~cInfantry() override;

    int Update(int dt) override;
    UnitType GetType() const override { return engineer ? UnitEngineer : UnitInfantry; }

    void SetCarried(bool carried);
    void DropEngineerRole();
    static int NextFrame(int frame);

    int animTimer;
    bool carried;
    bool falling;
    bool hasParachute;
    bool parachuteOpen;
    int fallTime;
    int fireTimer;
    bool hasTarget;
    bool engineer;

private:
    void Fall(int dt);
    void Land();
    void Walk(int dt);
    void StandOnShownFrame();
};

#endif
