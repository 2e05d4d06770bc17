#include "frame/display.h"

#include "frame/pixel_fill.h"
#include "frame/platform.h"
#include "frame/renderable.h"

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cDisplay* cDisplay::Instance() {
    static cDisplay* instance = nullptr;
    if (!instance) instance = new cDisplay();
    return instance;
}

cDisplay::cDisplay() : screen(nullptr) {}

int cDisplay::Init(SDL_Surface* s) {
    screen = s;
    return 0;
}

int cDisplay::Render(float camX, float camY) {
    ClearSurface(screen);
    for (int layer = 0; layer < LayerCount; ++layer) {
        const cLayerEntry* end = layers[layer].End();
        for (const cLayerEntry* e = layers[layer].First(); e != end; e = e->next) {
            cRenderable* object = e->object;
            if (object->visible) object->Draw(camX, camY, screen);
        }
    }
    EndFills(screen);
    cPlatform::Instance()->Flip(screen);
    return 0;
}

// An object's first entry is its own; one that is put on a layer while it stands on one already
// is given a new entry.
void cDisplay::Add(cRenderable* object, int layer) {
    if (layer < 0 || layer >= LayerCount) return;
    cLayerEntry* entry = &object->layerEntry;
    if (object->displayLayer == NoLayer) {
        object->displayLayer = layer;
    } else {
        entry = new cLayerEntry;
        ++object->extraEntries;
    }
    entry->object = object;
    layers[layer].PushBack(entry);
}

// An object with its own entry alone leaves at once; one that stands in the lists more than once
// is taken out of this layer wherever it stands, every entry of it.
void cDisplay::Remove(cRenderable* object, int layer) {
    if (layer < 0 || layer >= LayerCount) return;
    cLayerList& list = layers[layer];
    if (object->extraEntries == 0) {
        if (object->displayLayer != layer) return;
        list.Unlink(&object->layerEntry);
        object->displayLayer = NoLayer;
        return;
    }
    for (cLayerEntry* e = list.First(); e != list.End();) {
        cLayerEntry* next = e->next;
        if (e->object == object) {
            list.Unlink(e);
            Forget(e);
        }
        e = next;
    }
}

int cDisplay::ClearLayers() {
    for (cLayerList& list : layers) {
        for (cLayerEntry* e = list.First(); e != list.End();) {
            cLayerEntry* next = e->next;
            Forget(e);
            e = next;
        }
        list.Reset();
    }
    return 0;
}

// An entry that has left its list: the object's own is free again, one made for it is deleted.
void cDisplay::Forget(cLayerEntry* e) {
    cRenderable* object = e->object;
    if (e == &object->layerEntry) {
        object->displayLayer = NoLayer;
    } else {
        delete e;
        --object->extraEntries;
    }
}
