// The ten-pixel strip across the top of the screen that shows the whole battlefield at once.
#ifndef ROTORFRONT_BATTLE_WORLD_MINI_MAP_H
#define ROTORFRONT_BATTLE_WORLD_MINI_MAP_H

#include "frame/renderable.h"

class cMiniMap : public cRenderable {
public:
    cMiniMap();
    ~cMiniMap() override;

    void Init();
    void Release();
    void Draw(float camX, float camY, SDL_Surface* dst) override;
    int Update(int) override { return 0; }

    SDL_Surface* strip;  // owned; null outside battles
    SDL_Rect clearRect;
};

#endif
