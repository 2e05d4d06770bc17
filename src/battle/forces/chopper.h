// The helicopter of either side: stocks of fuel and weapons, up to five passengers, a timed
// turn, crashes into what it touches, and is serviced while it rests on its own pad. A lost
// helicopter is not deleted: its side respawns the same object on the pad.
#ifndef ROTORFRONT_BATTLE_FORCES_CHOPPER_H
#define ROTORFRONT_BATTLE_FORCES_CHOPPER_H

#include <vector>

#include "battle/forces/unit.h"

class cLandingPad;

enum Facing {
    FacingAhead = 0,  // toward the enemy end
    FacingBack = 1,
};

// The pictures of the helicopter's image group.
enum ChopperFrame {
    FrameLevel = 0,
    FrameToEnemy = 1,
    FrameToOwn = 2,
    FrameBackLevel = 3,  // turned back
    FrameBackToOwn = 4,
    FrameBackToEnemy = 5,
    FrameTurnAhead = 6,  // the turn's end toward facing ahead
    FrameTurnMiddle = 7,
    FrameTurnBack = 8,  // the turn's end toward facing back
};

class cChopper : public cUnit {
public:
    static constexpr size_t MaxPassengers = 5;
    static constexpr int TurnMs = 250;  // the facing switches halfway

    explicit cChopper(int team);
    ~cChopper() override;

    // 1 when the helicopter was lost this frame.
    int Update(int dt) override;
    // The wanted motion in stick units; the flight rules turn it into px/ms.
    void SetVelocity(float vx, float vy) override;
    void SetVelocity(const cVector2& v) override;
    virtual void Respawn();
    virtual void Freeze(int ms);

    // The hull's strip over the pad's inner box, edges included.
    bool IsOverPad() const;
    bool IsFullyStocked() const;
    bool LooksRight() const;
    void FireGun();
    void FireRocket();
    void DropBomb();
    void TurnAround();
    void DropPassenger();

    int ammo;
    int bombs;
    int rockets;
    float fuel;
    std::vector<cUnit*> passengers;  // not owned: they stay in their side's list, hidden
    cLandingPad* homePad;
    int facing;
    int targetFacing;
    bool turning;
    int turnTimer;
    int bombTimer;
    int rocketTimer;
    int ammoTimer;
    int repairTimer;
    bool frozen;
    int frozenTime;
    int gunCooldown;

private:
    void CollideWithMapObjects();
    void CollideWithEnemies();
    void PickUpPassengers();
    void Animate(int dt);
    void ServiceOnPad(int dt);
};

#endif
