// The base of everything a side owns that can be shot: helicopters, vehicles and soldiers.
#ifndef ROTORFRONT_BATTLE_FORCES_UNIT_H
#define ROTORFRONT_BATTLE_FORCES_UNIT_H

#include "frame/float_bits.h"
#include "frame/numeric.h"
#include "frame/renderable.h"

enum UnitType {
    UnitHelicopter = 0,
    UnitTank = 1,
    UnitTruck = 2,
    UnitVan = 3,
    UnitInfantry = 4,
    UnitEngineer = 5,
};

class cUnit : public cRenderable {
public:
    // What the unit does as it is damaged and dies, one type per flag, so that each kind's
    // constructor says it by name and no flag fits another's place.
    enum Smoke : bool { NoSmoke = false, Smokes = true };
    enum Blast : bool { NoExplosion = false, Explodes = true };
    enum Splats : bool { NoSplats = false, LeavesSplats = true };

    // Stands on the ground line by the height of the frame it is built with.
    cUnit(int layer, float x, int maxHealth, int team, TeamImageKind kind, int frame, Smoke smoke, Blast blast,
          Splats splats);
    ~cUnit() override;

    // 1 when the unit is to be removed and deleted by its side.
    int Update(int dt) override;
    virtual UnitType GetType() const = 0;
    virtual void Kill() { health = 0; }
    // Hit by a shot or in a crash; the unit's own next update decides whether it dies.
    void TakeDamage(int amount) { health -= amount; }
    // Taken in at a bunker's door: the next update removes the unit without a death.
    void Absorb() { absorbed = true; }

    // A unit is always the size of its frame: final, so that the scans over whole sides bind
    // these statically.
    int GetWidth() const final { return ImageWidth(); }
    int GetHeight() const final { return ImageHeight(); }

    // position.y + GetHeight() >= GroundLineY in float, asked of every soldier by every bunker
    // each frame: an integer compare where that is exact.
    bool IsOnGround() const { return SumReaches(position.y, GetHeight(), GroundLineY); }
    // +1 when the other's centre is ahead within range, -1 behind or level within range, else 0.
    int FrontTest(const cRenderable& other, float range) const;
    // The same test from the own centre's x (CentreAcross), worked out once before a scan.
    int FrontTestFrom(float centreX, const cRenderable& other, float range) const {
        return FrontOfOffset(CentreAcross(other) - centreX, range);
    }
    // A unit's width binds statically, so the scans over a side take this one.
    int FrontTestFrom(float centreX, const cUnit& other, float range) const {
        return FrontOfOffset((other.position.x + HalfOf(other.GetWidth())) - centreX, range);
    }
    // The columns a scan over a side looks in: whenever FrontTest(other, range) is not 0, the
    // other's Columns() meet SightColumns(range); whenever it is above 0, they meet
    // AheadColumns(), open toward the enemy's end. Proved against FrontOfOffset in unit.cpp:
    // whoever changes that test proves them again there.
    cPixelSpan SightColumns(float range) const;
    cPixelSpan AheadColumns() const;
    void Explode();
    void LeaveSplats();
    bool IsOffMap() const;

    int health;
    int maxHealth;
    int team;
    int smokeTimer;
    bool smokes;
    bool explodes;
    bool leavesSplats;
    bool absorbed;  // set through Absorb

private:
    // dx is the other's centre less this one's, across.
    int FrontOfOffset(float dx, float range) const {
        if (dx > range || dx < -range) return 0;
        return NegIf(team, dx) > 0.0f ? 1 : -1;
    }
};

// Inline: the unit index asks it of every unit it hands a soldiers' walk from its shared shelf.
inline bool IsSoldier(const cUnit& unit) {
    UnitType t = unit.GetType();
    return t == UnitInfantry || t == UnitEngineer;
}

#endif
