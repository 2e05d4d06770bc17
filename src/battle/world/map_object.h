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

class cMapObject : public cRenderable {
public:
    // The flags of Init, each of its own type, so that each kind's constructor reads as its damage
    // model and no flag fits another's place.
    enum Durability : bool { Indestructible = false, Destructible = true };
    enum Remains : bool { LeftAsWreck = false, RemovedWhenDestroyed = true };
    enum Blast : bool { NoExplosion = false, Explodes = true };
    enum ChopperCrash : bool { NoChopperContact = false, ChopperContact = true };
    enum ShotTarget : bool { NotHitByProjectiles = false, HitByProjectiles = true };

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

    void Init(Durability durability, Remains remains, Blast blast, int shrapnelCount, ChopperCrash crash,
              ShotTarget shots, int collisionDamage, int hitPoints);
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
