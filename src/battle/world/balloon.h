// A barrage balloon tethered to an owned bunker by a string; both hurt hostile helicopters that
// touch them. A balloon whose string is gone drifts loose and neutral.
#ifndef ROTORFRONT_BATTLE_WORLD_BALLOON_H
#define ROTORFRONT_BATTLE_WORLD_BALLOON_H

#include "battle/world/map_object.h"
#include "frame/object_pool.h"

class cBalloonString;

class cBalloon : public cMapObject, public cDestructionListener, public cPooled<cBalloon, 16> {
public:
    cBalloon(float x, float y, int team);
    ~cBalloon() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectBalloon; }
    void OnDestroyed() override;

    void AttachString(cBalloonString* s);
    void OnStringDestroyed();

    int driftTimer;
    cBalloonString* string;  // watched
};

class cBalloonString : public cMapObject, public cPooled<cBalloonString, 16> {
public:
    cBalloonString(int team, cMapObject* anchor, cBalloon* balloon);
    ~cBalloonString() override;

    void Draw(float camX, float camY, SDL_Surface* dst) override;
    int Update(int dt) override;
    int GetWidth() const override { return 1; }
    int GetHeight() const override;
    bool IsOpaqueAt(int px, int py) const override;
    MapObjectType GetType() const override { return MapObjectBalloonString; }
    void SetTeam(int newTeam) override;

    // Lets go of both ends; the string removes itself on its next update.
    void Detach();

    cBalloon* balloon;    // not watched
    cMapObject* anchor;   // not watched
};

#endif
