#include "battle/world/map.h"

#include "battle/world/landing_pad.h"

// SKELETON
cMap::cMap() : startLives(0), startCash(0), leftEdge(0), rightEdge(320), landingPads{nullptr, nullptr}, line(0) {}
cMap::~cMap() { Unload(); }
int cMap::Load(int) {
    landingPads[0] = new cLandingPad(0);
    landingPads[1] = new cLandingPad(1);
    return 0;
}
int cMap::LoadFile(const char*) { return 1; }
int cMap::ParseObject(std::istream&) { return 1; }
int cMap::Update(int) { return 0; }
int cMap::Unload() {
    for (cLandingPad*& pad : landingPads) {
        delete pad;
        pad = nullptr;
    }
    return 0;
}
cBalloonString* cMap::AddBalloon(float, float, cMapObject*) { return nullptr; }
float cMap::GetBunkerShare(int) const { return 1.0f; }
