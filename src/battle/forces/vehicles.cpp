#include "battle/forces/vehicles.h"

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"
#include "frame/numeric.h"

namespace {

const float kSpeed = 0.025f;                // px/ms
const float kNearSquared = 48.0f * 48.0f;   // a tank stops here, and drives onto soldiers
const float kScanSquared = 128.0f * 128.0f;  // a landed or flying helicopter is in reach
const float kPadMargin = 64.0f;             // a van this close to the enemy pad has arrived
const int kTankFireMs = 200;
const int kTankFireSpreadMs = 50;

}  // namespace

cVehicle::cVehicle(float x, int team_, int maxHealth_, TeamImageKind kind)
    : cUnit(LayerVehicles, x, maxHealth_, team_, kind, 0, Smokes, Explodes, LeavesSplats) {
    SetVelocity(Speed(), 0.0f);
}

cVehicle::Scan cVehicle::BeginUpdate() {
    SetVelocity(Speed(), 0.0f);
    Scan scan;
    cTeam* enemy = Enemy();
    if (!enemy || !IsOnGround() || !visible) return scan;
    scan.ran = true;
    // The range, cheapest to test, turns most units away before the height is asked for.
    float centre = CentreAcross(*this);
    auto ahead = [this, centre](const cUnit& unit) {
        return unit.visible && FrontTestFrom(centre, unit, ScanRange) > 0 && unit.IsOnGround();
    };
    // The target is the last unit ahead in list order. Killing does not change who is ahead, so
    // the soldiers run over can be looked for apart, among those under the front half only, the
    // cheapest tests first; and as a kill only zeroes health, in any order.
    enemy->unitIndex.ForEachBackward(cUnitIndex::Across(SightColumns(ScanRange)), [&](cUnit* unit) {
        if (!ahead(*unit)) return true;
        scan.target = unit;
        return false;
    });
    cUnitIndex::Area under = cUnitIndex::AreaOf(*this).Within(AheadColumns());
    enemy->unitIndex.ForEachSoldierInAnyOrder(under, [&](cUnit* unit) {
        if (ahead(*unit) && CollidesWith(*unit)) unit->Kill();
    });
    return scan;
}

void cVehicle::ReactLikeTransport(const Scan& scan) {
    if (!scan.ran || !scan.target) return;
    if (IsSoldier(*scan.target)) {
        SetVelocity(Speed() * 0.5f, 0.0f);
        if (CollidesWith(*scan.target)) scan.target->Kill();
    } else if (scan.target->GetType() == UnitTank) {
        SetVelocity(0.0f, 0.0f);
    }
}

cTeam* cVehicle::Enemy() const { return cBattle::Instance()->GetTeam(OtherTeam(team)); }

float cVehicle::Speed() const { return NegIf(team, kSpeed); }

cTank::cTank(float x, int team_) : cVehicle(x, team_, 300, TeamImageTank), fireTimer(0), hasTarget(false) {}

cTank::~cTank() {}

int cTank::Update(int dt) {
    Scan scan = BeginUpdate();
    cUnit* target = ChooseTarget(scan);
    if (!target) hasTarget = false;
    if (target) EngageTarget(*target, dt);
    return cUnit::Update(dt);
}

// A landed enemy helicopter in reach beats whatever the scan found, ahead or behind.
cUnit* cTank::ChooseTarget(const Scan& scan) {
    if (!scan.ran) return nullptr;
    cChopper* chopper = Enemy()->chopper;
    if (chopper && chopper->IsOnGround() && CentreDistanceSquared(*this, *chopper) < kScanSquared) return chopper;
    return scan.target;
}

void cTank::EngageTarget(const cUnit& target, int dt) {
    float d2 = CentreDistanceSquared(*this, target);
    if (IsSoldier(target) && d2 < kNearSquared) {
        // Too close to shoot: drive onto them.
        SetVelocity(Speed() * 0.5f, 0.0f);
        return;
    }
    if (d2 < kNearSquared) SetVelocity(0.0f, 0.0f);
    if (!hasTarget) fireTimer = kTankFireMs + RandomInt(kTankFireSpreadMs);
    fireTimer -= dt;
    if (fireTimer <= 0) {
        float muzzleX = team == 0 ? 27.0f : 2.0f;
        cBattle::Instance()->GetProjectiles().AddBullet(team, this, true, muzzleX, 3.0f);
        fireTimer = kTankFireMs + RandomInt(kTankFireSpreadMs);
    }
    hasTarget = true;
}

cTruck::cTruck(float x, int team_) : cVehicle(x, team_, 300, TeamImageTruck), missileLoaded(true) {}

cTruck::~cTruck() {}

int cTruck::Update(int dt) {
    Scan scan = BeginUpdate();
    ReactLikeTransport(scan);
    if (scan.ran && missileLoaded) {
        cChopper* chopper = Enemy()->chopper;
        if (chopper && CentreDistanceSquared(*this, *chopper) < kScanSquared) {
            cBattle::Instance()->GetProjectiles().AddMissile(team, this, chopper, 0.0f, 0.0f);
            missileLoaded = false;
            frame = 1;
        }
    }
    return cUnit::Update(dt);
}

cVan::cVan(float x, int team_) : cVehicle(x, team_, 200, TeamImageVan) {}

cVan::~cVan() {}

int cVan::Update(int dt) {
    ReactLikeTransport(BeginUpdate());
    if (AtEnemyPad()) {
        // It stands there, beyond harm, reporting every frame until the battle ends.
        SetVelocity(0.0f, 0.0f);
        return StatusWon;
    }
    return cUnit::Update(dt);
}

bool cVan::AtEnemyPad() const {
    cLandingPad* const* pads = cBattle::Instance()->GetMap().landingPads;
    if (team == 0) return position.x + static_cast<float>(GetWidth()) > pads[1]->position.x - kPadMargin;
    return position.x < pads[0]->position.x + static_cast<float>(pads[0]->GetWidth()) + kPadMargin;
}
