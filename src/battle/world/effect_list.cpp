#include "battle/world/effect_list.h"

#include "battle/world/effects.h"
#include "frame/finished_list.h"
#include "frame/numeric.h"

using cEffectPools = cPoolSet<cFireworksShell, cFireworksParticle, cSplat, cGrave, cSmoke, cTrail>;

namespace {
// Above the peak of a demonstration battle's splats, smoke and sparks; the lists keep their room
// from battle to battle, so they seldom grow while one is played.
const size_t kRoom = 1024;
}  // namespace

cEffects::cEffects() {
    list.reserve(kRoom);
    finished.reserve(kRoom);
}

cEffects::~cEffects() { Clear(); }

int cEffects::Init() {
    cEffectPools::Reserve();
    return 0;
}

void cEffects::AddFireworks(cRenderable* shell, int count) {
    for (int i = 0; i < count; ++i) AppendKeepingRoom<cRenderable>(list, finished, new cFireworksParticle(shell));
}

void cEffects::AddFireworksShell(cRenderable* source) {
    AppendKeepingRoom<cRenderable>(list, finished, new cFireworksShell(source));
}

void cEffects::AddGrave(cRenderable* soldier) { AppendKeepingRoom<cRenderable>(list, finished, new cGrave(soldier)); }

void cEffects::AddTrail(cRenderable* source, int dx, int dy) {
    AppendKeepingRoom<cRenderable>(list, finished, new cTrail(source, dx, dy));
}

void cEffects::AddSplats(cRenderable* source) {
    int count = 15 + RandomInt(15);
    for (int i = 0; i < count; ++i) AppendKeepingRoom<cRenderable>(list, finished, new cSplat(source));
}

void cEffects::AddSmoke(float x, float y) { AppendKeepingRoom<cRenderable>(list, finished, new cSmoke(x, y)); }

int cEffects::Clear() {
    for (cRenderable* e : list) delete e;
    list.clear();
    cEffectPools::Release();
    return 0;
}

int cEffects::Update(int dt) {
    finished.clear();
    // By index: a bursting shell appends its particles, and they fly in this same walk.
    for (size_t i = 0; i < list.size(); ++i) {
        cRenderable* e = list[i];
        if (e->Update(dt) == 1) finished.push_back(e);
    }
    DeleteFinished(list, finished);
    return 0;
}
