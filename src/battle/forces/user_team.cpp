#include "battle/forces/user_team.h"

#include "battle/forces/user_chopper.h"
#include "battle/world/battle.h"
#include "battle/world/map.h"
#include "frame/input.h"
#include "frame/numeric.h"

namespace {

struct cPurchaseButton {
    int button;
    int latch;
    int (cUserTeam::*buy)();
};

// In the order they are tested each frame: several pressed together each buy, in this order.
const cPurchaseButton kPurchases[] = {
    {PadBuyTank, cUserTeam::LatchTank, &cTeam::BuyTank},
    {PadBuyVan, cUserTeam::LatchVan, &cTeam::BuyVan},
    {PadBuyTruck, cUserTeam::LatchTruck, &cTeam::BuyTruck},
    {PadBuyInfantry, cUserTeam::LatchInfantry, &cTeam::BuyInfantry},
    {PadBuyEngineers, cUserTeam::LatchEngineers, &cTeam::BuyEngineers},
};

#ifdef ROTORFRONT_DIAG
const int kBatchRounds = 5;
#endif

}  // namespace

// A hand-edited options file may ask for no lives or for a negative number of them.
cUserTeam::cUserTeam(int index_, const cMap& map)
    : cTeam(index_, map.startCash, new cUserChopper(index_)),
      lives(Clamp(MinStartLives, map.startLives, MaxStartLives)), buyLatches{} {}

cUserTeam::~cUserTeam() {}

int cUserTeam::Update(int dt) {
    // Read also after a defeat: what is bought then is never updated, and no life is lost.
    if (cInput::Instance()->IsButtonDown(PadShift)) ReadPurchaseButtons();
    int status = cTeam::Update(dt);
    if (status == StatusRespawned) {
        --lives;
        if (lives < 0) {
            lives = 0;
            return StatusLost;
        }
    }
    return status;
}

// A latch clears only on a frame with the shift held and its button up.
void cUserTeam::ReadPurchaseButtons() {
    const cInput* input = cInput::Instance();
    for (const cPurchaseButton& p : kPurchases) {
        if (buyLatches[p.latch].Pressed(input->IsButtonDown(p.button))) (this->*p.buy)();
    }
#ifdef ROTORFRONT_DIAG
    if (buyLatches[LatchBatch].Pressed(input->IsButtonDown(PadBuyBatch))) BuyBatch();
#endif
    if (buyLatches[LatchLife].Pressed(input->IsButtonDown(PadBuyLife))) BuyLife();
}

// Short of cash the press is not used up, so the life is bought the moment the cash comes in.
void cUserTeam::BuyLife() {
    if (cash < LifePrice) {
        cBattle::Instance()->ShowMessage("NOT ENOUGH MONEY", true, 2000);
        buyLatches[LatchLife].Rearm();
        return;
    }
    ++lives;
    AddCash(-LifePrice);
}

#ifdef ROTORFRONT_DIAG
int cUserTeam::BuyBatch() {
    for (int i = 0; i < kBatchRounds; ++i) {
        BuyTank();
        BuyVan();
        BuyTruck();
    }
    return BuyInfantry();
}
#endif
