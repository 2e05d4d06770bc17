#include "battle/forces/infantry.h"

// SKELETON
cInfantry::cInfantry(float x, int team_, bool engineer_)
    : cUnit(LayerVehicles, x, 100, team_, TeamImageInfantry, 0, false, false, true), animTimer(0), carried(false),
      falling(false), hasParachute(true), parachuteOpen(false), fallTime(0), fireTimer(0), hasTarget(false),
      engineer(engineer_) {}
cInfantry::~cInfantry() {}
int cInfantry::Update(int dt) { return cUnit::Update(dt); }
void cInfantry::SetCarried(bool c) {
    carried = c;
    visible = !c;
}
void cInfantry::DropEngineerRole() { engineer = false; }
int cInfantry::NextFrame(int) { return 1; }
void cInfantry::StandOnShownFrame() {}
