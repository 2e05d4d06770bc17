#include "battle/forces/cpu/cpu_chopper.h"

#include "battle/forces/cpu/cpu_behaviours.h"

namespace {

#ifdef ROTORFRONT_DIAG
const float kReadoutY[2] = {30.0f, 42.0f};
const char kReadoutHeading[] = "CPU: ";
#endif

}  // namespace

cCPUChopper::cCPUChopper(int team_)
    : cChopper(team_),
#ifdef ROTORFRONT_DIAG
      steeringMark(LayerOverlay, ImageMark, 0.0f, 0.0f, 0),
#endif
      // The refuelling it starts with on its pad is never begun: nothing needs beginning.
      currentPriority(PriorityRefuel), decisionTimer(0), target(nullptr),
      priorities{new cImpedeChopper(), new cImpedeConvoy(), new cRefuel(), new cGainBunkers(), new cAvoidMissile()}
#ifdef ROTORFRONT_DIAG
      ,
      readout(kReadoutY[team_ == 0 ? 0 : 1], kReadoutHeading, PriorityCount)
#endif
{}

cCPUChopper::~cCPUChopper() {
    SetTarget(nullptr);
    for (cCPUPriority* p : priorities) delete p;
}

// No thinking and no steering while frozen: the helicopter's own update holds it still, and the
// decision timer stands still with it.
int cCPUChopper::Update(int dt) {
    if (!frozen) {
        decisionTimer -= dt;
        if (currentPriority == PriorityNone || decisionTimer <= 0) {
            ChoosePriority(false);
            decisionTimer = DecisionMs;
        }
        if (currentPriority != PriorityNone) priorities[currentPriority]->Execute(*this, dt);
    }
    return cChopper::Update(dt);
}

// Every behaviour is scored, the running one too. From none, the first behaviour is taken on any
// score and the next must beat it by any amount; otherwise each winner raises the bar to its own
// score plus the margin. Ties keep the earlier choice.
void cCPUChopper::ChoosePriority(bool force) {
    int old = currentPriority;
    float best = old == PriorityNone ? -1.0f : priorities[old]->Evaluate(*this) + Margin;
    float scores[PriorityCount];
    for (int i = 0; i < PriorityCount; ++i) {
        scores[i] = priorities[i]->Evaluate(*this);
        if (i == currentPriority) continue;
        if (scores[i] > best) {
            best = scores[i] + (currentPriority == PriorityNone ? 0.0f : Margin);
            currentPriority = i;
        }
    }
    if (force || currentPriority != old) {
        if (old != PriorityNone) priorities[old]->End(*this);
        // A beginning may choose again at once; that inner choice then stands.
        priorities[currentPriority]->Begin(*this);
    }
#ifdef ROTORFRONT_DIAG
    readout.Show(currentPriority, scores);
#endif
}

void cCPUChopper::SetTarget(cRenderable* object) { Watch(target, object); }

// The pointer goes first, so that the behaviour's end does not stop listening to the object that
// is telling its listeners.
void cCPUChopper::OnDestroyed() {
    target = nullptr;
    if (currentPriority != PriorityNone) priorities[currentPriority]->End(*this);
    currentPriority = PriorityNone;
}
