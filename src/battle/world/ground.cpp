#include "battle/world/ground.h"

cGround::cGround() : cMapObject(LayerGround, 0.0f, 0.0f, ImageGround, 0) {}

cGround::~cGround() {}

void cGround::Draw(float camX, float, SDL_Surface* dst) {
    SDL_Surface* tile = imageGroup->GetImage(0);
    if (!tile || tile->w <= 0) return;
    int w = tile->w;
    // The remainder keeps the dividend's sign, so a negative camera (a map narrower than the
    // screen) would start the row right of the screen's edge: pull it back one tile.
    int x = -static_cast<int>(camX) % w;
    if (x > 0) x -= w;
    int y = dst->h - tile->h;
    for (; x < dst->w; x += w) imageGroup->Blit(0, dst, x, y);
}
