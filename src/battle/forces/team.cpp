#include "battle/forces/team.h"

#include "battle/forces/chopper.h"
#include "battle/forces/unit.h"

// SKELETON
cTeam::cTeam(int index_, int cash_, cChopper* chopper_)
    : chopper(chopper_), cash(cash_), incomeTimer(0), index(index_), defeated(false), explosionTimer(0),
      lastBought(nullptr) {}
cTeam::~cTeam() { Clear(); }
void cTeam::OnDestroyed() { lastBought = nullptr; }
int cTeam::Clear() {
    SetLastBought(nullptr);
    for (cUnit* u : units) delete u;
    units.clear();
    delete chopper;
    chopper = nullptr;
    return 0;
}
int cTeam::Update(int dt) {
    UpdateUnits(dt);
    UpdateChopper(dt);
    return StatusNone;
}
void cTeam::OnWin() {}
void cTeam::OnDefeat() {}
int cTeam::BuyTank() { return 0; }
int cTeam::BuyTruck() { return 0; }
int cTeam::BuyVan() { return 0; }
int cTeam::BuyInfantry() { return 0; }
int cTeam::BuyEngineers() { return 0; }
float cTeam::GetSpawnX() const { return 0.0f; }
void cTeam::SetLastBought(cUnit* unit) {
    if (lastBought) lastBought->RemoveListener(this);
    lastBought = unit;
    if (lastBought) lastBought->AddListener(this);
}
int cTeam::UpdateUnits(int) { return 0; }
int cTeam::UpdateChopper(int dt) { return chopper ? chopper->Update(dt) : 0; }
void cTeam::AddCash(int amount) { cash += amount; }
int cTeam::RefusePurchase(int) { return 1; }
int cTeam::BuyVehicle(cUnit* (*)(float, int)) { return 0; }
int cTeam::BuySoldiers(int, bool) { return 0; }
int cTeam::Income() const { return 10; }
