#include "battle/forces/user_team.h"

#include "battle/forces/user_chopper.h"
#include "battle/world/map.h"

// SKELETON
cUserTeam::cUserTeam(int index_, const cMap& map)
    : cTeam(index_, map.startCash, new cUserChopper(index_)), lives(map.startLives), buyLatches{} {}
cUserTeam::~cUserTeam() {}
int cUserTeam::Update(int dt) { return cTeam::Update(dt); }
