#include "frame/display.h"

#include "frame/platform.h"
#include "frame/renderable.h"

cDisplay* cDisplay::Instance() {
    static cDisplay* instance = new cDisplay();
    return instance;
}

cDisplay::cDisplay() : screen(nullptr), clearRect() {}

int cDisplay::Init(SDL_Surface* s) {
    screen = s;
    clearRect.x = 0;
    clearRect.y = 0;
    clearRect.w = static_cast<Uint16>(s ? s->w : 0);
    clearRect.h = static_cast<Uint16>(s ? s->h : 0);
    return 0;
}

int cDisplay::Render(float camX, float camY) {
    SDL_FillRect(screen, &clearRect, 0);
    for (int layer = 0; layer < LayerCount; ++layer) {
        for (cRenderable* object : layers[layer]) {
            if (object->visible) object->Draw(camX, camY, screen);
        }
    }
    cPlatform::Instance()->Flip(screen);
    return 0;
}

void cDisplay::Add(cRenderable* object, int layer) {
    if (layer < 0 || layer >= LayerCount) return;
    layers[layer].push_back(object);
}

void cDisplay::Remove(cRenderable* object, int layer) {
    if (layer < 0 || layer >= LayerCount) return;
    layers[layer].remove(object);
}

int cDisplay::ClearLayers() {
    for (auto& list : layers) list.clear();
    return 0;
}
