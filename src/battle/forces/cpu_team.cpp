#include "battle/forces/cpu_team.h"

#include <cstdio>

#include "battle/forces/cpu_chopper.h"
#include "battle/forces/cpu_team_priority.h"
#include "battle/world/map.h"
#include "frame/numeric.h"

namespace {

// A plan every 7.5 to 15 s: the timer counts down at twice the frame time.
const int kPlanMs = 15000;
const int kPlanSpreadMs = 15000;

#ifdef ROTORFRONT_DIAG
const float kReadoutY[2] = {36.0f, 48.0f};
// The longest line: "TEAM: ", any int and a blank, then five values of any float: a blank, a
// sign, the 39 digits of the largest float and two decimals. The scores stay far shorter.
const int kReadoutSize = 6 + 11 + 1 + cCPUTeam::PriorityCount * (1 + 1 + 39 + 3) + 1;
#endif

}  // namespace

cCPUTeam::cCPUTeam(int index_, const cMap& map)
    : cTeam(index_, map.startCash, new cCPUChopper(index_)), decisionTimer(0), currentPriority(0),
      priorities{nullptr, new cSkirmish(), new cTanks(), new cInfantryGroup(), new cConvoy()}
#ifdef ROTORFRONT_DIAG
      ,
      readout(0.0f, kReadoutY[index_ == 0 ? 0 : 1], LayerOverlay)
#endif
{
#ifdef ROTORFRONT_DIAG
    readoutText.reserve(kReadoutSize);
#endif
}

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
    ShowReadout(values);
#endif
}

#ifdef ROTORFRONT_DIAG
// Each value is appended behind the text so far, never formatted over it; the label copies the
// line into the text it has reserved.
void cCPUTeam::ShowReadout(const float (&values)[PriorityCount]) {
    char text[kReadoutSize] = "";
    int used = std::snprintf(text, sizeof text, "TEAM: %d ", currentPriority);
    for (int i = 0; i < PriorityCount; ++i) {
        if (used < 0 || used >= kReadoutSize) break;  // cut short, but still ended
        int n = std::snprintf(text + used, static_cast<size_t>(kReadoutSize - used), " %0.02f",
                              static_cast<double>(values[i]));
        used = n < 0 ? n : used + n;
    }
    readoutText.assign(text);
    readout.SetText(readoutText);
}
#endif
