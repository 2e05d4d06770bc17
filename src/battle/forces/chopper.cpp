/*
 * Runs one side's helicopter each frame. Update counts down the freeze and gun cooldown, crashes
 * into map objects and enemies, picks up soldiers, moves through cUnit::Update, keeps inside the
 * world, animates, then services or drains fuel by pad contact. The home pad is marked occupied by
 * Respawn and ServiceOnPad and vacated once the hull strip leaves it. Restock timers only
 * accumulate while over the pad and reset to zero off it. A loss drops every passenger before
 * NotifyDestroyed, and the object is reused by Respawn.
 */
#include "battle/forces/chopper.h"

#include "battle/forces/infantry.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_object.h"
#include "frame/numeric.h"

namespace {

const float kFullFuel = 500.0f;
const int kFullAmmo = 100;
const int kFullBombs = 10;
const int kFullRockets = 2;
const int kRespawnFreezeMs = 1000;
const int kGunCooldownMs = 100;
const int kCrashDamage = 500;  // to a map object, per frame of contact
// Turns stick units into px/ms; a full stick of 1.0 moves 0.2 px/ms.
const float kSpeedScale = 0.2f;
// Motion against the facing is slowed on both axes: vx 1.0 against it becomes 1.0 * 0.6 * 0.2 =
// 0.12 px/ms.
const float kAgainstLook = 0.6f;
// The pad strip: the part of the hull that must be over the pad's inner box.
const int kStripAhead = 21;
const int kStripBehind = 3;
const int kStripWidth = 6;
// The pad's inner box is inset this many px from each side, so a 60 px pad gives a 42 px box.
const int kPadRim = 9;
// A soldier is taken when his x is strictly between 0 and 10 px ahead of the helicopter's x.
const int kPickUpReach = 10;
const float kDropX = 20.0f;
const int kStockStepMs = 100;
const int kRepairStepMs = 10;

int OtherFacing(int facing) { return facing == FacingAhead ? FacingBack : FacingAhead; }

cInfantry* AsSoldier(cUnit* unit) { return IsSoldier(*unit) ? static_cast<cInfantry*>(unit) : nullptr; }

// Pays whole steps of pad time into a stock, dropping the remainder of the step paid.
void Restock(int& stock, int& timer, int dt, int full) {
    timer += dt;
    // Pays out only while below full. For example, ammo 95 with timer 90 and dt 30 gives timer
    // 120, so ammo becomes min(95 + 1, 100) = 96 and the surplus 20 ms is lost.
    if (stock <= full - 1 && timer > kStockStepMs) {
        stock = Min(stock + timer / kStockStepMs, full);
        timer = 0;
    }
}

}  // namespace

// Side 1 takes pad 1 and any other side takes pad 0.
cChopper::cChopper(int team_)
    : cUnit(LayerChoppers, 0.0f, 500, team_, TeamImageChopper, 0, Smokes, Explodes, LeavesSplats), ammo(kFullAmmo),
      bombs(kFullBombs), rockets(kFullRockets), fuel(kFullFuel),
      homePad(cBattle::Instance()->GetMap().landingPads[team_ == 1 ? 1 : 0]), facing(FacingAhead),
      targetFacing(FacingAhead), turning(false), turnTimer(0), bombTimer(0), rocketTimer(0), ammoTimer(0),
      repairTimer(0), frozen(false), frozenTime(0), gunCooldown(0) {
    // PickUpPassengers stops at this count, so the vector never grows past its reserve.
    passengers.reserve(MaxPassengers);
    Respawn();
}

cChopper::~cChopper() {}

int cChopper::Update(int dt) {
    // While frozen, the velocity is forced to zero each frame and no passengers are picked up.
    if (frozen) {
        frozenTime -= dt;
        if (frozenTime <= 0) frozen = false;
    }
    gunCooldown -= dt;
    CollideWithMapObjects();
    CollideWithEnemies();
    if (frozen)
        SetVelocity(0.0f, 0.0f);
    else if (passengers.size() < MaxPassengers && IsOnGround())
        PickUpPassengers();
    int result = cUnit::Update(dt);
    float overX = 0.0f, overY = 0.0f;
    // The overshoot is not used here; only the clamping matters.
    KeepInsideWorld(overX, overY);
    Animate(dt);
    ServiceOnPad(dt);
    // DropPassenger removes the front each call, so this loop empties the list.
    if (result == 1) {
        while (!passengers.empty()) DropPassenger();
        // Missiles and followers let go; the object itself stays for its side to respawn.
        NotifyDestroyed();
    }
    return result;
}

