#include "battle/world/projectile_list.h"

#include <cstddef>

#include "battle/world/bomb.h"
#include "battle/world/bullet.h"
#include "battle/world/missile.h"
#include "battle/world/shrapnel.h"
#include "frame/finished_list.h"

using cProjectilePools = cPoolSet<cBullet, cBomb, cMissile, cShrapnel>;

namespace {
// More than a battle keeps in flight but on the crazy shrapnel setting; the lists keep their room
// from battle to battle, so they seldom grow while one is played.
const size_t kRoom = 256;
}  // namespace

cProjectiles::cProjectiles() {
    list.reserve(kRoom);
    finished.reserve(kRoom);
}

cProjectiles::~cProjectiles() { Clear(); }

int cProjectiles::Init() {
    cProjectilePools::Reserve();
    return 0;
}

void cProjectiles::AddBullet(int team, cRenderable* source, bool forward, float dx, float dy) {
    AppendKeepingRoom<cProjectile>(list, finished, new cBullet(team, source, forward, dx, dy));
}

void cProjectiles::AddAimedBullet(int team, cRenderable* source, const cVector2& offset, const cVector2& direction,
                                  int lifetime) {
    AppendKeepingRoom<cProjectile>(list, finished, new cBullet(team, source, offset, direction, lifetime));
}

void cProjectiles::AddBomb(int team, cRenderable* dropper, float dx, float dy) {
    AppendKeepingRoom<cProjectile>(list, finished, new cBomb(team, dropper, dx, dy));
}

void cProjectiles::AddMissile(int team, cRenderable* source, cRenderable* target, float dx, float dy) {
    AppendKeepingRoom<cProjectile>(list, finished, new cMissile(team, source, target, dx, dy));
}

void cProjectiles::AddShrapnel(cRenderable* source, int count) {
    for (int i = 0; i < count; ++i) AppendKeepingRoom<cProjectile>(list, finished, new cShrapnel(source));
}

cProjectile* cProjectiles::FindMissileTargeting(const cRenderable* object) const {
    for (cProjectile* p : list) {
        if (p->target == object) return p;
    }
    return nullptr;
}

void cProjectiles::Clear() {
    // No OnRemove: a battle that ends with bombs in flight stays silent.
    for (cProjectile*& p : list) {
        delete p;
        p = nullptr;
    }
    list.clear();
    cProjectilePools::Release();
}

int cProjectiles::Update(int dt) {
    finished.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        cProjectile* p = list[i];
        if (p->Update(dt) == 1) finished.push_back(p);
    }
    // Unlike the other owning lists, this one tells, takes out and deletes each finished shot
    // before it tells the next, so a shot's watchers hear of its end while the later finished
    // shots are still listed. They stand in the list in the order they were collected, so each
    // search goes on from where the last one stopped.
    size_t at = 0;
    for (cProjectile* p : finished) {
        p->OnRemove();
        while (at < list.size() && list[at] != p) ++at;
        if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        delete p;
    }
    finished.clear();
    return 0;
}
