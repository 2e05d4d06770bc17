#include "players.h"

#include <cmath>
#include <cstring>
#include <string>

#include "battle/world/map_object.h"
#include "frame/input.h"
#include "frame/platform.h"

namespace {

const float kMeetReach = 200.0f;   // the enemy helicopter that comes this near the post is fought
const float kPostHeight = 110.0f;  // the centre's, halfway between the top line and the ground
const float kNoGunPost = 250.0f;   // ahead of the pad, on a field without an own map gun
const float kBalloonClear = 50.0f;  // across from a hostile balloon, where its string hangs
const float kRocketNear = 120.0f;
const int kLowFuel = ScreenWidth / 3;  // of the gauge's pixels, which span the screen
const int kLowAmmo = 20;

// Low: the gauge under a third, or the rockets gone and the gun nearly empty.
bool Low(const cSight& seen) { return seen.fuel < kLowFuel || (seen.rockets == 0 && seen.ammo < kLowAmmo); }

// Home while low, and on the pad until the gauge is green; true while that takes the hands.
bool Refuel(const cSight& seen, cPlayerMind& mind) {
    if (!mind.homing && Low(seen)) mind.homing = true;
    if (mind.homing) mind.homing = GoHome(seen, mind);
    return mind.homing;
}

// The own map gun nearest the pad, or a point ahead of the pad on a field without; nearer home
// while a hostile balloon hangs there.
float Post(const cSight& seen, const cPlayerMind& mind) {
    const float home = seen.pads[mind.side].CentreX();
    float post = home + kNoGunPost * static_cast<float>(AheadOf(mind.side));
    for (float gun : mind.guns)
        if (std::fabs(gun - home) < std::fabs(post - home)) post = gun;
    for (const cSeen& b : seen.objects)
        if (b.kind == MapObjectBalloon && b.team != mind.side && std::fabs(b.CentreX() - post) < kBalloonClear)
            post = b.CentreX() - kBalloonClear * static_cast<float>(AheadOf(mind.side));
    return post;
}

// By the post, looking toward the enemy's end, or at the enemy helicopter once it comes near, and
// firing at it then.
void Hold(const cSight& seen, cPlayerMind& mind) {
    const float post = Post(seen, mind);
    int look = AheadOf(mind.side);
    if (mind.enemyKnown && std::fabs(mind.enemyX - post) < kMeetReach) look = mind.enemyX > mind.x ? 1 : -1;
    FlyTo(seen, mind, post, kPostHeight, look);
    GunWhatIsAhead(seen, mind);
    RocketWhenNear(seen, mind, kMeetReach);
}

const int kTanksAndVans[] = {PadBuyTank, PadBuyVan};
// What the README's first battle tells a new player to buy.
const int kAdvisedBuys[] = {PadBuyInfantry, PadBuyVan};

// Flies at the enemy helicopter, guns what is ahead, a rocket when it is near, goes home when
// low, buys a tank and a van whenever it can.
void Newcomer(const cSight& seen, const cSight&, cPlayerMind& mind) {
    BuyInTurn(seen, mind, kTanksAndVans, 2);
    if (Refuel(seen, mind)) return;
    if (mind.enemyKnown) FlyTo(seen, mind, mind.enemyX, mind.enemyY);
    GunWhatIsAhead(seen, mind);
    RocketWhenNear(seen, mind, kRocketNear);
}

// A defender's frame: buys from its list in turn, jinks across a rocket's way when it dodges,
// goes home when low, and otherwise holds by its post.
void Defend(const cSight& seen, const cSight& before, cPlayerMind& mind, const int (&buys)[2], bool dodges) {
    BuyInTurn(seen, mind, buys, 2);
    if (dodges && Dodge(seen, before, mind)) {
        GunWhatIsAhead(seen, mind);
        return;
    }
    if (Refuel(seen, mind)) return;
    Hold(seen, mind);
}

// Holds by its own pad's map gun, rockets the enemy helicopter when it comes, buys tanks then vans.
void Defender(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    Defend(seen, before, mind, kTanksAndVans, false);
}

// A defender that also jinks away from a rocket aimed at it.
void Dodger(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    Defend(seen, before, mind, kTanksAndVans, true);
}

// What the README's first battle tells a new player: a dodger that buys a squad and a van in turn.
void Advised(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    Defend(seen, before, mind, kAdvisedBuys, true);
}

// A defender that buys as the README advises.
void AdvisedDefender(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    Defend(seen, before, mind, kAdvisedBuys, false);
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

const char* PlayerNames() {
    static std::string names;
    if (names.empty())
        for (const cPlayerKind& p : kPlayers) names += (names.empty() ? "" : " ") + std::string(p.name);
    return names.c_str();
}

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
