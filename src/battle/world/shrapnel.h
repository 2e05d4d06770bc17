// A piece thrown by an explosion: it hits both sides and falls.
#ifndef ROTORFRONT_BATTLE_WORLD_SHRAPNEL_H
#define ROTORFRONT_BATTLE_WORLD_SHRAPNEL_H

#include "battle/world/projectile.h"
#include "frame/object_pool.h"

class cShrapnel : public cProjectile, public cPooled<cShrapnel, 256> {
public:
    explicit cShrapnel(cRenderable* source);
    ~cShrapnel() override;

    int Update(int dt) override;
    ProjectileType GetType() const override { return ProjectileShrapnel; }

    int elapsed;
    float initialVelocityY;
};

#endif
