#include "battle/world/bunker.h"

#include "battle/forces/infantry.h"
#include "battle/forces/team.h"
#include "battle/world/balloon.h"
#include "battle/world/battle.h"
#include "frame/float_bits.h"
#include "frame/numeric.h"

namespace {

// The door: a soldier's box reaches at least this far into the building ...
const int kDoorReachPixels = 20;
const float kDoorReach = static_cast<float>(kDoorReachPixels);
// ... and starts no further in than this.
const int kDoorStartPixels = 27;
const float kDoorStart = static_cast<float>(kDoorStartPixels);

}  // namespace

bool AtDoor(const cMapObject& building, const cUnit& soldier) {
    // Every bunker asks it of every soldier each frame, so most of the field is turned away in
    // integers first (without a floating-point unit the float test is calls into the library).
    // The gate relies on this: a position truncated toward zero is less than a pixel from it, so
    // the gap of the truncations is less than two from d, and on a battlefield (|x| < 2^15) the
    // float test's rounding is thousandths of a pixel; a gap three past either end of the window
    // is outside it, whatever the float arithmetic rounds.
    int gap = TruncateToInt(soldier.position.x) - TruncateToInt(building.position.x);
    if (gap > kDoorStartPixels + 3 || gap + soldier.GetWidth() < kDoorReachPixels - 3) return false;
    float d = soldier.position.x - building.position.x;
    return LessOrEqual(kDoorReach, d + IntToFloat(soldier.GetWidth())) && LessOrEqual(d, kDoorStart);
}

namespace {

const int kBunkerShrapnel = 10;
const int kWreckFrame = 3;
const float kBalloonInset = 5.0f;  // the balloon starts this far right of the bunker's left edge
const int kSuperBunkerRoom = 5;
const int kSuperBunkerCrash = 500;  // a helicopter's loss per frame of contact
const float kSuperBunkerReach = 128.0f;
const int kSuperBunkerFireMs = 200;
const float kSuperBunkerMuzzleX = 48.0f;  // the right-hand gun; the left-hand one is at 0
const float kSuperBunkerMuzzleY = 21.0f;

// A plain soldier who stands in a building's door, in sight. One carried in a helicopter stays in
// his side's list where he was picked up, hidden; one already taken in this frame by another
// building is spoken for.
bool CountsAtDoor(const cMapObject& building, const cUnit& u) {
    // The door first: it turns away the most for the least.
    if (!AtDoor(building, u)) return false;
    if (u.GetType() != UnitInfantry || !u.visible || u.absorbed || !u.IsOnGround()) return false;
    const cInfantry* soldier = dynamic_cast<const cInfantry*>(&u);
    return !(soldier && soldier->carried);
}

}  // namespace

cBunker::cBunker(float centreX, int hitPoints, int team_, int occupants_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageBunker, 0), occupants(occupants_), balloonString(nullptr) {
    StandOnGround(centreX);
    frame = team_;
    team = team_;
    Init(Destructible, LeftAsWreck, Explodes, kBunkerShrapnel, NoChopperContact, HitByProjectiles, 0, hitPoints);
    if (team != NeutralTeam) AttachBalloon();
}

cBunker::~cBunker() { StopWatching(balloonString); }

int cBunker::Update(int dt) {
    if (destroyed) {
        frame = kWreckFrame;
        DetachBalloon();
        return cMapObject::Update(dt);
    }
    cBattle* battle = cBattle::Instance();
    for (int t = 0; t < 2; ++t) {
        cTeam* side = battle->GetTeam(t);
        if (!side) continue;
        for (cUnit* u : side->units) {
            if (!CountsAtDoor(*this, *u)) continue;
            if (team == NeutralTeam) {
                // Captured; the captor then goes in as the new owner's first soldier.
                SetTeam(u->team);
                u->Absorb();
                AttachBalloon();
            }
            if (u->team == team) {
                // Room for one; a bunker that lost its balloon raises a new one for any of its own.
                if (occupants <= 0) {
                    ++occupants;
                    u->Absorb();
                }
                AttachBalloon();
            } else {
                // He falls in the fight at the door, and takes one of the garrison with him.
                --occupants;
                if (occupants <= 0) {
                    SetTeam(NeutralTeam);
                    DetachBalloon();
                }
                u->Absorb();
            }
        }
    }
    frame = team;
    return cMapObject::Update(dt);
}

void cBunker::OnDestroyed() { balloonString = nullptr; }

void cBunker::AttachBalloon() {
    if (balloonString) return;
    Watch(balloonString, cBattle::Instance()->GetMap().AddBalloon(position.x + kBalloonInset, position.y, this));
}

void cBunker::DetachBalloon() {
    if (!balloonString) return;
    balloonString->Detach();
    StopWatching(balloonString);
}

cSuperBunker::cSuperBunker(float centreX, int team_, int occupants_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageSuperBunker, 0), occupants(occupants_), fireTimer(0) {
    StandOnGround(centreX);
    team = team_;
    Init(Indestructible, LeftAsWreck, NoExplosion, 0, ChopperContact, NotHitByProjectiles, kSuperBunkerCrash, 10);
}

cSuperBunker::~cSuperBunker() {}

int cSuperBunker::Update(int dt) {
    bool armed = false;
    cBattle* battle = cBattle::Instance();
    for (int t = 0; t < 2; ++t) {
        cTeam* side = battle->GetTeam(t);
        if (!side) continue;
        for (cUnit* u : side->units) {
            if (u->GetType() == UnitInfantry && u->IsOnGround()) {
                // Plain soldiers fight at the door and never arm the guns.
                if (!CountsAtDoor(*this, *u)) continue;
                if (team == NeutralTeam) {
                    SetTeam(u->team);
                    u->Absorb();
                }
                if (u->team == team) {
                    if (occupants < kSuperBunkerRoom) {
                        ++occupants;
                        u->Absorb();
                    }
                } else {
                    --occupants;
                    if (occupants <= 0) {
                        SetTeam(NeutralTeam);
                        u->Absorb();
                    } else {
                        u->Kill();  // shot at the door by the garrison
                    }
                }
            } else if (!armed) {
                armed = u->team == OtherTeam(team) && u->FrontTest(*this, kSuperBunkerReach) != 0 && u->IsOnGround();
            }
        }
    }
    fireTimer -= dt;
    if (armed && fireTimer < 0) {
        cProjectiles& projectiles = battle->GetProjectiles();
        // Whichever way the owner faces, one bullet leaves the right gun rightward, one the left leftward.
        float forwardX = team == 0 ? kSuperBunkerMuzzleX : 0.0f;
        float backX = team == 0 ? 0.0f : kSuperBunkerMuzzleX;
        projectiles.AddBullet(team, this, true, forwardX, kSuperBunkerMuzzleY);
        projectiles.AddBullet(team, this, false, backX, kSuperBunkerMuzzleY);
        fireTimer = kSuperBunkerFireMs;
    }
    return cMapObject::Update(dt);
}

bool cSuperBunker::CollidesWithChopper(int) const { return cMapObject::CollidesWithChopper(NeutralTeam); }
