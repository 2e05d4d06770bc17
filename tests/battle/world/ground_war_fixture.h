// The ground war on the empty field: map objects from the test's own records, soldiers placed by
// hand, and frames that run only the map and the two sides' units, so that neither helicopter nor
// the computer's purchases take part unless a test brings them in.
#ifndef ROTORFRONT_TESTS_BATTLE_WORLD_GROUND_WAR_FIXTURE_H
#define ROTORFRONT_TESTS_BATTLE_WORLD_GROUND_WAR_FIXTURE_H

#include <string>
#include <vector>

#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/world/map_object.h"
#include "battle/world/projectile.h"

class cGroundWarTest : public cForcesTest {
protected:
    // A field holding one record per line of `records`.
    void StartWith(const std::string& records, unsigned seed = 1) {
        int count = 0;
        for (char c : records) count += c == '\n' ? 1 : 0;
        StartField(seed, count, records);
    }
    // The first map object of kind T, skipping `skip` of them.
    template <class T>
    T* Find(int skip = 0) {
        for (cMapObject* o : Map().objects) {
            T* t = dynamic_cast<T*>(o);
            if (t && skip-- == 0) return t;
        }
        return nullptr;
    }
    template <class T>
    int Count() {
        int n = 0;
        for (cMapObject* o : Map().objects) n += dynamic_cast<T*>(o) ? 1 : 0;
        return n;
    }
    // A soldier of `team` on the ground with his left edge at x (not his centre, as the forces
    // tests place him), in his side's list.
    cInfantry* Soldier(int team, float x, bool engineer = false) {
        cInfantry* s = new cInfantry(x, team, engineer);
        s->SetPosition(x, s->position.y);
        Team(team)->units.push_back(s);
        return s;
    }
    // One frame of the map and of both sides' units, in the battle's order.
    void Frame(int dt = 20) {
        Map().Update(dt);
        Team(0)->UpdateUnits(dt);
        Team(1)->UpdateUnits(dt);
    }
    // Bullets only: shrapnel shares the list.
    size_t Bullets() {
        size_t n = 0;
        for (const cProjectile* p : battle->GetProjectiles().list) n += p->GetType() == ProjectileBullet ? 1 : 0;
        return n;
    }
};

#endif
