#include "battle/world/projectile.h"

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/map_object.h"
#include "frame/numeric.h"

cProjectile::cProjectile(ImageGroupId group, float x, float y, int team_, int damage_)
    : cRenderable(LayerProjectiles, group, x, y, 0), damage(damage_), team(team_), splatOnImpact(true),
      target(nullptr) {}

cProjectile::~cProjectile() { StopWatching(target); }

void cProjectile::SetTarget(cRenderable* newTarget) { Watch(target, newTarget); }

void cProjectile::OnDestroyed() {
    // The target empties its own listener list once it has told everyone.
    target = nullptr;
}

int cProjectile::Update(int dt) {
    cRenderable::Update(dt);
    cBattle* battle = cBattle::Instance();
    bool hit = false;
    // No early exit: everything overlapped this frame takes the full damage.
    for (int t = 0; t < 2; ++t) {
        if (t != OtherTeam(team) && team != NeutralTeam) continue;
        cTeam* side = battle->GetTeam(t);
        if (!side) continue;
        if (side->chopper && CollidesWith(*side->chopper)) {
            side->chopper->TakeDamage(damage);
            hit = true;
        }
        // Health is not looked at: a dying unit or a carried soldier still stops the shot. Each
        // unit hit loses the same damage whatever the order, so the index may take its own.
        side->unitIndex.ForEachInAnyOrder(cUnitIndex::AreaOf(*this), [&](cUnit* unit) {
            if (CollidesWith(*unit)) {
                unit->TakeDamage(damage);
                hit = true;
            }
        });
    }
    for (cMapObject* object : battle->GetMap().objects) {
        if (object->CanBeHitBy(team) && CollidesWith(*object)) {
            object->TakeDamage(damage);
            hit = true;
        }
    }
    if (position.y > static_cast<float>(GroundLineY)) hit = true;
    if (hit && splatOnImpact) battle->GetEffects().AddSplats(this);
    return hit ? 1 : 0;
}
