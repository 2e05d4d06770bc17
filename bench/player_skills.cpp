#include "player_skills.h"

#include <algorithm>
#include <cmath>

#include "battle/forces/team.h"
#include "battle/forces/unit.h"
#include "battle/world/map_object.h"
#include "frame/input.h"

namespace {

const float kKnownMs = 200.0f;  // how far ahead of the late sight the player foresees
const float kSpeed = 0.2f;      // px/ms at full stick the way the helicopter looks
const float kBackwards = 0.6f;
const float kDiagonal = 0.7071068f;
const float kSteerSlack = 4.0f;
const float kFaceFrom = 48.0f;  // farther than this the helicopter looks the way it flies
const long long kTurnMs = 500;  // a turn shows in the late sight only after this
const long long kRocketMs = 1000;
const float kGunReach = 80.0f;
const float kGunRows = 6.0f;    // how far above or below its line the gun still hits
const float kCruise = 150.0f;   // the height at which the helicopter flies home
const long long kBuyAgainMs = 400;  // after the display has shown the last purchases
const long long kFullMs = 5000;     // the wait after TOO MANY UNITS
const float kBalloonAhead = 70.0f, kBalloonRows = 36.0f;  // a hostile balloon this near is flown round
const long long kDodgeMs = 350;   // a jink up or down, enough for a rocket to go by
const float kDodgeFrom = 140.0f;  // how near a rocket comes before the jink
const float kJinkRoom = 60.0f;    // up or down that a jink needs
const float kEnemyNear = 100.0f;  // a jink does not lead toward the enemy helicopter nearer than this
const float kHalfHeight = 11.0f;  // of the helicopter
const float kTop = static_cast<float>(TopLineY);
const float kGround = static_cast<float>(GroundLineY);

int Sign(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }

// The price of a purchase button and what must be on hand for it.
int PriceOf(int button) {
    switch (button) {
    case PadBuyInfantry: return 25;
    case PadBuyEngineers: return 20;
    case PadBuyLife: return 100;
    default: return 50;
    }
}

// A rocket's picture points at its target, in eighths of a turn counted as the screen's y grows
// downward: 0 right, 2 up, 4 left, 6 down.
int HeadingFrame(float dx, float dy) {
    float a = std::atan2(-dy, dx);  // counter-clockwise on the screen
    int eighth = static_cast<int>(std::lround(a / 0.7853982f));
    return (eighth % 8 + 8) % 8;
}

const cSeen* Nearest(const std::vector<cSeen>& list, float x, float y, float within) {
    const cSeen* best = nullptr;
    float bestD = within * within;
    for (const cSeen& s : list) {
        float dx = s.CentreX() - x, dy = s.CentreY() - y;
        if (dx * dx + dy * dy < bestD) best = &s, bestD = dx * dx + dy * dy;
    }
    return best;
}

// The stick's way nearest a direction.
void StickWay(const cVector2& d, int& sx, int& sy) {
    float length = std::hypot(d.x, d.y);
    sx = d.x > 0.38f * length ? 1 : (d.x < -0.38f * length ? -1 : 0);
    sy = d.y > 0.38f * length ? 1 : (d.y < -0.38f * length ? -1 : 0);
}

// Whether that way leads toward the enemy helicopter while it is near.
bool TowardEnemy(const cPlayerMind& mind, int sx, int sy) {
    float ex = mind.enemyX - mind.x, ey = mind.enemyY - mind.y;
    return mind.enemyKnown && std::hypot(ex, ey) < kEnemyNear && ex * static_cast<float>(sx) + ey * static_cast<float>(sy) > 0.0f;
}

// Whether a jink that way stays clear of the top line and the ground.
bool RoomFor(const cPlayerMind& mind, int sy) {
    return (sy >= 0 || mind.y - kJinkRoom > kTop + kHalfHeight) && (sy <= 0 || mind.y + kJinkRoom < kGround - kHalfHeight);
}

}  // namespace

int AheadOf(int side) { return side == 0 ? 1 : -1; }

int LookOf(const cSeen& chopper) {
    bool ahead = chopper.frame <= 2, back = chopper.frame >= 3 && chopper.frame <= 5;
    if (!ahead && !back) return 0;
    return (ahead == (chopper.team == 0)) ? 1 : -1;
}

bool OnPad(const cSight& seen) {
    const cSeen& pad = seen.pads[seen.me.team];
    return seen.me.y + static_cast<float>(seen.me.h) >= pad.y - 0.5f && seen.me.CentreX() > pad.x &&
           seen.me.CentreX() < pad.x + static_cast<float>(pad.w);
}

// On the pad or on the ground, where the helicopter can only climb and cannot turn.
bool Grounded(const cSight& seen) { return OnPad(seen) || seen.me.y + static_cast<float>(seen.me.h) >= kGround; }

