// The battlefield's fixed objects: the damage model they share, the rule of who they are hostile
// to, and how an object read from the map file stands on the ground.
#ifndef ROTORFRONT_BATTLE_WORLD_MAP_OBJECT_H
#define ROTORFRONT_BATTLE_WORLD_MAP_OBJECT_H

#include "frame/renderable.h"

enum MapObjectType {
    MapObjectGround = 0,
    MapObjectLandingPad = 1,
    MapObjectBunker = 3,
    MapObjectSuperBunker = 4,
    MapObjectMapGun = 5,
    MapObjectBalloon = 6,
    MapObjectBalloonString = 7,
};

// The flags of cMapObject::Init by name, so that each kind's constructor reads as its damage model.
const bool Destructible = true, Indestructible = false;
const bool RemovedWhenDestroyed = true, LeftAsWreck = false;
const bool Explodes = true, NoExplosion = false;
const bool ChopperContact = true, NoChopperContact = false;
const bool HitByProjectiles = true, NotHitByProjectiles = false;

class cMapObject : public cRenderable {
public:
    cMapObject(int layer, float x, float y, int team, TeamImageKind variant, int frame);
    cMapObject(int layer, float x, float y, ImageGroupId group, int frame);
    ~cMapObject() override;

    // 1 when the object is to be removed from the map.
    int Update(int dt) override;
    virtual MapObjectType GetType() const = 0;
    // Cash per income tick for the owner.
    virtual int GetIncome() const;
    virtual bool CollidesWithChopper(int team) const;
    virtual void SetTeam(int newTeam);

    void Init(bool destructible, bool removeWhenDestroyed, bool explodes, int shrapnelCount,
              bool collidesWithChopper, bool hitByProjectiles, int collisionDamage, int hitPoints);
    bool CanBeHitBy(int team) const;
    // Hit by a shot or a helicopter; the object's own next update decides whether it is destroyed.
    void TakeDamage(int amount) { hitPoints -= amount; }
    bool IsDestructible() const { return destructible; }

    int team;
    bool collidesWithChopper;
    bool hitByProjectiles;
    bool destructible;
    bool destroyed;
    bool removeWhenDestroyed;
    bool explodes;
    int shrapnelCount;
    int hitPoints;
    int collisionDamage;

protected:
    // An owned object is hostile to the other team and to neutral projectiles, a neutral one to all.
    bool IsHostileTo(bool flag, int otherTeam) const;
    // Centres frame 0 on the map record's x with its bottom row on the ground line.
    void StandOnGround(float centreX);

private:
    void ClearDamageModel();
};

#endif
