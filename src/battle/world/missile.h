// The homing missile: it steers at its target while its motor burns, then falls like a bomb.
#ifndef ROTORFRONT_BATTLE_WORLD_MISSILE_H
#define ROTORFRONT_BATTLE_WORLD_MISSILE_H

#include "battle/world/projectile.h"
#include "frame/object_pool.h"

class cMissile : public cProjectile, public cPooled<cMissile, 16> {
public:
    cMissile(int team, cRenderable* source, cRenderable* target, float dx, float dy);
    ~cMissile() override;

    int Update(int dt) override;
    void OnDestroyed() override;
    ProjectileType GetType() const override { return ProjectileMissile; }
    void OnRemove() override;

    // The frame that shows the missile pointing along an angle of cVector2::Angle.
    static int FrameForAngle(float a);

    // Where each frame's tail is, from the sprite's top-left corner: the trail starts there.
    static const int trailOffsetX[8];
    static const int trailOffsetY[8];

    int elapsed;
    float initialVelocityY;
    bool falling;
    int trailTimer;

private:
    // The motor is out for good: from now on the missile falls from its present velocity.
    void FallFromHere();
    void Steer(int dt);
};

#endif
