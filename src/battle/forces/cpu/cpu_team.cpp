#include "battle/forces/cpu/cpu_team.h"

#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/cpu/cpu_team_priority.h"
#include "battle/world/map.h"
#include "frame/numeric.h"

namespace {

// A plan every 7.5 to 15 s: the timer counts down at twice the frame time.
const int kPlanMs = 15000;
const int kPlanSpreadMs = 15000;

#ifdef ROTORFRONT_DIAG
const float kReadoutY[2] = {36.0f, 48.0f};
const char kReadoutHeading[] = "TEAM: ";
#endif

}  // namespace

cCPUTeam::cCPUTeam(int index_, const cMap& map)
    : cTeam(index_, map.startCash, new cCPUChopper(index_)), decisionTimer(0), currentPriority(0),
      priorities{nullptr, new cSkirmish(), new cTanks(), new cInfantryGroup(), new cConvoy()}
#ifdef ROTORFRONT_DIAG
      ,
      readout(kReadoutY[index_ == 0 ? 0 : 1], kReadoutHeading, PriorityCount)
#endif
{}

cCPUTeam::~cCPUTeam() {
    for (int i = 1; i < PriorityCount; ++i) delete priorities[i];
}

// The plan comes before the side's own update, also once it is beaten or the battle is decided.
int cCPUTeam::Update(int dt) {
    decisionTimer -= 2 * dt;
    if (decisionTimer <= 0) {
        ChoosePriority();
        decisionTimer = kPlanMs + RandomInt(kPlanSpreadMs);
        if (priorities[currentPriority]) priorities[currentPriority]->Execute(*this);
    }
    return cTeam::Update(dt);
}

// The first strategy to beat the best score so far wins: on a tie the lower index stays.
void cCPUTeam::ChoosePriority() {
    float values[PriorityCount] = {Baseline};
    currentPriority = 0;
    float best = Baseline;
    for (int i = 1; i < PriorityCount; ++i) {
        values[i] = priorities[i]->Score(*this);
        if (values[i] > best) {
            currentPriority = i;
            best = values[i];
        }
    }
#ifdef ROTORFRONT_DIAG
    readout.Show(currentPriority, values);
#endif
}
