#include "battle/world/map_gun.h"

// SKELETON
cMapGun::cMapGun(float, int hitPoints_, int team_)
    : cMapObject(LayerFixtures, 0.0f, 0.0f, ImageMapGun, 0), fireTimer(0), maxHitPoints(hitPoints_) {
    team = team_;
}
cMapGun::~cMapGun() {}
int cMapGun::Update(int) { return 0; }
