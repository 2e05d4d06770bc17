// The ground strip along the bottom of the screen, tiled and scrolled with the camera.
#ifndef ROTORFRONT_BATTLE_WORLD_GROUND_H
#define ROTORFRONT_BATTLE_WORLD_GROUND_H

#include "battle/world/map_object.h"

class cGround : public cMapObject {
public:
    cGround();
    ~cGround() override;

    void Draw(float camX, float camY, SDL_Surface* dst) override;
    MapObjectType GetType() const override { return MapObjectGround; }
};

#endif
