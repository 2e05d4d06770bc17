#include "battle/world/missile.h"

#include "audio/audio_system.h"
#include "battle/world/battle.h"

namespace {
const float kLaunchSpeed = 0.21f;
const float kPush = 0.0005f;  // px/ms per ms, straight at the target's centre
const float kMaxSpeed = 0.25f;
const float kGravity = 0.001f;
const int kMotorMs = 5000;
const int kTrailMs = 100;
}  // namespace

const int cMissile::trailOffsetX[8] = {3, 4, 8, 11, 12, 11, 8, 4};
const int cMissile::trailOffsetY[8] = {8, 11, 12, 11, 8, 4, 3, 4};

cMissile::cMissile(int team_, cRenderable* source, cRenderable* newTarget, float dx, float dy)
    : cProjectile(ImageRocket, source->position.x + dx, source->position.y + dy, team_, 500), elapsed(0),
      initialVelocityY(0.0f), falling(false), trailTimer(0) {
    SetTarget(newTarget);
    // Only the sign of the source's own motion counts, not its side or facing: a pad launches
    // to the right and the push turns the missile round.
    SetVelocity(source->velocity.x >= 0.0f ? kLaunchSpeed : -kLaunchSpeed, 0.0f);
    cAudioSystem::Instance()->PlayStationary(SoundRocket, position, -1);
}

cMissile::~cMissile() {}

int cMissile::Update(int dt) {
    elapsed += dt;
    if (elapsed > kMotorMs && !falling) FallFromHere();  // keeps the target: it is still found as a threat
    if (falling || !target)
        SetVelocity(velocity.x, initialVelocityY + static_cast<float>(elapsed) * kGravity);
    else
        Steer(dt);
    return cProjectile::Update(dt);
}

void cMissile::Steer(int dt) {
    // Made before the move, at the tail of the frame the previous update chose.
    trailTimer += dt;
    if (trailTimer > kTrailMs) {
        trailTimer = 0;
        cBattle::Instance()->GetEffects().AddTrail(this, trailOffsetX[frame], trailOffsetY[frame]);
    }
    cVector2 to = CentreOffset(*this, *target);
    float dist = to.Length();
    float a = to.Angle();
    if (dist > 0.0f)
        to = to * ((static_cast<float>(dt) * kPush) / dist);
    else
        to = cVector2(0.0f, 0.0f);
    SetVelocity(velocity + to);
    if (velocity.LengthSquared() > kMaxSpeed * kMaxSpeed) SetVelocity(velocity * (kMaxSpeed / velocity.Length()));
    // The sprite points at the target, not along the flight.
    frame = FrameForAngle(a);
}

void cMissile::OnDestroyed() {
    cProjectile::OnDestroyed();
    FallFromHere();
}

void cMissile::FallFromHere() {
    elapsed = 0;
    initialVelocityY = velocity.y;
    falling = true;
}

void cMissile::OnRemove() { cAudioSystem::Instance()->PlayStationary(SoundExplosion, position, -1); }

int cMissile::FrameForAngle(float a) {
    // The bounds are odd multiples of pi/8, each inclusive above; frames run anticlockwise on
    // the screen from 0 (right) while the angle grows clockwise.
    if (a <= 0.3926991f) return 0;
    if (a <= 1.1780972f) return 7;
    if (a <= 1.9634955f) return 6;
    if (a <= 2.7488937f) return 5;
    if (a <= 3.5342917f) return 4;
    if (a <= 4.31969f) return 3;
    if (a <= 5.105088f) return 2;
    if (a <= 5.8904862f) return 1;
    return 0;
}
