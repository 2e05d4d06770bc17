/*
 * Scores each buying strategy from the side's bunker share, its cash or the enemy's unit count,
 * and carries out one round of purchases for the chosen one. Each round buys a fixed core and adds
 * further units on fresh random draws.
 */
#include "battle/forces/cpu/cpu_team_priority.h"

#include "battle/forces/cpu/cpu_team.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"

namespace {

// A fresh draw for one step of a purchase list: above `threshold` out of 0 to 99.
bool Chance(int threshold) { return RandomInt(100) > threshold; }

float BunkerShare(const cCPUTeam& team) { return cBattle::Instance()->GetMap().GetBunkerShare(team.GetIndex()); }

float Cash(const cCPUTeam& team) { return static_cast<float>(team.cash); }

}  // namespace

void cSkirmish::Execute(cCPUTeam& team) {
    team.BuyTank();
    // Passes on 51 to 99 of the 0 to 99 draw, so 49 times in 100.
    if (Chance(50)) team.BuyTank();
    if (Chance(50)) team.BuyTruck();
    if (Chance(75)) team.BuyVan();
    if (Chance(75)) team.BuyInfantry();
}

float cSkirmish::Score(cCPUTeam& team) {
    // With half the bunkers and 250 cash: 0.25 + 0.25 = 0.5.
    return 0.5f * BunkerShare(team) + 0.5f * Clamp(0.0f, 1.0f - Cash(team) / 500.0f, 1.0f);
}

void cTanks::Execute(cCPUTeam& team) {
    team.BuyTank();
    for (int i = 0; i < 8; ++i)
        if (Chance(50)) team.BuyTank();
    if (Chance(50)) team.BuyTruck();
    if (Chance(25)) team.BuyVan();
}

// Counted in float: every enemy unit adds to the score, not only each full fifty.
float cTanks::Score(cCPUTeam& team) {
    const cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(team.GetIndex()));
    float units = static_cast<float>(enemy->units.size());
    return Clamp(0.0f, units / 50.0f, 1.0f);
}

void cInfantryGroup::Execute(cCPUTeam& team) {
    if (Chance(50)) team.BuyTank();
    // Passes on 75 to 99, so engineers come in pairs about a quarter of the time.
    if (Chance(74)) {
        team.BuyEngineers();
        team.BuyEngineers();
    } else {
        team.BuyInfantry();
    }
    if (Chance(50)) team.BuyTruck();
}

float cInfantryGroup::Score(cCPUTeam& team) {
    // Can exceed 1: with no bunkers and no cash it is 1 + 0.1 = 1.1.
    return (1.0f - 0.9f * BunkerShare(team)) + 0.1f * Clamp(0.0f, 1.0f - Cash(team) / 200.0f, 1.0f);
}

void cConvoy::Execute(cCPUTeam& team) {
    team.BuyTank();
    team.BuyTruck();
    int column = 5 + RandomInt(10);
    for (int i = 0; i < column; ++i) {
        int r = RandomInt(100);
        // Of the 100 draws, 20 buy infantry, 5 engineers, and 25 each tanks, trucks and vans.
        if (r <= 19)
            team.BuyInfantry();
        else if (r <= 24)
            team.BuyEngineers();
        else if (r <= 49)
            team.BuyTank();
        else if (r <= 74)
            team.BuyTruck();
        else
            team.BuyVan();
    }
    team.BuyVan();
}

float cConvoy::Score(cCPUTeam& team) {
    // With half the bunkers and 1000 cash: 0.1 + 0.4 = 0.5.
    return 0.2f * BunkerShare(team) + 0.8f * Clamp(0.0f, Cash(team) / 2000.0f, 1.0f);
}
