// One side of the battle: its ground units and helicopter, its cash and income, its purchases,
// and the status it reports to the battle each frame.
#ifndef ROTORFRONT_BATTLE_FORCES_TEAM_H
#define ROTORFRONT_BATTLE_FORCES_TEAM_H

#include <cstddef>
#include <vector>

#include "battle/forces/unit_index.h"
#include "frame/destructible.h"

class cChopper;
class cUnit;

enum TeamStatus {
    StatusNone = 0,
    StatusRespawned = 1,
    StatusWon = 2,
    StatusLost = 3,
};

class cTeam : public cDestructionListener {
public:
    static constexpr int MaxUnits = 50;
    static constexpr int SquadSize = 5;
    // Each kind of ground unit's pool holds, from the battle's start, as many as both sides may
    // field, all of that kind: a purchase is refused only once a side holds MaxUnits, so a last
    // squad may go beyond.
    static constexpr size_t UnitPoolChunk = 2 * (MaxUnits + SquadSize);
    // The message a purchase refused for the side's numbers shows.
    static constexpr const char* TooManyUnitsText = "TOO MANY UNITS";

    cTeam(int index, int cash, cChopper* chopper);
    ~cTeam() override;

    void OnDestroyed() override;
    virtual int Clear();
    // The ground units' pools: made ready when a battle starts, their memory given back once
    // both sides are cleared.
    static void ReserveUnitPools();
    static void ReleaseUnitPools();
    virtual int GetIndex() const { return index; }
    virtual int Update(int dt);
    virtual void OnWin();
    virtual void OnDefeat();

    int BuyTank();
    int BuyTruck();
    int BuyVan();
    int BuyInfantry();
    int BuyEngineers();
    float GetSpawnX() const;
    void SetLastBought(cUnit* unit);
    cUnit* GetLastBought() const { return lastBought; }
    int UpdateUnits(int dt);
    int UpdateChopper(int dt);
    // Adds to the cash, saturating instead of overflowing.
    void AddCash(int amount);

    std::vector<cUnit*> units;  // owned, in insertion order
    cUnitIndex unitIndex{units};  // built by the battle while the units stand still
    cChopper* chopper;          // owned
    int cash;  // changed only through AddCash
    int incomeTimer;
    int index;
    bool defeated;
    int explosionTimer;
    cUnit* lastBought;  // watched

private:
    cTeam(const cTeam&) = delete;
    cTeam& operator=(const cTeam&) = delete;

    // 0 when the purchase may go ahead; otherwise refused, with the message for the user's side.
    int RefusePurchase(int cashNeeded);
    int BuyVehicle(cUnit* (*make)(float x, int team));
    int BuySoldiers(int count, bool engineers, int cashNeeded);
    // A beaten side only sets off blasts at its own pad.
    void UpdateDefeat(int dt);
    int Income() const;

    std::vector<cUnit*> finished;  // reused every frame
};

#endif
