#include "battle/world/bullet.h"

// SKELETON
int cBullet::soundCounter = 5;
cBullet::cBullet(int team_, cRenderable* s, bool, float dx, float dy)
    : cProjectile(ImageBullet, s->position.x + dx, s->position.y + dy, team_, 10), timeLeft(175) {}
cBullet::cBullet(int team_, cRenderable* s, const cVector2& o, const cVector2&, int)
    : cProjectile(ImageBullet, s->position.x + o.x, s->position.y + o.y, team_, 10), timeLeft(175) {}
cBullet::~cBullet() {}
int cBullet::Update(int dt) { return cProjectile::Update(dt); }
void cBullet::PlayGunSound() {}
