/*
 * Folds a battle into one 64-bit FNV-1a hash. It feeds in both teams' cash, units and chopper,
 * then every map object, projectile and effect, each field as raw bytes in a fixed order. The same
 * values fed in another order give a different digest.
 */
#include "support/battle_digest.h"

#include <cstddef>

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/map_object.h"
#include "battle/world/projectile.h"

namespace {

// FNV-1a over the raw bytes of each value.
struct cDigest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Int(int v) { Bytes(&v, sizeof v); }
    // Hashed by bit pattern, so 0.0f and -0.0f give different digests.
    void Float(float v) { Bytes(&v, sizeof v); }
    void Object(const cRenderable& r) {
        Float(r.position.x);
        Float(r.position.y);
        Float(r.velocity.x);
        Float(r.velocity.y);
        Int(r.frame);
        Int(r.visible ? 1 : 0);
    }
};

}  // namespace

uint64_t BattleDigest(cBattle& battle) {
    cDigest d;
    for (int t = 0; t < 2; ++t) {
        cTeam* team = battle.GetTeam(t);
        d.Int(team->cash);
        // The unit count goes in before the units themselves, so that the lists are delimited in
        // the hash.
        d.Int(static_cast<int>(team->units.size()));
        for (cUnit* u : team->units) {
            d.Object(*u);
            d.Int(u->health);
            d.Int(u->GetType());
        }
        cChopper* c = team->chopper;
        d.Object(*c);
        d.Int(c->health);
        d.Float(c->fuel);
        d.Int(c->ammo);
        d.Int(c->bombs);
        d.Int(c->rockets);
        // Only the number of passengers is hashed, not who they are.
        d.Int(static_cast<int>(c->passengers.size()));
    }
    for (cMapObject* o : battle.GetMap().objects) {
        d.Object(*o);
        d.Int(o->team);
        d.Int(o->hitPoints);
    }
    for (cProjectile* p : battle.GetProjectiles().list) d.Object(*p);
    for (cRenderable* e : battle.GetEffects().list) d.Object(*e);
    return d.h;
}
