#include "battle/world/projectile_list.h"

#include "battle/world/bomb.h"
#include "battle/world/bullet.h"
#include "battle/world/missile.h"
#include "battle/world/shrapnel.h"
#include "frame/finished_list.h"

cProjectiles::cProjectiles() {}

cProjectiles::~cProjectiles() { Clear(); }

void cProjectiles::AddBullet(int team, cRenderable* source, bool forward, float dx, float dy) {
    list.push_back(new cBullet(team, source, forward, dx, dy));
}

void cProjectiles::AddAimedBullet(int team, cRenderable* source, const cVector2& offset, const cVector2& direction,
                                  int lifetime) {
    list.push_back(new cBullet(team, source, offset, direction, lifetime));
}

void cProjectiles::AddBomb(int team, cRenderable* dropper, float dx, float dy) {
    list.push_back(new cBomb(team, dropper, dx, dy));
}

void cProjectiles::AddMissile(int team, cRenderable* source, cRenderable* target, float dx, float dy) {
    list.push_back(new cMissile(team, source, target, dx, dy));
}

void cProjectiles::AddShrapnel(cRenderable* source, int count) {
    for (int i = 0; i < count; ++i) list.push_back(new cShrapnel(source));
}

cProjectile* cProjectiles::FindMissileTargeting(const cRenderable* object) const {
    for (cProjectile* p : list) {
        if (p->target == object) return p;
    }
    return nullptr;
}

void cProjectiles::Clear() {
    // No OnRemove: a battle that ends with bombs in flight stays silent.
    for (cProjectile*& p : list) {
        delete p;
        p = nullptr;
    }
    list.clear();
}

int cProjectiles::Update(int dt) {
    finished.clear();
    finished.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        cProjectile* p = list[i];
        if (p->Update(dt) == 1) finished.push_back(p);
    }
    for (cProjectile* p : finished) p->OnRemove();
    DeleteFinished(list, finished);
    return 0;
}
