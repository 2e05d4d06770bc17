#include "battle/forces/vehicles.h"

#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"

// SKELETON
cVehicle::cVehicle(float x, int team_, int maxHealth_, TeamImageKind kind)
    : cUnit(LayerVehicles, x, maxHealth_, team_, kind, 0, true, true, true) {
    SetVelocity(Speed(), 0.0f);
}
cVehicle::Scan cVehicle::BeginUpdate() { return Scan(); }
void cVehicle::ReactLikeTransport(const Scan&) {}
cTeam* cVehicle::Enemy() const { return cBattle::Instance()->GetTeam(OtherTeam(team)); }
float cVehicle::Speed() const { return NegIf(team, 0.025f); }

cTank::cTank(float x, int team_) : cVehicle(x, team_, 300, TeamImageTank), fireTimer(0), hasTarget(false) {}
cTank::~cTank() {}
int cTank::Update(int dt) { return cUnit::Update(dt); }

cTruck::cTruck(float x, int team_) : cVehicle(x, team_, 300, TeamImageTruck), missileLoaded(true) {}
cTruck::~cTruck() {}
int cTruck::Update(int dt) { return cUnit::Update(dt); }

cVan::cVan(float x, int team_) : cVehicle(x, team_, 200, TeamImageVan) {}
cVan::~cVan() {}
int cVan::Update(int dt) { return cUnit::Update(dt); }
