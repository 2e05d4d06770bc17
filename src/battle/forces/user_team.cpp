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
        if (!input->IsButtonDown(p.button)) {
            buyLatches[p.latch] = false;
        } else if (!buyLatches[p.latch]) {
            (this->*p.buy)();
            buyLatches[p.latch] = true;
        }
    }
#ifdef ROTORFRONT_DIAG
    if (!input->IsButtonDown(PadBuyBatch)) {
        buyLatches[LatchBatch] = false;
    } else if (!buyLatches[LatchBatch]) {
        BuyBatch();
        buyLatches[LatchBatch] = true;
    }
#endif
    if (!input->IsButtonDown(PadBuyLife))
        buyLatches[LatchLife] = false;
    else if (!buyLatches[LatchLife])
        BuyLife();
}

// Short of cash the latch stays clear, so the life is bought the moment the cash comes in.
void cUserTeam::BuyLife() {
    if (cash < LifePrice) {
        cBattle::Instance()->ShowMessage("NOT ENOUGH MONEY", true, 2000);
        return;
    }
    ++lives;
    AddCash(-LifePrice);
    buyLatches[LatchLife] = true;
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
