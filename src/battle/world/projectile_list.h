// The battle's live projectiles: made on behalf of whoever fires, updated once a frame, and
// deleted once finished.
#ifndef ROTORFRONT_BATTLE_WORLD_PROJECTILE_LIST_H
#define ROTORFRONT_BATTLE_WORLD_PROJECTILE_LIST_H

#include <vector>

#include "frame/vector2.h"

class cProjectile;
class cRenderable;

class cProjectiles {
public:
    cProjectiles();
    ~cProjectiles();

    int Init();
    void AddBullet(int team, cRenderable* source, bool forward, float dx, float dy);
    void AddAimedBullet(int team, cRenderable* source, const cVector2& offset, const cVector2& direction,
                        int lifetime);
    void AddBomb(int team, cRenderable* dropper, float dx, float dy);
    void AddMissile(int team, cRenderable* source, cRenderable* target, float dx, float dy);
    void AddShrapnel(cRenderable* source, int count);
    cProjectile* FindMissileTargeting(const cRenderable* object) const;
    void Clear();
    int Update(int dt);

    std::vector<cProjectile*> list;  // owned, in insertion order

private:
    cProjectiles(const cProjectiles&) = delete;
    cProjectiles& operator=(const cProjectiles&) = delete;

    std::vector<cProjectile*> finished;  // reused every frame
};

#endif