void cChopper::SetVelocity(float vx, float vy) {
    // On the ground or over the pad, only vertical motion is allowed.
    if (IsOnGround() || IsOverPad()) vx = 0.0f;
    float ahead = NegIf(team, vx);
    if ((facing == FacingAhead && ahead < 0.0f) || (facing == FacingBack && ahead > 0.0f)) {
        vx *= kAgainstLook;
        vy *= kAgainstLook;
    }
    cRenderable::SetVelocity(vx * kSpeedScale, vy * kSpeedScale);
}

void cChopper::SetVelocity(const cVector2& v) { SetVelocity(v.x, v.y); }

// Centres the hull on the pad at x = pad.x + (padW - hullW) / 2, bottom on the pad's top, frozen
// for a second.
void cChopper::Respawn() {
    fuel = kFullFuel;
    ammo = kFullAmmo;
    bombs = kFullBombs;
    rockets = kFullRockets;
    health = maxHealth;
    facing = FacingAhead;
    turning = false;
    float padW = static_cast<float>(homePad->GetWidth() - GetWidth());
    SetPosition(homePad->position.x + padW * 0.5f, homePad->position.y - static_cast<float>(GetHeight()));
    homePad->Occupy();
    bombTimer = rocketTimer = ammoTimer = repairTimer = 0;
    SetVelocity(0.0f, 0.0f);
    Freeze(kRespawnFreezeMs);
    gunCooldown = 0;
}

void cChopper::Freeze(int ms) {
    frozen = true;
    frozenTime = ms;
}

bool cChopper::IsOverPad() const {
    SDL_Rect strip, box;
    // A 6 px column of the hull, 21 px in when looking right and 3 px in otherwise, full hull
    // height.
    strip.x = static_cast<Sint16>(static_cast<int>(position.x + (LooksRight() ? kStripAhead : kStripBehind)));
    strip.y = static_cast<Sint16>(static_cast<int>(position.y));
    strip.w = kStripWidth;
    strip.h = static_cast<Uint16>(GetHeight());
    box.x = static_cast<Sint16>(static_cast<int>(homePad->position.x + kPadRim));
    box.y = static_cast<Sint16>(static_cast<int>(homePad->position.y));
    box.w = static_cast<Uint16>(homePad->GetWidth() - 2 * kPadRim);
    box.h = static_cast<Uint16>(homePad->GetHeight());
    return RectsOverlap(strip, box);
}

// Fuel is a float, so it counts as full once above 499.
bool cChopper::IsFullyStocked() const {
    return fuel > kFullFuel - 1.0f && health >= maxHealth && bombs > kFullBombs - 1 && rockets > kFullRockets - 1 &&
           ammo > kFullAmmo - 1;
}

// Side 0 looks right when facing ahead; any other side looks right when facing back.
bool cChopper::LooksRight() const { return (team == 0) == (facing == FacingAhead); }

void cChopper::FireGun() {
    if (ammo <= 0 || IsOverPad() || turning || gunCooldown > 0) return;
    float dx = LooksRight() ? 30.0f : 2.0f;
    cBattle::Instance()->GetProjectiles().AddBullet(team, this, facing == FacingAhead, dx, 17.0f);
    gunCooldown = kGunCooldownMs;
    --ammo;
}

void cChopper::FireRocket() {
    if (rockets <= 0 || IsOverPad() || IsOnGround()) return;
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(team));
    cRenderable* target = enemy ? enemy->chopper : nullptr;
    cBattle::Instance()->GetProjectiles().AddMissile(team, this, target, LooksRight() ? 20.0f : 12.0f, 21.0f);
    --rockets;
}

void cChopper::DropBomb() {
    if (bombs <= 0 || IsOverPad() || IsOnGround()) return;
    cBattle::Instance()->GetProjectiles().AddBomb(team, this, LooksRight() ? 20.0f : 12.0f, 21.0f);
    --bombs;
}

// Reversing mid-turn mirrors the timer. At 100 ms it becomes 150, past the halfway 125, so the
// unchanged facing stays and the turn ends 100 ms later.
void cChopper::TurnAround() {
    if (IsOnGround() || IsOverPad()) return;
    if (!turning) {
        turning = true;
        turnTimer = 0;
        targetFacing = OtherFacing(facing);
    } else {
        targetFacing = OtherFacing(targetFacing);
        turnTimer = TurnMs - turnTimer;
    }
}

