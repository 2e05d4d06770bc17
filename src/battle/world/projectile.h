// Everything that flies and hurts: the damage, the firing side and an optional homing target,
// and the step every kind ends its update with: move, hit every target it overlaps, splat.
#ifndef ROTORFRONT_BATTLE_WORLD_PROJECTILE_H
#define ROTORFRONT_BATTLE_WORLD_PROJECTILE_H

#include "frame/renderable.h"

enum ProjectileType {
    ProjectileBullet = 0,
    ProjectileBomb = 1,
    ProjectileMissile = 2,
    ProjectileShrapnel = 3,
};

class cProjectile : public cRenderable, public cDestructionListener {
public:
    // On the projectiles' layer with the kind's image, at (x, y), frame 0.
    cProjectile(ImageGroupId group, float x, float y, int team, int damage);
    ~cProjectile() override;

    // 1 when the projectile is finished. Every kind calls this last.
    int Update(int dt) override;
    // The homing target is being destroyed.
    void OnDestroyed() override;
    virtual ProjectileType GetType() const = 0;
    // Just before the list deletes a finished projectile.
    virtual void OnRemove() {}

    void SetTarget(cRenderable* newTarget);

    int damage;
    int team;  // NeutralTeam hits both sides
    bool splatOnImpact;
    cRenderable* target;  // watched
};

#endif
