// The two attacking behaviours: the hunt for the enemy helicopter and the raid on its ground units.
#include "battle/forces/cpu/cpu_behaviours.h"
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

// The hunt: full score up to about 67 px, falling to its floor at 200 px.
const float kHuntTop = 0.4f;
const float kHuntFloor = 0.2f;
const float kHuntFall = 0.6f;
const float kHuntFallPerPx = 0.005f;
const int kLeastShots = 9;  // bullets and rockets together: with no more the hunt is off
const float kHuntArrive = 50.0f;
const float kHuntSlow = 75.0f;
const int kFirstRocketSpreadMs = 500;
const int kRocketMs = 2500;
const int kRocketSpreadMs = 2000;
const float kRocketReach = 200.0f;  // horizontally
const float kGunReach = 200.0f;     // horizontally ...
const float kGunBand = 30.0f;       // ... and vertically
const float kBombReach = 32.0f;     // horizontally, over a lower target
const int kHuntBombMs = 500;

// The raid: gunned soldiers from beside them, bombed vehicles from above.
const float kUnitsForFullRaid = 0.02f;  // per enemy unit
const float kBesideSoldier = -30.0f;    // toward the own end
const float kAboveSoldier = -2.0f;
const float kSoldierArrive = 10.0f;
const float kSoldierSlow = 20.0f;
const int kRaidShotMs = 100;
const float kAboveVehicle = -75.0f;
const float kVehicleArrive = 10.0f;
const float kVehicleSlow = 10.0f;
const int kRaidBombMs = 250;

float DifficultyFactor() {
    switch (cSettings::Instance()->difficulty) {
    case 0: return 0.5f;
    case 2: return 1.5f;
    default: return 1.0f;
    }
}

cChopper* EnemyChopper(const cCPUChopper& chopper) {
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(chopper.team));
    return enemy ? enemy->chopper : nullptr;
}

}  // namespace

float cImpedeChopper::Evaluate(cCPUChopper& chopper) {
    cChopper* enemy = EnemyChopper(chopper);
    if (!enemy || chopper.ammo + chopper.rockets <= kLeastShots) return 0.0f;
    float d = CentreDistance(chopper, *enemy);
    return (Clamp(0.0f, kHuntFall * (1.0f - kHuntFallPerPx * d), kHuntTop) + kHuntFloor) * DifficultyFactor();
}

void cImpedeChopper::Begin(cCPUChopper& chopper) {
    chopper.SetTarget(EnemyChopper(chopper));
    rocketTimer = RandomInt(kFirstRocketSpreadMs);
    bombTimer = 0;
}

void cImpedeChopper::End(cCPUChopper& chopper) { chopper.SetTarget(nullptr); }

void cImpedeChopper::Execute(cCPUChopper& chopper, int dt) {
    cRenderable* enemy = chopper.GetTarget();
    if (!enemy) return;
    cVector2 off = CentreOffset(chopper, *enemy);
    float ax = Abs(off.x), ay = Abs(off.y);
    FlyToObject(chopper, *enemy, cVector2(0.0f, 0.0f), kHuntArrive, kHuntSlow, CentreToCentre, KeepHeight, FaceTravel);
    // Farther away the timer stays run out, and the rocket goes as soon as the enemy is in reach.
    if (chopper.rockets > 0) {
        rocketTimer -= dt;
        if (rocketTimer <= 0 && ax < kRocketReach) {
            chopper.FireRocket();
            rocketTimer = kRocketMs + RandomInt(kRocketSpreadMs);
        }
    }
    if (chopper.ammo > 0 && ay < kGunBand && ax < kGunReach) chopper.FireGun();
    bombTimer -= dt;
    if (ax < kBombReach && off.y > 0.0f && bombTimer < 0) {
        chopper.DropBomb();
        bombTimer = kHuntBombMs;
    }
}

// Every entry of the enemy's list counts, seen or not.
float cImpedeConvoy::Evaluate(cCPUChopper& chopper) {
    if (chopper.bombs <= 0 || chopper.ammo <= 0) return 0.0f;
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(chopper.team));
    if (!enemy) return 0.0f;
    return Clamp(0.0f, kUnitsForFullRaid * static_cast<float>(enemy->units.size()), 1.0f);
}

void cImpedeConvoy::Begin(cCPUChopper& chopper) {
    cUnit* target = FindNearestEnemyUnit(chopper);
    targetIsInfantry = target && IsSoldier(*target);
    fireTimer = 0;
    chopper.SetTarget(target);
}

void cImpedeConvoy::End(cCPUChopper& chopper) { chopper.SetTarget(nullptr); }

// The target chosen at the beginning stays until it is gone or another behaviour takes over.
void cImpedeConvoy::Execute(cCPUChopper& chopper, int dt) {
    cRenderable* target = chopper.GetTarget();
    if (!target) {
        chopper.ChoosePriority(true);
        return;
    }
    if (targetIsInfantry) {
        // Beside him and looking toward the enemy end, at him.
        cVector2 beside(NegIf(chopper.team, kBesideSoldier), kAboveSoldier);
        if (!FlyToObject(chopper, *target, beside, kSoldierArrive, kSoldierSlow, CentreToCentre, KeepHeight,
                         FaceAheadNear))
            return;
        fireTimer -= dt;
        if (fireTimer < 0) {
            chopper.FireGun();
            fireTimer = kRaidShotMs;
        }
        return;
    }
    cVector2 above(0.0f, kAboveVehicle);
    if (!FlyToObject(chopper, *target, above, kVehicleArrive, kVehicleSlow, CentreToCentre, KeepHeight, FaceTravel))
        return;
    fireTimer -= dt;
    if (fireTimer < 0) {
        chopper.DropBomb();
        fireTimer = kRaidBombMs;
    }
}

cUnit* cImpedeConvoy::FindNearestEnemyUnit(cCPUChopper& chopper) {
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(chopper.team));
    if (!enemy) return nullptr;
    return Nearest(chopper, enemy->units, [](const cUnit& unit) { return unit.visible; });
}
