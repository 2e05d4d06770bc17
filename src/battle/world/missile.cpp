#include "battle/world/missile.h"

// SKELETON
cMissile::cMissile(int team_, cRenderable* s, cRenderable*, float dx, float dy)
    : cProjectile(ImageRocket, s->position.x + dx, s->position.y + dy, team_, 500), elapsed(0),
      initialVelocityY(0.0f), falling(false), trailTimer(0) {}
cMissile::~cMissile() {}
int cMissile::Update(int dt) { return cProjectile::Update(dt); }
void cMissile::OnDestroyed() { cProjectile::OnDestroyed(); }
void cMissile::OnRemove() {}
int cMissile::FrameForAngle(float) { return 0; }
void cMissile::FallFromHere() {}
