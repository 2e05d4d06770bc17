/*
 * Runs one side of the battle each frame: income on a timer, then its ground units, then its
 * helicopter, and reports a TeamStatus. Each purchase passes RefusePurchase first, places new
 * units through GetSpawnX behind the last one bought, appends them to the owned list and pays
 * through AddCash, which saturates. Units whose Update returns 1 are gathered in the reused
 * finished list and removed by DeleteFinished after the whole pass. Once OnDefeat sets defeated,
 * Update only sets off blasts at the side's pad. lastBought is watched, and OnDestroyed clears it.
 */
#include "battle/forces/team.h"

#include <climits>

#include "battle/forces/chopper.h"
#include "battle/forces/infantry.h"
#include "battle/forces/unit.h"
#include "battle/forces/vehicles.h"
#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_object.h"
#include "frame/finished_list.h"
#include "frame/numeric.h"

using cUnitPools = cPoolSet<cTank, cTruck, cVan, cInfantry>;

namespace {

const int kBaseIncome = 10;
const int kIncomeMs = 5000;
const int kVehicleCost = 50;
const int kSoldierCost = 5;
const int kEngineerPair = 2;
// The pair costs 10, but is sold only to a side with 20 on hand.
const int kEngineerCashNeeded = 20;
const float kQueueGap = 64.0f;  // bought units enter this far beyond the end, and queue this far apart
// How long the helicopter is frozen once the battle is decided, for the winner and the beaten side
// alike.
const int kOutcomeFreezeMs = 10000;
const int kBlastMs = 500;
const int kBlastSpreadMs = 500;
const int kBlastShrapnel = 10;

// Factories that match BuyVehicle's function-pointer parameter, one per vehicle kind.
cUnit* MakeTank(float x, int team) { return new cTank(x, team); }
cUnit* MakeTruck(float x, int team) { return new cTruck(x, team); }
cUnit* MakeVan(float x, int team) { return new cVan(x, team); }

}  // namespace

cTeam::cTeam(int index_, int cash_, cChopper* chopper_)
    : chopper(chopper_), cash(cash_), incomeTimer(0), index(index_), defeated(false), explosionTimer(0),
      lastBought(nullptr) {
    // A purchase is refused only once the side holds MaxUnits, so a last squad may go beyond.
    units.reserve(MaxUnits + SquadSize);
    // Reserved to the same size as units, because a single frame may finish every unit.
    finished.reserve(MaxUnits + SquadSize);
}

// Clear is called from the destructor, so only cTeam's own Clear runs here.
cTeam::~cTeam() { Clear(); }

// Only the last bought unit is watched.
void cTeam::OnDestroyed() { lastBought = nullptr; }

int cTeam::Clear() {
    // Stops watching the last bought unit before the units are deleted.
    SetLastBought(nullptr);
    for (cUnit* u : units) delete u;
    units.clear();
    delete chopper;
    chopper = nullptr;
    return 0;
}

void cTeam::ReserveUnitPools() { cUnitPools::Reserve(); }

void cTeam::ReleaseUnitPools() { cUnitPools::Release(); }

int cTeam::Update(int dt) {
    if (defeated) {
        UpdateDefeat(dt);
        return StatusNone;
    }
    int income = Income();
    incomeTimer += dt;
    // Strictly greater, and the timer resets to 0: at 16 ms frames it pays once it reaches 5008,
    // and the 8 ms over are dropped.
    if (incomeTimer > kIncomeMs) {
        AddCash(income);
        incomeTimer = 0;
    }
    int status = UpdateUnits(dt);
    // A respawn reports StatusRespawned even when a unit reported StatusWon or StatusLost in the
    // same frame.
    if (UpdateChopper(dt) == 1) {
        chopper->Respawn();
        return StatusRespawned;
    }
    return status;
}

void cTeam::UpdateDefeat(int dt) {
    explosionTimer -= dt;
    // OnDefeat sets the timer to 0, so the first blast comes on the next update with dt above 0.
    if (explosionTimer >= 0) return;
    cBattle* battle = cBattle::Instance();
    cLandingPad* pad = battle->GetMap().landingPads[index];
    // A beaten computer side's pad sends up fireworks for the player; a beaten player gets only blasts.
    if (index != battle->userTeam) battle->GetEffects().AddFireworksShell(pad);
    battle->GetProjectiles().AddShrapnel(pad, kBlastShrapnel);
    explosionTimer = kBlastMs + RandomInt(kBlastSpreadMs);
}

void cTeam::OnWin() { chopper->Freeze(kOutcomeFreezeMs); }

void cTeam::OnDefeat() {
    // A second defeat changes nothing, so the freeze and the pad's Disable happen once.
    if (defeated) return;
    chopper->Freeze(kOutcomeFreezeMs);
    defeated = true;
    explosionTimer = 0;
    chopper->visible = false;
    cBattle::Instance()->GetMap().landingPads[GetIndex()]->Disable();
}

