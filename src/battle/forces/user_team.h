// The side the player controls: the lives, and the purchases made while the shift is held.
#ifndef ROTORFRONT_BATTLE_FORCES_USER_TEAM_H
#define ROTORFRONT_BATTLE_FORCES_USER_TEAM_H

#include "battle/forces/team.h"

class cMap;

class cUserTeam : public cTeam {
public:
    cUserTeam(int index, const cMap& map);
    ~cUserTeam() override;

    int Update(int dt) override;

    // The purchase buttons in the order they are tested each frame.
    enum Latch {
        LatchTank = 0,
        LatchVan,
        LatchTruck,
        LatchInfantry,
        LatchEngineers,
#ifdef ROTORFRONT_DIAG
        LatchBatch,
#endif
        LatchLife,
        LatchCount
    };

    int lives;
    bool buyLatches[LatchCount];
};

#endif
