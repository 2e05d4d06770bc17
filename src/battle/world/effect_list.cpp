#include "battle/world/effect_list.h"

#include "frame/renderable.h"

// SKELETON
cEffects::cEffects() {}
cEffects::~cEffects() { Clear(); }
void cEffects::AddFireworks(cRenderable*, int) {}
void cEffects::AddFireworksShell(cRenderable*) {}
void cEffects::AddGrave(cRenderable*) {}
void cEffects::AddTrail(cRenderable*, int, int) {}
void cEffects::AddSplats(cRenderable*) {}
void cEffects::AddSmoke(float, float) {}
int cEffects::Clear() {
    for (cRenderable* e : list) delete e;
    list.clear();
    return 0;
}
int cEffects::Update(int) { return 0; }
