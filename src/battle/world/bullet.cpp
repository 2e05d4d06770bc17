#include "battle/world/bullet.h"

#include "audio/audio_system.h"
#include "frame/numeric.h"

namespace {
const float kSpeed = 0.4f;
const int kLifetime = 175;
const int kSoundEvery = 5;
}  // namespace

int cBullet::bulletSoundCounter = kSoundEvery;

// The base draws no random number, so drawing the damage in the body keeps the order of draws.
cBullet::cBullet(int team_, cRenderable* source, bool forward, float dx, float dy)
    : cProjectile(ImageBullet, source->position.x + dx, source->position.y + dy, team_, 0), timeLeft(kLifetime) {
    damage = 10 + RandomInt(20);
    float vx = NegIf(team, kSpeed);
    if (!forward) vx = -vx;
    // Only the source's horizontal motion carries over: a climbing gunner still fires level.
    SetVelocity(vx + source->velocity.x, 0.0f);
    PlayGunSound();
}

cBullet::cBullet(int team_, cRenderable* source, const cVector2& offset, const cVector2& direction, int lifetime)
    : cProjectile(ImageBullet, source->position.x + offset.x, source->position.y + offset.y, team_, 0),
      timeLeft(lifetime >= 0 ? lifetime : kLifetime) {
    damage = 10 + RandomInt(20);
    cVector2 v = direction.Normalized() * kSpeed;
    v.x += source->velocity.x;
    SetVelocity(v);
    PlayGunSound();
}

cBullet::~cBullet() {}

int cBullet::Update(int dt) {
    timeLeft -= dt;
    // Spent: gone without moving, hitting or splatting.
    if (timeLeft < 0) return 1;
    return cProjectile::Update(dt);
}

void cBullet::PlayGunSound() {
    if (++bulletSoundCounter < kSoundEvery) return;
    cAudioSystem::Instance()->PlayStationary(SoundGun, position, -1);
    bulletSoundCounter = 0;
}
