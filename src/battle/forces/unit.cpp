#include "battle/forces/unit.h"

// SKELETON
cUnit::cUnit(int layer, float x, int maxHealth_, int team_, TeamImageKind kind, int frame_, bool smokes_,
             bool explodes_, bool leavesSplats_)
    : cRenderable(layer, team_, kind, x, 0.0f, frame_), health(maxHealth_), maxHealth(maxHealth_), team(team_),
      smokeTimer(0), smokes(smokes_), explodes(explodes_), leavesSplats(leavesSplats_), absorbed(false) {
    SetPosition(x, static_cast<float>(GroundLineY - GetHeight()));
}
cUnit::~cUnit() {}
int cUnit::Update(int dt) { return cRenderable::Update(dt); }
bool cUnit::IsOnGround() const { return position.y + static_cast<float>(GetHeight()) >= static_cast<float>(GroundLineY); }
int cUnit::FrontTest(const cRenderable&, float) const { return 0; }
void cUnit::Explode() {}
void cUnit::LeaveSplats() {}
bool cUnit::IsOffMap() const { return false; }
