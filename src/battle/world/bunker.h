// The strongpoints infantry fights over: a bunker is captured, garrisoned and worn down at its
// door and flies a balloon while owned; a super bunker holds five and shoots at vehicles.
#ifndef ROTORFRONT_BATTLE_WORLD_BUNKER_H
#define ROTORFRONT_BATTLE_WORLD_BUNKER_H

#include "battle/world/map_object.h"

class cBalloonString;
class cUnit;

class cBunker : public cMapObject, public cDestructionListener {
public:
    cBunker(float centreX, int hitPoints, int team, int occupants);
    ~cBunker() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectBunker; }
    int GetIncome() const override { return 1; }
    void OnDestroyed() override;

    void AttachBalloon();
    void DetachBalloon();

    int occupants;
    cBalloonString* balloonString;  // watched
};

class cSuperBunker : public cMapObject {
public:
    cSuperBunker(float centreX, int team, int occupants);
    ~cSuperBunker() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectSuperBunker; }
    int GetIncome() const override { return 2; }
    // Every helicopter, its own side's too, crashes into it.
    bool CollidesWithChopper(int team) const override;

    int occupants;
    int fireTimer;
};

// Whether a soldier stands in the door window of a bunker or super bunker whose left edge is at x.
bool AtDoor(const cMapObject& building, const cUnit& soldier);

#endif
