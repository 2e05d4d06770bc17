// The computer helicopter's five behaviours, in the order of its priorities: hunt the enemy
// helicopter, attack the enemy's ground units, refuel at home, ferry soldiers to bunkers, and
// shake off a homing missile. Each scores itself, and steers and fires while it runs; they keep
// their fields between runs and each beginning resets what its frames need.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CPU_BEHAVIOURS_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CPU_BEHAVIOURS_H

#include "battle/forces/cpu/cpu_priority.h"

class cInfantry;
class cMapObject;
class cUnit;

// Rockets, gun and bombs at the enemy helicopter; wanted the closer it is, by difficulty.
class cImpedeChopper : public cCPUPriority {
public:
    ~cImpedeChopper() override {}
    void Execute(cCPUChopper& chopper, int dt) override;
    float Evaluate(cCPUChopper& chopper) override;
    void Begin(cCPUChopper& chopper) override;
    void End(cCPUChopper& chopper) override;

    int rocketTimer = 0;
    int bombTimer = 0;
};

// The nearest enemy ground unit: soldiers gunned down from beside them, vehicles bombed from
// above. Wanted the more units the enemy has.
class cImpedeConvoy : public cCPUPriority {
public:
    ~cImpedeConvoy() override {}
    void Execute(cCPUChopper& chopper, int dt) override;
    float Evaluate(cCPUChopper& chopper) override;
    void Begin(cCPUChopper& chopper) override;
    void End(cCPUChopper& chopper) override;

    static cUnit* FindNearestEnemyUnit(cCPUChopper& chopper);

    int fireTimer = 0;
    bool targetIsInfantry = false;
};

// Home to the own pad, and resting there until fuel, weapons and hull are full again.
class cRefuel : public cCPUPriority {
public:
    ~cRefuel() override {}
    void Execute(cCPUChopper& chopper, int dt) override;
    float Evaluate(cCPUChopper& chopper) override;
    void Begin(cCPUChopper&) override {}
    void End(cCPUChopper&) override {}
};

// Picks up the side's fresh soldiers and drops them beside the nearest bunker it does not own.
// Wanted while the side holds few bunkers and has little cash to buy its way.
class cGainBunkers : public cCPUPriority {
public:
    ~cGainBunkers() override {}
    void Execute(cCPUChopper& chopper, int dt) override;
    float Evaluate(cCPUChopper& chopper) override;
    void Begin(cCPUChopper& chopper) override;
    void End(cCPUChopper&) override {}

    // Own plain soldiers in sight on the ground whose parachute has never opened.
    static cInfantry* FindWaitingInfantry(cCPUChopper& chopper);
    // Standing bunkers and super bunkers of the enemy or of nobody.
    static cMapObject* FindTargetBunker(cCPUChopper& chopper);

    int dropTimer = 0;
};

enum EvadeMode {
    EvadeFlee = 0,
    EvadeDive = 1,
    EvadeClimb = 2,
};

// Flees sideways and up from a missile after the helicopter; near it, or at an end of the world,
// dives or climbs to shake it off, then flees again. Wanted the nearer the missile is.
class cAvoidMissile : public cCPUPriority {
public:
    ~cAvoidMissile() override {}
    void Execute(cCPUChopper& chopper, int dt) override;
    float Evaluate(cCPUChopper& chopper) override;
    void Begin(cCPUChopper& chopper) override;
    void End(cCPUChopper& chopper) override;

    int mode = EvadeFlee;
    int nextMode = EvadeFlee;  // equal to the mode when nothing is due
    int modeTimer = 0;         // counts down on trigger frames only

private:
    // A trigger frame: schedules `due` after RandomInt(spreadMs) of such frames, or counts down.
    void Trigger(int dt, int due, int spreadMs);
};

#endif
