#include "battle/world/shrapnel.h"

// SKELETON
cShrapnel::cShrapnel(cRenderable* s)
    : cProjectile(ImageShrapnel, s->position.x, s->position.y, 2, 25), elapsed(0), initialVelocityY(0.0f) {}
cShrapnel::~cShrapnel() {}
int cShrapnel::Update(int dt) { return cProjectile::Update(dt); }
