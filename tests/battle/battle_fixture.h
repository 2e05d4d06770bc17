// A battle run headless: the generated images of the build's data folder, the fixture maps (those
// that shipped when the expectations were written: build/fixture/maps), a map file of the test's
// own when it wants one, fixed frame times, a fixed seed and the audio device closed,
// so that the same inputs always give the same battle.
#ifndef ROTORFRONT_TESTS_BATTLE_BATTLE_FIXTURE_H
#define ROTORFRONT_TESTS_BATTLE_BATTLE_FIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "support/sdl_fixture.h"

class cBattleTest : public cSdlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a battle on map index `map` with the given seed; the settings may be changed first.
    void StartBattle(int map = 0, unsigned seed = 1);
    // Writes "maps/mapNN.map" in the test's folder (which otherwise holds the fixture maps).
    static void WriteMap(int index, const std::string& text);

    // One battle frame as the main loop runs it: the pad polled, the battle updated, and unless
    // the battle answered FlowQuit, the frame drawn at the battle's camera.
    int Step(int dt = 20);
    // Several frames; stops early and returns FlowQuit when the battle leaves.
    int Run(int frames, int dt = 20);
    // Pushes button changes as the handheld's joystick delivers them, for the next Step.
    static void Press(int button) { PushButton(button, true); }
    static void Release(int button) { PushButton(button, false); }

    cTeam* Team(int index) { return battle->GetTeam(index); }
    cChopper* Chopper(int index) { return battle->GetTeam(index)->chopper; }
    cTeam* UserTeam() { return Team(battle->userTeam); }
    cMap& Map() { return battle->GetMap(); }
    cProjectiles& Projectiles() { return battle->GetProjectiles(); }
    // The live effects of kind T.
    template <class T>
    int CountEffects() {
        int n = 0;
        for (cRenderable* e : battle->GetEffects().list) n += dynamic_cast<T*>(e) ? 1 : 0;
        return n;
    }

    // A digest of the positions, velocities, health, cash, frames and counts of everything in the
    // battle: equal digests mean the same battle.
    uint64_t Digest();

    cBattle* battle = nullptr;
};

#endif
