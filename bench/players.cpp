#include "players.h"

#include <cmath>
#include <cstring>

#include "frame/input.h"

namespace {

const float kMeetReach = 200.0f;  // the enemy helicopter that comes this near the post is met
const float kPostHeight = 60.0f;
const float kRocketNear = 120.0f;

// Low: the gauge under a third, or the rockets gone and the gun nearly empty.
bool Low(const cSight& seen) { return seen.fuel < 107 || (seen.rockets == 0 && seen.ammo < 20); }

// Home while low, and on the pad until the gauge is green; true while that takes the hands.
bool Refuel(const cSight& seen, cPlayerMind& mind) {
    if (!mind.homing && Low(seen)) mind.homing = true;
    if (mind.homing) mind.homing = GoHome(seen, mind);
    return mind.homing;
}

// The own map gun nearest the pad, or a helicopter's screen ahead of the pad on a field without.
float Post(const cSight& seen, const cPlayerMind& mind) {
    const float home = seen.pads[mind.side].CentreX();
    float post = home + 250.0f * static_cast<float>(AheadOf(mind.side));
    for (float gun : mind.guns)
        if (std::fabs(gun - home) < std::fabs(post - home)) post = gun;
    return post;
}

// By the post, looking toward the enemy's end; the enemy helicopter that comes near is met.
void Hold(const cSight& seen, cPlayerMind& mind) {
    const float post = Post(seen, mind);
    int look = AheadOf(mind.side);
    if (mind.enemyKnown && std::fabs(mind.enemyX - post) < kMeetReach) look = mind.enemyX > mind.x ? 1 : -1;
    FlyTo(seen, mind, post, kPostHeight, look);
    GunWhatIsAhead(seen, mind);
    RocketWhenNear(seen, mind, kMeetReach);
}

// Flies at the enemy helicopter, guns what is ahead, a rocket when it is near, goes home when
// low, buys a tank and a van whenever it can.
void Newcomer(const cSight& seen, const cSight&, cPlayerMind& mind) {
    static const int kBuys[] = {PadBuyTank, PadBuyVan};
    BuyInTurn(seen, mind, kBuys, 2);
    if (Refuel(seen, mind)) return;
    if (mind.enemyKnown) FlyTo(seen, mind, mind.enemyX, mind.enemyY);
    GunWhatIsAhead(seen, mind);
    RocketWhenNear(seen, mind, kRocketNear);
}

// Holds by its own pad's map gun, rockets the enemy helicopter when it comes, buys tanks then vans.
void Defender(const cSight& seen, const cSight&, cPlayerMind& mind) {
    static const int kBuys[] = {PadBuyTank, PadBuyVan};
    BuyInTurn(seen, mind, kBuys, 2);
    if (Refuel(seen, mind)) return;
    Hold(seen, mind);
}

// A defender that also jinks away from a rocket aimed at it.
void Dodger(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    static const int kBuys[] = {PadBuyTank, PadBuyVan};
    BuyInTurn(seen, mind, kBuys, 2);
    if (Dodge(seen, before, mind)) {
        GunWhatIsAhead(seen, mind);
        return;
    }
    if (Refuel(seen, mind)) return;
    Hold(seen, mind);
}

// What the README's first battle tells a new player.
const int kAdvisedBuys[] = {PadBuyTank, PadBuyVan, PadBuyInfantry, PadBuyInfantry};

void Advised(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    BuyInTurn(seen, mind, kAdvisedBuys, 4);
    if (Dodge(seen, before, mind)) {
        GunWhatIsAhead(seen, mind);
        return;
    }
    if (Refuel(seen, mind)) return;
    Hold(seen, mind);
}

// A defender that buys as the README advises.
void AdvisedDefender(const cSight& seen, const cSight&, cPlayerMind& mind) {
    BuyInTurn(seen, mind, kAdvisedBuys, 4);
    if (Refuel(seen, mind)) return;
    Hold(seen, mind);
}

struct cPlayerKind {
    const char* name;
    PlayerPolicy policy;
};

const cPlayerKind kPlayers[] = {
    {"newcomer", Newcomer}, {"defender", Defender}, {"dodger", Dodger},
    {"advised", Advised},   {"advised-defender", AdvisedDefender},
};

}  // namespace

PlayerPolicy FindPlayer(const char* name) {
    for (const cPlayerKind& p : kPlayers)
        if (!std::strcmp(p.name, name)) return p.policy;
    return nullptr;
}

const char* PlayerNames() { return "newcomer defender dodger advised advised-defender"; }

cScriptedPlayer::cScriptedPlayer(PlayerPolicy policy_, int side) : policy(policy_) { mind.side = side; }

void cScriptedPlayer::BeforeFrame(long long nowMs) {
    mind.now = nowMs;
    const cSight& seen = sights.Late();
    const cSight& before = sights.Before(MotionFrames);
    if (seen.seen && !seen.over) {
        Foresee(seen, before, mind);
        policy(seen, before, mind);
    }
    Remember(mind, nowMs, static_cast<int>(nowMs - lastMs));
    lastMs = nowMs;
    cInput::Instance()->buttons = mind.hands.Word();
}

void cScriptedPlayer::AfterDraw(cBattle& battle, float view, long long ms) {
    LookAt(battle, mind.side, view, ms, sights.Next());
}
