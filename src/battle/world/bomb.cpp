#include "battle/world/bomb.h"

#include "audio/audio_system.h"

namespace {
const float kGravity = 0.001f;  // px/ms per ms
}

cBomb::cBomb(int team_, cRenderable* dropper, float dx, float dy)
    : cProjectile(ImageBomb, dropper->position.x + dx, dropper->position.y + dy, team_, 100), elapsed(0),
      initialVelocityY(0.0f) {
    // Let go, not thrown: the dropper's motion stays with the dropper.
    SetVelocity(0.0f, 0.0f);
}

cBomb::~cBomb() {}

int cBomb::Update(int dt) {
    elapsed += dt;
    // A function of age, not an increment, so the fall does not depend on the frame times.
    SetVelocity(velocity.x, initialVelocityY + static_cast<float>(elapsed) * kGravity);
    if (elapsed > 250)
        frame = 2;
    else if (elapsed > 125)
        frame = 1;
    return cProjectile::Update(dt);
}

void cBomb::OnRemove() { cAudioSystem::Instance()->PlayStationary(SoundExplosion, position, -1); }
