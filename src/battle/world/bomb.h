// A bomb dropped by a helicopter: it falls straight from where it was let go.
#ifndef ROTORFRONT_BATTLE_WORLD_BOMB_H
#define ROTORFRONT_BATTLE_WORLD_BOMB_H

#include "battle/world/projectile.h"
#include "frame/object_pool.h"

class cBomb : public cProjectile, public cPooled<cBomb, 16> {
public:
    cBomb(int team, cRenderable* dropper, float dx, float dy);
    ~cBomb() override;

    int Update(int dt) override;
    ProjectileType GetType() const override { return ProjectileBomb; }
    void OnRemove() override;

    int elapsed;
    float initialVelocityY;
};

#endif
