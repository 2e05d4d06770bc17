#include "battle/world/landing_pad.h"

#include "battle/world/battle.h"
#include "frame/numeric.h"

namespace {
const int kPadInset = 64;             // from the pad's end of the world
const int kAnimStepMs = 99;           // a step once more than this has passed
const int kFireIntervalMs = 1000;     // a missile once more than this has passed
const float kFireRangeSquared = 47600.0f;  // centre distance under about 218 px
}  // namespace

cLandingPad::cLandingPad(int team_)
    : cMapObject(LayerFixtures, 0.0f, 0.0f, team_, TeamImageLandingPad, 0), animTimer(0), fireTimer(0),
      occupied(false), disabled(false) {
    float x = static_cast<float>(kPadInset);
    if (team_ != 0) x = static_cast<float>(cBattle::Instance()->GetMap().rightEdge - GetWidth() - kPadInset);
    SetPosition(x, static_cast<float>(GroundLineY - GetHeight()));
}

cLandingPad::~cLandingPad() {}

int cLandingPad::Update(int dt) {
    int frames = static_cast<int>(imageGroup->images.size());
    if (disabled) {
        if (frames > 0) frame = frames - 1;
        return cMapObject::Update(dt);
    }
    // The timer runs while the pad is empty too, so a landing steps at once.
    animTimer += dt;
    if (animTimer > kAnimStepMs && occupied && frames > 1) {
        frame = (frame + 1) % (frames - 1);
        animTimer = 0;
    }
    fireTimer += dt;
    cRenderable* target = cBattle::Instance()->GetChopper(OtherTeam(team));
    if (target && CentreDistanceSquared(*this, *target) < kFireRangeSquared && fireTimer > kFireIntervalMs) {
        fireTimer = 0;
        cBattle::Instance()->GetProjectiles().AddMissile(team, this, target, 0.0f, 0.0f);
    }
    return cMapObject::Update(dt);
}
