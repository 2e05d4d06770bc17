#include "battle/world/map_object.h"

// SKELETON: replaced by the real implementation.
cMapObject::cMapObject(int layer, float x, float y, int team_, TeamImageKind variant, int frame_)
    : cRenderable(layer, team_, variant, x, y, frame_), team(team_) {
    ClearDamageModel();
}

cMapObject::cMapObject(int layer, float x, float y, ImageGroupId group, int frame_)
    : cRenderable(layer, group, x, y, frame_), team(2) {
    ClearDamageModel();
}

cMapObject::~cMapObject() {}

void cMapObject::ClearDamageModel() {
    collidesWithChopper = hitByProjectiles = destructible = destroyed = removeWhenDestroyed = explodes = false;
    shrapnelCount = hitPoints = collisionDamage = 0;
}

int cMapObject::Update(int dt) { return cRenderable::Update(dt); }
int cMapObject::GetIncome() const { return 0; }
bool cMapObject::CollidesWithChopper(int) const { return false; }
void cMapObject::SetTeam(int newTeam) { team = newTeam; }
void cMapObject::Init(bool, bool, bool, int, bool, bool, int, int) {}
bool cMapObject::CanBeHitBy(int) const { return false; }
bool cMapObject::IsHostileTo(bool, int) const { return false; }
void cMapObject::StandOnGround(float) {}
