// The helicopter the computer flies. Every 200 ms of unfrozen time it scores its five behaviours
// and runs the best, keeping the running one unless another beats it by more than a margin; the
// running behaviour steers and fires on every unfrozen frame. It watches the object its running
// behaviour follows, so that object's deletion stops the behaviour at once.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CPU_CHOPPER_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CPU_CHOPPER_H

#include "battle/forces/chopper.h"
#ifdef ROTORFRONT_DIAG
#include "battle/forces/score_line.h"
#endif

class cCPUPriority;

// The behaviours by their index in cCPUChopper::priorities.
enum CPUPriorityIndex {
    PriorityImpedeChopper = 0,
    PriorityImpedeConvoy = 1,
    PriorityRefuel = 2,
    PriorityGainBunkers = 3,
    PriorityAvoidMissile = 4,
    PriorityNone = 5,  // only between the end of a followed object and the next decision
};

class cCPUChopper : public cChopper, public cDestructionListener {
public:
    static constexpr int PriorityCount = 5;
    static constexpr int DecisionMs = 200;
    static constexpr float Margin = 0.05f;  // what a challenger must beat the running behaviour by

    explicit cCPUChopper(int team);
    ~cCPUChopper() override;

    int Update(int dt) override;
    UnitType GetType() const override { return UnitHelicopter; }
    // The followed object is going away, or the followed helicopter was lost.
    void OnDestroyed() override;

    // With force set the running behaviour is ended and begun again when nothing beats it.
    void ChoosePriority(bool force);
    void SetTarget(cRenderable* object);
    cRenderable* GetTarget() const { return target; }

#ifdef ROTORFRONT_DIAG
    cRenderable steeringMark;  // moved to each waypoint; its frame tells the kind
#endif
    int currentPriority;
    int decisionTimer;
    cRenderable* target;  // watched
    cCPUPriority* priorities[PriorityCount];  // owned
#ifdef ROTORFRONT_DIAG
    cScoreReadout readout;
#endif
};

#endif
