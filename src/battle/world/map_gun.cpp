#include "battle/world/map_gun.h"

#include "battle/forces/infantry.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"

namespace {

const int kGunShrapnel = 5;
const int kWreckFrame = 1;
const float kReach = 128.0f;  // horizontally, centre to centre; the height does not matter
const int kFireMs = 100;
const int kBulletLifeMs = 500;
const float kMuzzleX = 7.0f;

// An engineer who wrecks or rebuilds a gun is a plain soldier from then on.
void UseUpEngineer(cUnit* u) {
    if (cInfantry* soldier = dynamic_cast<cInfantry*>(u)) soldier->DropEngineerRole();
}

}  // namespace

cMapGun::cMapGun(float centreX, int hitPoints, int team_)
    : cMapObject(LayerFixtures, 0.0f, 0.0f, ImageMapGun, 0), fireTimer(0), maxHitPoints(hitPoints) {
    StandOnGround(centreX);
    team = team_;
    ResetDamageModel();
}

cMapGun::~cMapGun() {}

void cMapGun::ResetDamageModel() {
    Init(Destructible, LeftAsWreck, Explodes, kGunShrapnel, NoChopperContact, HitByProjectiles, 0, maxHitPoints);
}

int cMapGun::Update(int dt) {
    cBattle* battle = cBattle::Instance();
    if (destroyed) {
        frame = kWreckFrame;
        // Any engineer rebuilds it for his own side; the last one touching it this frame wins.
        for (int t = 0; t < 2; ++t) {
            cTeam* side = battle->GetTeam(t);
            if (!side) continue;
            for (cUnit* u : side->units) {
                if (u->GetType() != UnitEngineer || !u->IsOnGround() || !u->CollidesWith(*this)) continue;
                SetTeam(u->team);
                ResetDamageModel();
                UseUpEngineer(u);
            }
        }
        return cMapObject::Update(dt);
    }
    frame = 0;
    // A gun of neither side has no enemy: it fires at nothing and nothing wrecks it.
    cTeam* enemy = team == 0 || team == 1 ? battle->GetTeam(OtherTeam(team)) : nullptr;
    if (enemy) {
        for (cUnit* u : enemy->units) {
            UnitType type = u->GetType();
            if (!u->IsOnGround() || (type != UnitTank && type != UnitEngineer) || !CollidesWith(*u)) continue;
            hitPoints = 0;  // destroyed below, after this frame's shot
            if (type == UnitEngineer) UseUpEngineer(u);
        }
    }
    fireTimer -= dt;
    cRenderable* target = enemy ? battle->GetChopper(OtherTeam(team)) : nullptr;
    if (target) {
        cVector2 v = CentreOffset(*this, *target);
        if (Abs(v.x) < kReach && fireTimer < 0) {
            battle->GetProjectiles().AddAimedBullet(team, this, cVector2(kMuzzleX, 0.0f), v, kBulletLifeMs);
            fireTimer = kFireMs;
        }
    }
    return cMapObject::Update(dt);
}
