// The guns' bullet: straight and fast, with a short life; one bullet in five is heard.
#ifndef ROTORFRONT_BATTLE_WORLD_BULLET_H
#define ROTORFRONT_BATTLE_WORLD_BULLET_H

#include "battle/world/projectile.h"
#include "frame/object_pool.h"

class cBullet : public cProjectile, public cPooled<cBullet, 64> {
public:
    // Horizontal: forward flies the firing side's way, otherwise the other way.
    cBullet(int team, cRenderable* source, bool forward, float dx, float dy);
    // Along a direction of any length, for a lifetime in ms (175 when negative).
    cBullet(int team, cRenderable* source, const cVector2& offset, const cVector2& direction, int lifetime);
    ~cBullet() override;

    int Update(int dt) override;
    ProjectileType GetType() const override { return ProjectileBullet; }

    int timeLeft;

    // Counted over every bullet of the whole run, never reset between battles; it starts high
    // so that the first bullet after start-up sounds.
    static int bulletSoundCounter;

private:
    void PlayGunSound();
};

#endif
