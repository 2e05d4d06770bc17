// Shaking off a homing missile: flee sideways and up, then dive or climb past it, then flee again.
#include "battle/forces/cpu/cpu_behaviours.h"
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/world/battle.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"

namespace {

const float kCloseMissile = 250.0f;     // nearer than this the score is full
const float kMissileReach = 2000.0f;    // the score falls to 0 here
const float kNearSquared = 5625.0f;     // 75 px: time to break away
const float kFleeSpeed = 0.8f;
const float kFleeSpread = 0.2f;
const float kFleeRise = -0.5f;
const float kLowY = 120.0f;  // below this height a breakaway climbs, above it dives
const int kBreakSpreadMs = 1000;
const float kBreakSide = 0.5f;
const float kDive = 1.0f;
const float kClimb = -1.0f;
const float kDiveFloor = 150.0f;
const float kClimbCeiling = 70.0f;
const int kRecoverSpreadMs = 100;

}  // namespace

float cAvoidMissile::Evaluate(cCPUChopper& chopper) {
    cProjectile* missile = cBattle::Instance()->GetProjectiles().FindMissileTargeting(&chopper);
    if (!missile) return 0.0f;
    float d = CentreDistance(chopper, *missile);
    if (d < kCloseMissile) return 1.0f;
    return Clamp(0.0f, 1.0f - d / kMissileReach, 1.0f);
}

// With no missile left it hands over at once; the modes start afresh either way.
void cAvoidMissile::Begin(cCPUChopper& chopper) {
    cProjectile* missile = cBattle::Instance()->GetProjectiles().FindMissileTargeting(&chopper);
    if (missile)
        chopper.SetTarget(missile);
    else
        chopper.ChoosePriority(false);
    mode = nextMode = EvadeFlee;
    modeTimer = 0;
}

void cAvoidMissile::End(cCPUChopper& chopper) { chopper.SetTarget(nullptr); }

void cAvoidMissile::Execute(cCPUChopper& chopper, int dt) {
    cRenderable* missile = chopper.GetTarget();
    if (!missile) {
        chopper.ChoosePriority(true);
        return;
    }
    cVector2 away = CentreOffset(*missile, chopper);
    bool near = away.LengthSquared() < kNearSquared;
    float x = chopper.position.x, y = chopper.position.y;
    float width = static_cast<float>(chopper.GetWidth());
    float side = chopper.velocity.x > 0.0f ? kBreakSide : -kBreakSide;
    switch (mode) {
    case EvadeFlee: {
        float s = kFleeSpeed + RandomFloat(kFleeSpread);
        chopper.SetVelocity(away.x > 0.0f ? s : -s, kFleeRise);
        float rightEdge = static_cast<float>(cBattle::Instance()->GetMap().rightEdge);
        // Within one width of either end of the world there is nowhere left to flee.
        if (near || x < width || x > rightEdge - 2.0f * width)
            Trigger(dt, y > kLowY ? EvadeClimb : EvadeDive, kBreakSpreadMs);
        break;
    }
    case EvadeDive:
        chopper.SetVelocity(side, kDive);
        if (y > kDiveFloor) Trigger(dt, EvadeFlee, kRecoverSpreadMs);
        break;
    default:
        chopper.SetVelocity(side, kClimb);
        if (y < kClimbCeiling) Trigger(dt, EvadeFlee, kRecoverSpreadMs);
        break;
    }
    if (chopper.turning) return;
    // Look away from the missile.
    float w = NegIf(chopper.team, away.x);
    if ((w > 0.0f && chopper.facing == FacingBack) || (w < 0.0f && chopper.facing == FacingAhead))
        chopper.TurnAround();
}

void cAvoidMissile::Trigger(int dt, int due, int spreadMs) {
    if (nextMode == mode) {
        nextMode = due;
        modeTimer = RandomInt(spreadMs);
        return;
    }
    modeTimer -= dt;
    if (modeTimer < 0) mode = nextMode;
}
