#include "battle/world/mini_map.h"

// SKELETON
cMiniMap::cMiniMap() : cRenderable(LayerOverlay, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0), strip(nullptr), clearRect() {}
cMiniMap::~cMiniMap() { Release(); }
void cMiniMap::Init() {}
void cMiniMap::Release() {}
void cMiniMap::Draw(float, float, SDL_Surface*) {}
