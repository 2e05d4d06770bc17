// The screen and its eleven draw layers. The display draws what is on its layers but owns none
// of it: every renderable adds itself when built and takes itself out when destroyed.
#ifndef ROTORFRONT_FRAME_DISPLAY_H
#define ROTORFRONT_FRAME_DISPLAY_H

#include <SDL.h>

#include "frame/draw_layer.h"
#include "frame/layer_list.h"

class cRenderable;

class cDisplay {
public:
    static cDisplay* Instance();

    int Init(SDL_Surface* screen);
    // Clears the whole screen to black, draws layers 0..10 in insertion order, flips.
    int Render(float camX, float camY);
    void Add(cRenderable* object, int layer);
    void Remove(cRenderable* object, int layer);
    int ClearLayers();

    SDL_Surface* screen;
    cLayerList layers[LayerCount];

private:
    cDisplay();
    void Forget(cLayerEntry* entry);
};

#endif
