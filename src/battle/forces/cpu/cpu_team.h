// A side the computer plays: the opponent in a battle, both sides in the demonstration. Every 7.5
// to 15 s it scores its buying strategies and lets the best one buy, if any beats the baseline.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CPU_TEAM_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CPU_TEAM_H

#include "battle/forces/team.h"
#ifdef ROTORFRONT_DIAG
#include "battle/forces/score_line.h"
#endif

class cCPUTeamPriority;
class cMap;

class cCPUTeam : public cTeam {
public:
    static constexpr int PriorityCount = 5;  // index 0 is "none"
    static constexpr float Baseline = 0.2f;  // a strategy must score above it to be chosen

    cCPUTeam(int index, const cMap& map);
    ~cCPUTeam() override;

    int Update(int dt) override;
    void ChoosePriority();

    int decisionTimer;
    int currentPriority;
    cCPUTeamPriority* priorities[PriorityCount];  // owned, but for the empty slot 0
#ifdef ROTORFRONT_DIAG
    cScoreReadout readout;
#endif
};

#endif