void Foresee(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    if (!mind.learned && seen.seen) {
        mind.learned = true;
        for (const cMark& m : seen.marks)
            if (m.colour == mind.side && m.w == 1 && m.h == 3) mind.guns.push_back(seen.WorldX(m.column));
    }
    mind.x = seen.me.CentreX();
    mind.y = seen.me.CentreY();
    // The frames played since the late sight, flown as the stick asked: full speed the way the
    // helicopter looked, 0.6 of it backwards, and the diagonals a little slower up and down.
    const int look = LookOf(seen.me);
    const bool grounded = Grounded(seen);
    for (int k = std::max(0, mind.played - cPlayerMind::Moves); k < mind.played; ++k) {
        const cMove& m = mind.moves[k % cPlayerMind::Moves];
        if (m.ms <= seen.ms) continue;
        float scale = kSpeed * static_cast<float>(m.dt) * (m.x != 0 && look != 0 && m.x != look ? kBackwards : 1.0f);
        if (!grounded) mind.x += static_cast<float>(m.x) * scale;
        if (!grounded || m.y < 0) mind.y += static_cast<float>(m.y) * scale * (m.x != 0 ? kDiagonal : 1.0f);
    }
    float ex = 0.0f, ey = 0.0f;
    mind.enemyKnown = seen.seen && EnemyChopperAt(seen, ex, ey);
    mind.enemyX = ex, mind.enemyY = ey;
    if (!before.seen || before.ms >= seen.ms) return;
    const float gap = static_cast<float>(seen.ms - before.ms);
    float bx = 0.0f, by = 0.0f;
    if (mind.enemyKnown && seen.enemyInView && before.enemyInView && EnemyChopperAt(before, bx, by)) {
        mind.enemyX += (ex - bx) / gap * kKnownMs;
        mind.enemyY += (ey - by) / gap * kKnownMs;
    }
}

void Remember(cPlayerMind& mind, long long ms, int dt) {
    mind.moves[mind.played++ % cPlayerMind::Moves] = {ms, dt, mind.hands.StickX(), mind.hands.StickY()};
}

bool EnemyChopperAt(const cSight& seen, float& x, float& y) {
    if (seen.enemyInView) {
        x = seen.enemy.CentreX();
        y = seen.enemy.CentreY();
        return true;
    }
    const int enemy = 1 - seen.me.team;
    for (const cMark& m : seen.marks) {
        if (m.colour != enemy || m.w != 4 || m.h != 2) continue;
        // The mark hangs from the helicopter's top raised by its height.
        x = seen.WorldX(m.column) + 0.5f * static_cast<float>(seen.me.w);
        y = (static_cast<float>(m.row) + 0.5f) * 21.6f + 1.5f * static_cast<float>(seen.me.h);
        return true;
    }
    return false;
}

void Face(const cSight& seen, cPlayerMind& mind, int look) {
    int now = LookOf(seen.me);
    if (look == 0 || now == 0 || now == look || mind.now - mind.turnedAt < kTurnMs) return;
    if (Grounded(seen)) return;  // it cannot turn there
    mind.hands.Press(PadTurn);
    mind.turnedAt = mind.now;
}

void FlyTo(const cSight& seen, cPlayerMind& mind, float x, float y, int look, bool faceTravel) {
    float dx = x - mind.x, dy = y - mind.y;
    mind.hands.Stick(std::fabs(dx) > kSteerSlack ? Sign(dx) : 0, std::fabs(dy) > kSteerSlack ? Sign(dy) : 0);
    KeepClearOfBalloons(seen, mind);
    Face(seen, mind, faceTravel && std::fabs(dx) > kFaceFrom ? Sign(dx) : look);
}

// A hostile balloon ahead at the helicopter's height is passed over when there is room above it,
// and waited behind when not; one above or below is not flown into.
void KeepClearOfBalloons(const cSight& seen, cPlayerMind& mind) {
    int sx = mind.hands.StickX(), sy = mind.hands.StickY();
    for (const cSeen& b : seen.objects) {
        if (b.kind != MapObjectBalloon || b.team == mind.side) continue;
        float ahead = (b.CentreX() - mind.x) * static_cast<float>(sx), rows = b.CentreY() - mind.y;
        if (sx != 0 && ahead > 0.0f && ahead < kBalloonAhead && std::fabs(rows) < kBalloonRows) {
            if (b.y - 2.0f * kHalfHeight - 4.0f > kTop)
                sy = -1;
            else
                sx = 0;
        }
        if (std::fabs(b.CentreX() - mind.x) < kBalloonRows && rows * static_cast<float>(sy) > 0.0f &&
            std::fabs(rows) < kBalloonAhead)
            sy = 0;
    }
    mind.hands.Stick(sx, sy);
}

