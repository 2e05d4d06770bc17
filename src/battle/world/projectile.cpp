#include "battle/world/projectile.h"

// SKELETON
cProjectile::cProjectile(ImageGroupId group, float x, float y, int team_, int damage_)
    : cRenderable(LayerProjectiles, group, x, y, 0), damage(damage_), team(team_), splatOnImpact(true), target(nullptr) {}
cProjectile::~cProjectile() {}
int cProjectile::Update(int) { return 1; }
void cProjectile::OnDestroyed() { target = nullptr; }
void cProjectile::SetTarget(cRenderable* t) { target = t; }
