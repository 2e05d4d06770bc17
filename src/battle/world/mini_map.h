// The ten-pixel strip across the top of the screen that shows the whole battlefield at once.
#ifndef ROTORFRONT_BATTLE_WORLD_MINI_MAP_H
#define ROTORFRONT_BATTLE_WORLD_MINI_MAP_H

#include "frame/float_bits.h"
#include "frame/renderable.h"

class cMapObject;

// Where the strip marks a point of the battlefield: the strip's column and row of (x, y) over a
// map of mapWidth, for a strip of stripW x stripH pixels; false where it falls off the strip, before
// a 16-bit rectangle could wrap it back on. Whatever reads the strip (the battle runner's
// scripted players) places its marks the same way.
inline bool MiniMapCell(float x, float y, float mapWidth, float stripW, float stripH, int& column, int& row) {
    const float worldHeight = static_cast<float>(GroundLineY - TopLineY);
    float fx = stripW * (x / mapWidth);
    float fy = stripH * (y / worldHeight);
    if (!(Less(-16.0f, fx) && Less(fx, stripW)) || !(Less(-16.0f, fy) && Less(fy, 32.0f))) return false;
    column = TruncateToInt(fx);
    row = TruncateToInt(fy);
    return true;
}

// The strip's height, its bottom line included.
const int MiniMapStripHeight = 10;
// The helicopters' markers hang from their points, this size.
const int MiniMapChopperWidth = 4;
const int MiniMapChopperHeight = 2;

// A ground unit's marker on the strip, by its UnitType.
void MiniMapUnitSize(int type, int& w, int& h);
// A map object's marker, standing on its point; false for an object the strip does not show.
bool MiniMapObjectSize(const cMapObject& object, int& w, int& h);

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
