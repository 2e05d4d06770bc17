/*
 * Builds the empty-field battle for the side tests and places helicopters by hand: StartField
 * writes the map, applies the fixture's demo and user-side settings before StartBattle, then sets
 * the edges and pads; Hover and Land put a helicopter at rest.
 */
#include "battle/forces/forces_fixture.h"

#include "frame/settings.h"

void cForcesTest::StartField(unsigned seed, int count, const std::string& objects) {
    WriteMap(FieldMap, "FIELD\n0 2000 0 " + std::to_string(count) + "\n" + objects);
    cSettings::Instance()->demoMode = demo ? 1 : 0;
    cSettings::Instance()->userTeam = userSide;
    StartBattle(FieldMap, seed);
    cMap& map = battle->GetMap();
    map.leftEdge = 0;
    map.rightEdge = RightEdge;
    // Where the map stands them: 64 px in from each end, on the ground line.
    for (int team = 0; team < 2; ++team) {
        cLandingPad* pad = Pad(team);
        // Side 1's pad is measured from its right side: with a 100 px pad, x = 2000 - 100 - 64 =
        // 1836.
        float x = team == 0 ? 64.0f : static_cast<float>(RightEdge - pad->GetWidth() - 64);
        pad->SetPosition(x, static_cast<float>(GroundLineY - pad->GetHeight()));
        Chopper(team)->Respawn();
    }
}

void cForcesTest::Hover(cChopper* chopper, float x, float y) {
    chopper->SetPosition(x, y);
    chopper->frozen = false;
    chopper->frozenTime = 0;
    chopper->SetVelocity(0.0f, 0.0f);
}

void cForcesTest::Land(cChopper* chopper, float x) {
    // The helicopter's bottom sits on the ground line, so its y is GroundLineY minus its height.
    Hover(chopper, x, static_cast<float>(GroundLineY - chopper->GetHeight()));
}

float MidX(const cRenderable& r) { return r.position.x + 0.5f * static_cast<float>(r.GetWidth()); }
