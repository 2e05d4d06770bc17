#include "battle/world/ground.h"

// SKELETON
cGround::cGround() : cMapObject(LayerGround, 0.0f, 0.0f, ImageGround, 0) {}
cGround::~cGround() {}
void cGround::Draw(float, float, SDL_Surface*) {}
