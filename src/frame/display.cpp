#include "frame/display.h"

#include <iterator>

#include "frame/pixel_fill.h"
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
    ClearRect(screen, clearRect);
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
    if (object->displayEntries++ == 0) {
        object->displayEntry = std::prev(layers[layer].end());
        object->displayLayer = layer;
    }
}

// An object with one known entry leaves at once; one that stands in a list more than once is
// taken out of this layer wherever it stands, every entry of it.
void cDisplay::Remove(cRenderable* object, int layer) {
    if (layer < 0 || layer >= LayerCount || object->displayEntries == 0) return;
    std::list<cRenderable*>& list = layers[layer];
    if (object->displayEntries == 1 && object->displayLayer == layer) {
        list.erase(object->displayEntry);
        object->displayEntries = 0;
        object->displayLayer = NoLayer;
        return;
    }
    size_t before = list.size();
    list.remove(object);
    object->displayEntries -= static_cast<int>(before - list.size());
    if (object->displayLayer == layer || object->displayEntries == 0) object->displayLayer = NoLayer;
}

int cDisplay::ClearLayers() {
    for (auto& list : layers) {
        for (cRenderable* object : list) {
            object->displayEntries = 0;
            object->displayLayer = NoLayer;
        }
        list.clear();
    }
    return 0;
}
