#include "battle/forces/cpu_team.h"

#include "battle/forces/cpu_chopper.h"
#include "battle/world/map.h"

// SKELETON
cCPUTeam::cCPUTeam(int index_, const cMap& map) : cTeam(index_, map.startCash, new cCPUChopper(index_)) {}
cCPUTeam::~cCPUTeam() {}
int cCPUTeam::Update(int dt) { return cTeam::Update(dt); }
