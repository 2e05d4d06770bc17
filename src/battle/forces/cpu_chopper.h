// The helicopter the computer flies. It watches the object its running behaviour follows, so
// that object's deletion stops the behaviour at once.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CHOPPER_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CHOPPER_H

#include "battle/forces/chopper.h"

class cCPUChopper : public cChopper, public cDestructionListener {
public:
    explicit cCPUChopper(int team);
    ~cCPUChopper() override;

    int Update(int dt) override;
    UnitType GetType() const override { return UnitHelicopter; }
    void OnDestroyed() override;

    void SetTarget(cRenderable* object);
    cRenderable* GetTarget() const { return target; }

    cRenderable* target;  // watched
};

#endif
