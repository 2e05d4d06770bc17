/*
 * Gives every map object one damage model: the constructors clear it, each kind's Init sets it,
 * TakeDamage lowers hitPoints, and Update turns hit points at or below zero into an explosion and
 * then either removal or a wreck. One hostility rule serves both the helicopter and the projectile
 * checks.
 */
#include "battle/world/map_object.h"

#include "audio/audio_system.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"

cMapObject::cMapObject(int layer, float x, float y, int team_, TeamImageKind variant, int frame_)
    : cRenderable(layer, team_, variant, x, y, frame_), team(team_) {
    ClearDamageModel();
}

cMapObject::cMapObject(int layer, float x, float y, ImageGroupId group, int frame_)
    : cRenderable(layer, group, x, y, frame_), team(NeutralTeam) {
    ClearDamageModel();
}

cMapObject::~cMapObject() {}

void cMapObject::ClearDamageModel() {
    // Both constructors start from an inert object with zero hit points, which nothing can hurt or
    // touch until a kind calls Init.
    collidesWithChopper = hitByProjectiles = destructible = destroyed = removeWhenDestroyed = explodes = false;
    shrapnelCount = hitPoints = collisionDamage = 0;
}

void cMapObject::Init(Durability durability, Remains remains, Blast blast, int shrapnelCount_, ChopperCrash crash,
                      ShotTarget shots, int collisionDamage_, int hitPoints_) {
    destructible = durability == Destructible;
    removeWhenDestroyed = remains == RemovedWhenDestroyed;
    explodes = blast == Explodes;
    shrapnelCount = shrapnelCount_;
    collidesWithChopper = crash == ChopperContact;
    hitByProjectiles = shots == HitByProjectiles;
    collisionDamage = collisionDamage_;
    hitPoints = hitPoints_;
    // A rebuild calls Init again on a wreck, so the wreck flag is lifted here too.
    destroyed = false;
}

int cMapObject::Update(int dt) {
    // This runs once per destruction, because destroyed is set and destructible is cleared below.
    // For example, at hitPoints -3 it fires shrapnel and a sound on one frame only.
    if (IsDestructible() && hitPoints <= 0 && !destroyed) {
        if (explodes) {
            cBattle::Instance()->GetProjectiles().AddShrapnel(this, shrapnelCount);
            cVector2 at = position;
            cAudioSystem::Instance()->PlayStationary(SoundExplosion, at, -1);
        }
        // Removed at once, before the velocity would move it once more.
        if (removeWhenDestroyed) return 1;
        // A wreck is still drawn, but it can no longer be shot, hurt or flown into.
        destroyed = true;
        hitByProjectiles = false;
        destructible = false;
        collidesWithChopper = false;
    }
    return cRenderable::Update(dt);
}

int cMapObject::GetIncome() const { return 0; }

bool cMapObject::CollidesWithChopper(int otherTeam) const { return IsHostileTo(collidesWithChopper, otherTeam); }

bool cMapObject::CanBeHitBy(int otherTeam) const { return IsHostileTo(hitByProjectiles, otherTeam); }

void cMapObject::SetTeam(int newTeam) { team = newTeam; }

bool cMapObject::IsHostileTo(bool flag, int otherTeam) const {
    if (!flag) return false;
    // If the object belongs to team 0, it is hostile to shots whose team is OtherTeam of 0's owner
    // and to neutral shots. If the object is neutral, it is hostile to every side.
    return otherTeam == NeutralTeam || team == NeutralTeam || team == OtherTeam(otherTeam);
}

void cMapObject::StandOnGround(float centreX) {
    // Without an image the size is 0, so the corner sits on the record's x at the ground line. For
    // example, a 16x8 frame at centreX 100 lands at x 92, y GroundLineY - 8.
    SDL_Surface* image = imageGroup ? imageGroup->GetImage(0) : nullptr;
    int w = image ? image->w : 0;
    int h = image ? image->h : 0;
    SetPosition(centreX + -0.5f * static_cast<float>(w), static_cast<float>(GroundLineY - h));
}
