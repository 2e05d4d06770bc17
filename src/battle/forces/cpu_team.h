// A side the computer plays: the opponent in a battle, both sides in the demonstration.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_TEAM_H
#define ROTORFRONT_BATTLE_FORCES_CPU_TEAM_H

#include "battle/forces/team.h"

class cMap;

class cCPUTeam : public cTeam {
public:
    cCPUTeam(int index, const cMap& map);
    ~cCPUTeam() override;

    int Update(int dt) override;
};

#endif
