#include "battle/forces/cpu_chopper.h"

cCPUChopper::cCPUChopper(int team_) : cChopper(team_), target(nullptr) {}

cCPUChopper::~cCPUChopper() { SetTarget(nullptr); }

// Until the computer has a mind of its own, its helicopter waits on its pad.
int cCPUChopper::Update(int dt) { return cChopper::Update(dt); }

void cCPUChopper::OnDestroyed() { target = nullptr; }

void cCPUChopper::SetTarget(cRenderable* object) {
    if (target) target->RemoveListener(this);
    target = object;
    if (target) target->AddListener(this);
}