// First picked up, first dropped, 20 px ahead with its feet level with the hull's bottom.
void cChopper::DropPassenger() {
    if (passengers.empty()) return;
    cUnit* passenger = passengers.front();
    passengers.erase(passengers.begin());
    passenger->SetPosition(position.x + kDropX,
                           position.y + static_cast<float>(GetHeight()) - static_cast<float>(passenger->GetHeight()));
    if (cInfantry* soldier = AsSoldier(passenger)) soldier->SetCarried(false);
}

void cChopper::CollideWithMapObjects() {
    for (cMapObject* object : cBattle::Instance()->GetMap().objects) {
        // Damage repeats on every frame of contact, on both sides.
        if (!object->CollidesWithChopper(team) || !CollidesWith(*object)) continue;
        object->TakeDamage(kCrashDamage);
        TakeDamage(object->collisionDamage);
    }
}

// Everything of the enemy's but a plain soldier is crashed into, and both are lost.
void cChopper::CollideWithEnemies() {
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(team));
    if (!enemy) return;
    for (cUnit* unit : enemy->units) {
        // Hidden units are skipped, so carried soldiers are never crashed into. The loop goes on
        // after Kill, so one crash can take several units.
        if (!unit->visible || unit->GetType() == UnitInfantry || !CollidesWith(*unit)) continue;
        unit->Kill();
        Kill();
    }
    if (enemy->chopper && CollidesWith(*enemy->chopper)) {
        enemy->chopper->Kill();
        Kill();
    }
}

void cChopper::PickUpPassengers() {
    cTeam* own = cBattle::Instance()->GetTeam(team);
    if (!own) return;
    for (cUnit* unit : own->units) {
        cInfantry* soldier = AsSoldier(unit);
        if (!soldier || !soldier->visible || !soldier->IsOnGround()) continue;
        float ahead = soldier->position.x - position.x;
        if (ahead <= 0.0f || ahead >= static_cast<float>(kPickUpReach)) continue;
        soldier->SetCarried(true);
        passengers.push_back(soldier);
        if (passengers.size() >= MaxPassengers) break;
    }
}

void cChopper::Animate(int dt) {
    if (turning) {
        turnTimer += dt;
        // The facing flips after 125 ms and the turn ends after 250 ms.
        if (facing != targetFacing && turnTimer > TurnMs / 2) facing = targetFacing;
        if (turnTimer > TurnMs) turning = false;
        // Three pictures, a third of the turn each, from the old facing to the new.
        bool towardBack = targetFacing == FacingBack;
        // 82 and 166 split the 250 ms turn into thirds.
        if (turnTimer <= 82)
            frame = towardBack ? FrameTurnAhead : FrameTurnBack;
        else if (turnTimer <= 166)
            frame = FrameTurnMiddle;
        else
            frame = towardBack ? FrameTurnBack : FrameTurnAhead;
        return;
    }
    // Tilt frames need more than 0.05 px/ms of sideways speed; below that the level frame shows.
    float v = NegIf(team, velocity.x);
    if (facing == FacingAhead)
        frame = v > 0.05f ? FrameToEnemy : (v < -0.05f ? FrameToOwn : FrameLevel);
    else
        frame = v > 0.05f ? FrameBackToEnemy : (v < -0.05f ? FrameBackToOwn : FrameBackLevel);
}

void cChopper::ServiceOnPad(int dt) {
    // Off the pad, fuel burns 1 per 200 ms, so a full 500 lasts 100 s. Partial restock steps are
    // dropped.
    if (!IsOverPad()) {
        fuel -= static_cast<float>(dt) / 200.0f;
        if (fuel <= 0.0f) Kill();
        homePad->Vacate();
        bombTimer = rocketTimer = ammoTimer = repairTimer = 0;
        return;
    }
    // Refuels 1 per 10 ms, from empty to full in 5 s.
    fuel += static_cast<float>(dt) / 10.0f;
    if (fuel > kFullFuel) fuel = kFullFuel;
    Restock(bombs, bombTimer, dt, kFullBombs);
    Restock(rockets, rocketTimer, dt, kFullRockets);
    Restock(ammo, ammoTimer, dt, kFullAmmo);
    repairTimer += dt;
    if (repairTimer > kRepairStepMs) {
        // Repairs one point per whole 10 ms step, capped at maxHealth.
        health = Min(health + repairTimer / kRepairStepMs, maxHealth);
        repairTimer = 0;
    }
    // Holds the hull on the pad's top while serviced.
    SetPosition(position.x, homePad->position.y - static_cast<float>(GetHeight()));
    homePad->Occupy();
}
