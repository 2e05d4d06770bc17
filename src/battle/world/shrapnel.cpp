#include "battle/world/shrapnel.h"

#include "frame/numeric.h"
#include "frame/settings.h"

namespace {
const float kGravity = 0.001f;  // px/ms per ms
const int kCrazyShrapnel = 1;
}  // namespace

// The base draws no random number, so the draws made in the body keep their order: damage,
// start point, speeds, frame.
cShrapnel::cShrapnel(cRenderable* source)
    : cProjectile(ImageShrapnel, source->position.x, source->position.y, NeutralTeam, 0), elapsed(0),
      initialVelocityY(0.0f) {
    damage = 25 + RandomInt(25);
    int rx = RandomInt(source->GetWidth());
    int ry = RandomInt(source->GetHeight());
    SetPosition(source->position.x + static_cast<float>(rx), source->position.y + static_cast<float>(ry));
    float vx;
    if (cSettings::Instance()->shrapnel == kCrazyShrapnel)
        vx = RandomFloat(1.0f) - 0.5f;
    else
        vx = RandomFloat(0.1f) - 0.05f;
    float vy = RandomFloat(0.1f) - 0.05f;
    initialVelocityY = vy;
    SetVelocity(vx, vy);
    frame = RandomInt(static_cast<int>(imageGroup->images.size()));
}

cShrapnel::~cShrapnel() {}

int cShrapnel::Update(int dt) {
    elapsed += dt;
    SetVelocity(velocity.x, initialVelocityY + static_cast<float>(elapsed) * kGravity);
    return cProjectile::Update(dt);
}
