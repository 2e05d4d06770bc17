// A battle on an empty field for the sides' own tests: 2000 px wide, no map objects, the pads
// where the map stands them and both helicopters on them. Most tests then drive single objects
// by hand, so that only the object under test moves and draws random numbers.
#ifndef ROTORFRONT_TESTS_BATTLE_FORCES_FORCES_FIXTURE_H
#define ROTORFRONT_TESTS_BATTLE_FORCES_FORCES_FIXTURE_H

#include <string>

#include "battle/battle_fixture.h"
#include "battle/forces/unit.h"
#include "battle/world/landing_pad.h"
#include "battle/forces/infantry.h"
#include "support/test_helpers.h"

class cForcesTest : public cBattleTest {
protected:
    static constexpr int FieldMap = 42;
    static constexpr int RightEdge = 2000;

    // The map file lists `objects` (count records) for the tests that need map objects.
    void StartField(unsigned seed = 1, int count = 0, const std::string& objects = "");
    cLandingPad* Pad(int team) { return battle->GetMap().landingPads[team]; }
    // Off the pad, unfrozen and at rest: in the air at (x, y), or on the ground at x.
    void Hover(cChopper* chopper, float x, float y);
    void Land(cChopper* chopper, float x);
    // Hands a unit to a side, as a purchase would, and stands it with its centre at centreX.
    template <class T>
    T* Add(int team, T* unit, float centreX) {
        unit->SetPosition(centreX - 0.5f * static_cast<float>(unit->GetWidth()), unit->position.y);
        Team(team)->units.push_back(unit);
        return unit;
    }
    // A soldier of `team` in his side's list, standing with his centre at centreX.
    cInfantry* Soldier(int team, float centreX, bool engineer = false) {
        return Add(team, new cInfantry(0.0f, team, engineer), centreX);
    }

    // Set before StartField: the demonstration, and the side the battle calls the user's.
    bool demo = false;
    int userSide = 0;
};

// The x of a renderable's centre.
float MidX(const cRenderable& r);

#endif
