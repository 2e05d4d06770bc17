#include "battle/world/landing_pad.h"

// SKELETON
cLandingPad::cLandingPad(int team_)
    : cMapObject(LayerFixtures, 0.0f, 0.0f, team_, TeamImageLandingPad, 0), animTimer(0), fireTimer(0),
      occupied(false), disabled(false) {}
cLandingPad::~cLandingPad() {}
int cLandingPad::Update(int dt) { return cMapObject::Update(dt); }
