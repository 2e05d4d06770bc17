// The behaviours that keep the side going: refuelling at home and ferrying soldiers to bunkers.
#include "battle/forces/cpu/cpu_behaviours.h"
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/infantry.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_object.h"
#include "frame/numeric.h"

namespace {

const float kRestingScore = 0.8f;   // on the pad with anything missing
const float kUnarmedScore = 0.9f;   // with hardly a shot or bomb left
const int kLeastStores = 9;         // bullets, bombs and rockets together
const float kRefuelUrgency = 1.05f;  // less the lower of fuel and hull, counted in 250s up to 1
const float kHalfStock = 250.0f;  // of fuel or hull: below it the urge to refuel grows
const float kAbovePad = -70.0f;
const float kPadArrive = 5.0f;
const float kPadSlow = 75.0f;

const float kEnoughShare = 0.9f;   // of the bunkers: with this many held, no more ferrying
const float kPennilessScore = 0.9f;
const float kFerryTop = 1.0f;
const float kFerryBase = 1.5f;     // less the share and the cash in units of 500
const float kCashUnit = 500.0f;
const size_t kFetchWhileAboard = 4;  // with this many aboard a near soldier is still fetched
const float kNearSoldierSquared = 500.0f;
// The pick-up takes own soldiers on the ground whose x is 0 to 10 px beyond the helicopter's
// (both strict), so the fetch aims the helicopter's x at the window's middle, 5 px short of his,
// and stops within 4 px of it: landed, he is always inside the window, whether he walks or stands.
const float kWindowMiddle = 5.0f;
const float kAboveSoldier = -5.0f;
const float kFetchArrive = 4.0f;
const float kFetchSlow = 20.0f;
const float kBesideBunker = -30.0f;  // toward the own end
const float kAboveBunker = -75.0f;
const float kBunkerArrive = 50.0f;
const float kSuperBunkerArrive = 10.0f;
const float kBunkerSlow = 50.0f;
const int kDropMs = 500;

cTeam* OwnTeam(const cCPUChopper& chopper) { return cBattle::Instance()->GetTeam(chopper.team); }

}  // namespace

float cRefuel::Evaluate(cCPUChopper& chopper) {
    if (chopper.IsOverPad() && !chopper.IsFullyStocked()) return kRestingScore;
    if (chopper.ammo + chopper.bombs + chopper.rockets <= kLeastStores) return kUnarmedScore;
    // The hull is whole hit points: divided as a float, so the score falls smoothly with it.
    float left = Min(chopper.fuel / kHalfStock, static_cast<float>(chopper.health) / kHalfStock);
    return kRefuelUrgency - Clamp(0.0f, left, 1.0f);
}

// On the pad it keeps its last velocity, and the pad service holds it on the deck.
void cRefuel::Execute(cCPUChopper& chopper, int) {
    if (chopper.IsOverPad()) return;
    cLandingPad* pad = cBattle::Instance()->GetMap().landingPads[chopper.team];
    FlyToObject(chopper, *pad, cVector2(0.0f, kAbovePad), kPadArrive, kPadSlow, CentreToCentre, Descend, FaceTravel);
}

// No lower limit: with much cash the score is negative, and loses to any other behaviour.
float cGainBunkers::Evaluate(cCPUChopper& chopper) {
    if (chopper.passengers.empty() && !FindWaitingInfantry(chopper)) return 0.0f;
    if (!FindTargetBunker(chopper)) return 0.0f;
    float share = cBattle::Instance()->GetMap().GetBunkerShare(chopper.team);
    if (share >= kEnoughShare) return 0.0f;
    int cash = OwnTeam(chopper)->cash;
    if (cash <= 0) return kPennilessScore;
    return Min(kFerryBase - share - static_cast<float>(cash) / kCashUnit, kFerryTop);
}

void cGainBunkers::Begin(cCPUChopper&) { dropTimer = 0; }

// Fetch the nearest fresh soldier while nobody or few are aboard and he is close; otherwise
// deliver, dropping one every 500 ms from above a point on the own side of the bunker.
void cGainBunkers::Execute(cCPUChopper& chopper, int dt) {
    cInfantry* soldier = FindWaitingInfantry(chopper);
    size_t aboard = chopper.passengers.size();
    if (soldier && (aboard == 0 || (aboard <= kFetchWhileAboard &&
                                    CentreDistanceSquared(chopper, *soldier) < kNearSoldierSquared))) {
        float halfGap = 0.5f * static_cast<float>(chopper.GetWidth() - soldier->GetWidth());
        cVector2 aim(halfGap - kWindowMiddle, kAboveSoldier);
        FlyToObject(chopper, *soldier, aim, kFetchArrive, kFetchSlow, CentreToCentre, Descend, FaceTravel);
        return;
    }
    cMapObject* bunker = aboard > 0 ? FindTargetBunker(chopper) : nullptr;
    if (!bunker) {
        chopper.ChoosePriority(true);
        return;
    }
    float arrive = bunker->GetType() == MapObjectBunker ? kBunkerArrive : kSuperBunkerArrive;
    cVector2 over(NegIf(chopper.team, kBesideBunker), kAboveBunker);
    if (!FlyToObject(chopper, *bunker, over, arrive, kBunkerSlow, CentreToCentre, KeepHeight, FaceTravel)) return;
    dropTimer -= dt;
    if (dropTimer < 0) {
        chopper.DropPassenger();
        dropTimer = kDropMs;
    }
}

// A soldier whose parachute has opened once was dropped already; engineers stay on the ground.
// One still in the air has just been dropped, before his parachute had time to open: chasing him
// would hold up the next drop and pull the helicopter down after him.
cInfantry* cGainBunkers::FindWaitingInfantry(cCPUChopper& chopper) {
    cUnit* nearest = Nearest(chopper, OwnTeam(chopper)->units, [](const cUnit& unit) {
        return unit.visible && unit.GetType() == UnitInfantry && unit.IsOnGround() &&
               static_cast<const cInfantry&>(unit).hasParachute;
    });
    return static_cast<cInfantry*>(nearest);
}

cMapObject* cGainBunkers::FindTargetBunker(cCPUChopper& chopper) {
    int team = chopper.team;
    return Nearest(chopper, cBattle::Instance()->GetMap().objects, [team](const cMapObject& object) {
        MapObjectType type = object.GetType();
        return !object.destroyed && (type == MapObjectBunker || type == MapObjectSuperBunker) && object.team != team;
    });
}