bool GoHome(const cSight& seen, cPlayerMind& mind) {
    const cSeen& pad = seen.pads[mind.side];
    if (OnPad(seen)) {
        if (seen.stocked) return false;
        mind.hands.Stick(0, 0);  // still, and let the pad do its work
        return true;
    }
    float dx = pad.CentreX() - mind.x;
    if (std::fabs(dx) > kSteerSlack)
        FlyTo(seen, mind, pad.CentreX(), kCruise);
    else
        mind.hands.Stick(0, 1);  // straight down onto the deck
    return true;
}

void GunWhatIsAhead(const cSight& seen, cPlayerMind& mind) {
    int look = LookOf(seen.me);
    if (look == 0 || seen.ammo <= 0) return;
    const float muzzle = seen.me.x + (look > 0 ? 30.0f : 2.0f), line = seen.me.y + 17.0f;
    const int enemy = 1 - mind.side;
    auto inLine = [&](const cSeen& s) {
        float near = look > 0 ? s.x - muzzle : muzzle - (s.x + static_cast<float>(s.w));
        return near < kGunReach && near > -static_cast<float>(s.w) && line > s.y - kGunRows &&
               line < s.y + static_cast<float>(s.h) + kGunRows;
    };
    bool target = seen.enemyInView && inLine(seen.enemy);
    for (const cSeen& u : seen.units) target = target || (u.team == enemy && inLine(u));
    if (target) mind.hands.HoldGun();
}

void RocketWhenNear(const cSight& seen, cPlayerMind& mind, float reach) {
    if (!seen.enemyInView || seen.rockets <= 0 || mind.now - mind.rocketAt < kRocketMs || OnPad(seen)) return;
    const float across = seen.enemy.CentreX() - seen.me.CentreX();
    if (std::fabs(across) > reach) return;
    // The rocket leaves the way the helicopter moves, and to the right when it stands.
    mind.hands.Stick(across > 0.0f ? mind.hands.StickX() : -1, mind.hands.StickY());
    mind.hands.Press(PadRocket);
    mind.rocketAt = mind.now;
}

bool RocketAimedAtMe(const cSight& seen, const cSight& before, const cPlayerMind& mind, float within, cVector2& at,
                     cVector2& heading) {
    bool found = false;
    float nearest = within;
    for (const cSeen& m : seen.missiles) {
        cVector2 to(seen.me.CentreX() - m.CentreX(), seen.me.CentreY() - m.CentreY());
        if (HeadingFrame(to.x, to.y) != m.frame) continue;
        // Where it is now, by how it moved since the sight before; just launched, it comes at us.
        cVector2 now(m.CentreX(), m.CentreY()), way = to;
        const cSeen* was = before.seen ? Nearest(before.missiles, now.x, now.y, 40.0f) : nullptr;
        if (was && before.ms < seen.ms) {
            way = cVector2(now.x - was->CentreX(), now.y - was->CentreY());
            now = now + way * (kKnownMs / static_cast<float>(seen.ms - before.ms));
        }
        float d = std::hypot(mind.x - now.x, mind.y - now.y);
        if (d < nearest) found = true, nearest = d, at = now, heading = way;
    }
    return found;
}

bool Dodge(const cSight& seen, const cSight& before, cPlayerMind& mind) {
    cVector2 at, heading;
    if (mind.now >= mind.dodgeUntil && RocketAimedAtMe(seen, before, mind, kDodgeFrom, at, heading)) {
        // Across the rocket's way, to the side the helicopter already lies on unless the top line
        // or the ground is too near that way.
        cVector2 across(-heading.y, heading.x), off(mind.x - at.x, mind.y - at.y);
        if (across.x == 0.0f && across.y == 0.0f) across = cVector2(0.0f, -1.0f);
        if (across.x * off.x + across.y * off.y < 0.0f) across = across * -1.0f;
        StickWay(across, mind.dodgeX, mind.dodgeY);
        if (!RoomFor(mind, mind.dodgeY) || TowardEnemy(mind, mind.dodgeX, mind.dodgeY))
            StickWay(across * -1.0f, mind.dodgeX, mind.dodgeY);
        mind.dodgeUntil = mind.now + kDodgeMs;
    }
    if (mind.now >= mind.dodgeUntil) return false;
    mind.hands.Stick(mind.dodgeX, mind.dodgeY);
    return true;
}

void BuyInTurn(const cSight& seen, cPlayerMind& mind, const int* list, int count) {
    if (seen.message == cTeam::TooManyUnitsText) mind.fullUntil = mind.now + kFullMs;
    if (mind.hands.PurchasesWaiting() > 0 || seen.ms <= mind.boughtAt + kBuyAgainMs || mind.now < mind.fullUntil ||
        count <= 0)
        return;
    int cash = seen.cash;
    int queued = 0;
    while (queued < 6) {
        int button = list[mind.nextPurchase % count];
        if (cash < PriceOf(button)) break;
        cash -= button == PadBuyEngineers ? 10 : PriceOf(button);
        mind.hands.Buy(button);
        ++mind.nextPurchase;
        ++queued;
    }
    if (queued > 0) mind.boughtAt = mind.now;
}
