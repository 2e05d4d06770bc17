#include "battle/world/projectile_list.h"

#include "battle/world/projectile.h"

// SKELETON
cProjectiles::cProjectiles() {}
cProjectiles::~cProjectiles() { Clear(); }
void cProjectiles::AddBullet(int, cRenderable*, bool, float, float) {}
void cProjectiles::AddAimedBullet(int, cRenderable*, const cVector2&, const cVector2&, int) {}
void cProjectiles::AddBomb(int, cRenderable*, float, float) {}
void cProjectiles::AddMissile(int, cRenderable*, cRenderable*, float, float) {}
void cProjectiles::AddShrapnel(cRenderable*, int) {}
cProjectile* cProjectiles::FindMissileTargeting(const cRenderable*) const { return nullptr; }
void cProjectiles::Clear() {
    for (cProjectile* p : list) delete p;
    list.clear();
}
int cProjectiles::Update(int) { return 0; }
