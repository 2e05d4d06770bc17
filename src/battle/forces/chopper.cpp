#include "battle/forces/chopper.h"

#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"

// SKELETON
cChopper::cChopper(int team_)
    : cUnit(LayerChoppers, 0.0f, 500, team_, TeamImageChopper, 0, true, true, true), ammo(100), bombs(10),
      rockets(2), fuel(500.0f), homePad(cBattle::Instance()->GetMap().landingPads[team_ == 1 ? 1 : 0]),
      facing(FacingAhead), targetFacing(FacingAhead), turning(false), turnTimer(0), bombTimer(0),
      rocketTimer(0), ammoTimer(0), repairTimer(0), frozen(false), frozenTime(0), gunCooldown(0) {
    passengers.reserve(MaxPassengers);
}
cChopper::~cChopper() {}
int cChopper::Update(int dt) { return cUnit::Update(dt); }
void cChopper::SetVelocity(float vx, float vy) { cRenderable::SetVelocity(vx * 0.2f, vy * 0.2f); }
void cChopper::SetVelocity(const cVector2& v) { SetVelocity(v.x, v.y); }
void cChopper::Respawn() {}
void cChopper::Freeze(int ms) {
    frozen = true;
    frozenTime = ms;
}
bool cChopper::IsOverPad() const { return false; }
bool cChopper::IsFullyStocked() const { return false; }
bool cChopper::LooksRight() const { return (team == 0) == (facing == FacingAhead); }
void cChopper::FireGun() {}
void cChopper::FireRocket() {}
void cChopper::DropBomb() {}
void cChopper::TurnAround() {}
void cChopper::DropPassenger() {}
void cChopper::CollideWithMapObjects() {}
void cChopper::CollideWithEnemies() {}
void cChopper::PickUpPassengers() {}
void cChopper::Animate(int) {}
void cChopper::ServiceOnPad(int) {}
