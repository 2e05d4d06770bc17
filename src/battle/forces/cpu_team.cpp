#include "battle/forces/cpu_team.h"

#include "battle/forces/cpu_chopper.h"
#include "battle/world/map.h"

cCPUTeam::cCPUTeam(int index_, const cMap& map) : cTeam(index_, map.startCash, new cCPUChopper(index_)) {}

cCPUTeam::~cCPUTeam() {}

// Until the computer has a mind of its own, its side buys nothing.
int cCPUTeam::Update(int dt) { return cTeam::Update(dt); }
