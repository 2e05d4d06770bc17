#include "battle/world/bunker.h"

// SKELETON
cBunker::cBunker(float, int, int team_, int occupants_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageBunker, 0), occupants(occupants_), balloonString(nullptr) {
    team = team_;
}
cBunker::~cBunker() {}
int cBunker::Update(int) { return 0; }
void cBunker::OnDestroyed() { balloonString = nullptr; }
void cBunker::AttachBalloon() {}
void cBunker::DetachBalloon() {}

cSuperBunker::cSuperBunker(float, int team_, int occupants_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageSuperBunker, 0), occupants(occupants_), fireTimer(0) {
    team = team_;
}
cSuperBunker::~cSuperBunker() {}
int cSuperBunker::Update(int) { return 0; }
bool cSuperBunker::CollidesWithChopper(int) const { return false; }

bool AtDoor(const cMapObject&, const cUnit&) { return false; }