int cTeam::BuyTank() { return BuyVehicle(MakeTank); }
int cTeam::BuyTruck() { return BuyVehicle(MakeTruck); }
int cTeam::BuyVan() { return BuyVehicle(MakeVan); }
// A squad costs 5 × 5 = 25, and 25 must be on hand.
int cTeam::BuyInfantry() { return BuySoldiers(SquadSize, false, SquadSize * kSoldierCost); }
int cTeam::BuyEngineers() { return BuySoldiers(kEngineerPair, true, kEngineerCashNeeded); }

float cTeam::GetSpawnX() const {
    const cUnit* last = GetLastBought();
    if (index == 0) {
        // Side 0 walks right and spawns to the left of the field. For example, with the last unit
        // at x = -64 and 32 px wide, -64 < 32, so the next enters at -128; once the last has
        // walked to x = 40, it enters at -64.
        if (last && last->position.x < static_cast<float>(last->GetWidth())) return last->position.x - kQueueGap;
        return -kQueueGap;
    }
    float rightEdge = static_cast<float>(cBattle::Instance()->GetMap().rightEdge);
    if (last) {
        float w = static_cast<float>(last->GetWidth());
        // Side 1 queues to the right. For example, with rightEdge 1000 and the last unit at x =
        // 1050, 32 px wide, 1114 > 1000, so the next enters at 1146.
        if (last->position.x + 2.0f * w > rightEdge) return last->position.x + w + kQueueGap;
    }
    return rightEdge + kQueueGap;
}

void cTeam::SetLastBought(cUnit* unit) { Watch(lastBought, unit); }

int cTeam::UpdateUnits(int dt) {
    finished.clear();
    int result = StatusNone;
    // The size is read again on every step, so a unit appended during the pass is also updated in
    // it. Of several won or lost results, the last in list order is returned.
    for (size_t i = 0; i < units.size(); ++i) {
        int r = units[i]->Update(dt);
        if (r == 1)
            finished.push_back(units[i]);
        else if (r == StatusWon || r == StatusLost)
            result = r;
    }
    DeleteFinished(units, finished);
    return result;
}

int cTeam::UpdateChopper(int dt) { return chopper ? chopper->Update(dt) : 0; }

void cTeam::AddCash(int amount) {
    long long sum = static_cast<long long>(cash) + amount;
    // For example, cash at INT_MAX - 5 plus 10 stays at INT_MAX.
    if (sum > INT_MAX) sum = INT_MAX;
    if (sum < INT_MIN) sum = INT_MIN;
    cash = static_cast<int>(sum);
}

int cTeam::RefusePurchase(int cashNeeded) {
    const char* reason = nullptr;
    // The unit limit is tested first, so its message wins when both reasons apply.
    if (static_cast<int>(units.size()) >= MaxUnits)
        reason = TooManyUnitsText;
    else if (cash < cashNeeded)
        reason = "NOT ENOUGH MONEY";
    if (!reason) return 0;
    cBattle* battle = cBattle::Instance();
    if (index == battle->userTeam) battle->ShowMessage(reason, true, 2000);
    return 1;
}

int cTeam::BuyVehicle(cUnit* (*make)(float x, int team)) {
    if (RefusePurchase(kVehicleCost)) return 0;
    cUnit* unit = make(GetSpawnX(), index);
    AppendKeepingRoom(units, finished, unit);
    SetLastBought(unit);
    AddCash(-kVehicleCost);
    return 1;
}

int cTeam::BuySoldiers(int count, bool engineers, int cashNeeded) {
    if (RefusePurchase(cashNeeded)) return 0;
    SDL_Surface* image = cImageBank::Instance()->teamGroups[index][TeamImageInfantry].GetImage(0);
    // Two pixels between members; for side 1 the spacing is negated, so each squad stretches back
    // from x0 away from the enemy.
    int spacing = (image ? image->w : 0) + 2;
    if (index == 1) spacing = -spacing;
    float x0 = GetSpawnX();
    cUnit* member = nullptr;
    for (int i = 0; i < count; ++i) {
        member = new cInfantry(x0 - static_cast<float>(i * spacing), index, engineers);
        AppendKeepingRoom(units, finished, member);
        // Paid per member, so the engineer pair costs 10.
        AddCash(-kSoldierCost);
    }
    // The last member is watched, so the next purchase queues behind the whole squad.
    SetLastBought(member);
    return 1;
}

int cTeam::Income() const {
    int income = kBaseIncome;
    // kBaseIncome plus the income of every map object this side holds.
    for (const cMapObject* object : cBattle::Instance()->GetMap().objects)
        if (object->team == index) income += object->GetIncome();
    return income;
}
