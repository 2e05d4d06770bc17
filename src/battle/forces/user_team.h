// The side the player controls: the lives, and the purchases made while the shift is held.
#ifndef ROTORFRONT_BATTLE_FORCES_USER_TEAM_H
#define ROTORFRONT_BATTLE_FORCES_USER_TEAM_H

#include "battle/forces/team.h"
#include "frame/input.h"

class cMap;

class cUserTeam : public cTeam {
public:
    static constexpr int MinStartLives = 1;
    static constexpr int MaxStartLives = 20;
    static constexpr int LifePrice = 100;

    cUserTeam(int index, const cMap& map);
    ~cUserTeam() override;

    int Update(int dt) override;

    // One press latch per purchase button.
    enum Latch {
        LatchTank = 0,
        LatchTruck,
        LatchVan,
        LatchInfantry,
        LatchLife,
        LatchEngineers,
#ifdef ROTORFRONT_DIAG
        LatchBatch,
#endif
        LatchCount
    };

    int lives;
    cPressLatch buyLatches[LatchCount];

private:
    void ReadPurchaseButtons();
    void BuyLife();
#ifdef ROTORFRONT_DIAG
    int BuyBatch();
#endif
};

#endif
