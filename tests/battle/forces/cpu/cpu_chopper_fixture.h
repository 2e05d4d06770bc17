// The computer helicopter on the empty field: both sides' helicopters are the computer's, a
// behaviour can be pinned so that no decision interrupts it, and stand-ins replace the behaviours
// where a test wants to set the scores itself.
#ifndef ROTORFRONT_TESTS_BATTLE_FORCES_CPU_CPU_CHOPPER_FIXTURE_H
#define ROTORFRONT_TESTS_BATTLE_FORCES_CPU_CPU_CHOPPER_FIXTURE_H

#include <climits>
#include <string>
#include <vector>

#include "battle/forces/cpu/cpu_behaviours.h"
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/forces_fixture.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"

// A behaviour with a score the test sets, which writes down what is done to it.
class cScriptedPriority : public cCPUPriority {
public:
    cScriptedPriority(int index_, std::vector<std::string>& log_) : index(index_), log(log_) {}
    void Execute(cCPUChopper&, int) override { ++executes; }
    float Evaluate(cCPUChopper&) override {
        ++evaluations;
        return score;
    }
    void Begin(cCPUChopper&) override { log.push_back("begin " + std::to_string(index)); }
    void End(cCPUChopper&) override { log.push_back("end " + std::to_string(index)); }

    float score = 0.0f;
    int evaluations = 0;
    int executes = 0;

private:
    int index;
    std::vector<std::string>& log;
};

// Flies for the test: the steering of the base, nothing of its own.
class cSteeringProbe : public cCPUPriority {
public:
    void Execute(cCPUChopper&, int) override {}
    float Evaluate(cCPUChopper&) override { return 0.0f; }
    void Begin(cCPUChopper&) override {}
    void End(cCPUChopper&) override {}
};

class cCPUChopperTest : public cForcesTest {
protected:
    // Both sides the computer's, on the empty field with the given map records.
    void StartDemo(unsigned seed = 1, int count = 0, const std::string& objects = "") {
        demo = true;
        StartField(seed, count, objects);
    }
    cCPUChopper* CPU(int team) { return static_cast<cCPUChopper*>(Chopper(team)); }
    // What side 0's helicopter's behaviour `index` scores now.
    float Score(int index) { return CPU(0)->priorities[index]->Evaluate(*CPU(0)); }
    // The behaviour runs from now on without decisions, as if it had just won one.
    void Pin(cCPUChopper* chopper, int index) {
        chopper->currentPriority = index;
        chopper->priorities[index]->Begin(*chopper);
        chopper->decisionTimer = INT_MAX / 2;
    }
    // Stand-ins in place of the five behaviours, scoring `scores`.
    std::vector<cScriptedPriority*> Script(cCPUChopper* chopper, const std::vector<float>& scores) {
        std::vector<cScriptedPriority*> scripted;
        for (int i = 0; i < cCPUChopper::PriorityCount; ++i) {
            delete chopper->priorities[i];
            scripted.push_back(new cScriptedPriority(i, log));
            scripted.back()->score = scores[i];
            chopper->priorities[i] = scripted.back();
        }
        return scripted;
    }
    // A homing missile of `team`'s enemy after `team`'s helicopter, its centre at `centre`.
    cProjectile* MissileAfter(int team, const cVector2& centre) {
        cProjectiles& list = battle->GetProjectiles();
        list.AddMissile(OtherTeam(team), Chopper(OtherTeam(team)), Chopper(team), 0.0f, 0.0f);
        cProjectile* missile = list.list.back();
        missile->SetPosition(centre.x - 0.5f * static_cast<float>(missile->GetWidth()),
                             centre.y - 0.5f * static_cast<float>(missile->GetHeight()));
        return missile;
    }
    static cVector2 Centre(const cRenderable& r) {
        return cVector2(r.position.x + 0.5f * static_cast<float>(r.GetWidth()),
                        r.position.y + 0.5f * static_cast<float>(r.GetHeight()));
    }

    std::vector<std::string> log;
};

#endif
