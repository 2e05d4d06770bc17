// The computer side's buying strategies: each scores itself against the battle and, when chosen,
// makes one round of purchases. They hold no state of their own.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CPU_TEAM_PRIORITY_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CPU_TEAM_PRIORITY_H

class cCPUTeam;

class cCPUTeamPriority {
public:
    virtual ~cCPUTeamPriority() {}
    virtual void Execute(cCPUTeam& team) = 0;
    virtual float Score(cCPUTeam& team) = 0;
};

// Holding ground cheaply: wanted when the side holds many bunkers and has little cash.
class cSkirmish : public cCPUTeamPriority {
public:
    ~cSkirmish() override {}
    void Execute(cCPUTeam& team) override;
    float Score(cCPUTeam& team) override;
};

// Armour against a crowd: wanted the more units the enemy fields.
class cTanks : public cCPUTeamPriority {
public:
    ~cTanks() override {}
    void Execute(cCPUTeam& team) override;
    float Score(cCPUTeam& team) override;
};

// Soldiers to take bunkers: wanted when the side holds few.
class cInfantryGroup : public cCPUTeamPriority {
public:
    ~cInfantryGroup() override {}
    void Execute(cCPUTeam& team) override;
    float Score(cCPUTeam& team) override;
};

// A long column ending in a van: wanted when the side is rich.
class cConvoy : public cCPUTeamPriority {
public:
    ~cConvoy() override {}
    void Execute(cCPUTeam& team) override;
    float Score(cCPUTeam& team) override;
};

#endif
