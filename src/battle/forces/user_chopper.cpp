#include "battle/forces/user_chopper.h"

// SKELETON
cUserChopper::cUserChopper(int team_) : cChopper(team_), buttonLatches{} {}
cUserChopper::~cUserChopper() {}
int cUserChopper::Update(int dt) { return cChopper::Update(dt); }
void cUserChopper::ReadStick(float& dx, float& dy) const { dx = dy = 0.0f; }
