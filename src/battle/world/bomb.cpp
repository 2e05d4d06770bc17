#include "battle/world/bomb.h"

// SKELETON
cBomb::cBomb(int team_, cRenderable* d, float dx, float dy)
    : cProjectile(ImageBomb, d->position.x + dx, d->position.y + dy, team_, 100), elapsed(0), initialVelocityY(0.0f) {}
cBomb::~cBomb() {}
int cBomb::Update(int dt) { return cProjectile::Update(dt); }
void cBomb::OnRemove() {}
