#include "battle/forces/infantry.h"

#include "audio/audio_system.h"
#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"

namespace {

const int kHealth = 100;
const float kWalkSpeed = 0.025f;       // px/ms toward the enemy end
const int kWalkFrameMs = 200;
const int kFallFrameMs = 10;
const int kParachuteAfterMs = 200;     // of falling
const float kSinkSpeed = 0.05f;        // px/ms, under the parachute and at the start of a free fall
const float kGravity = 0.001f;         // px/ms², a free fall speeds up by this every ms
const float kSightRange = 128.0f;
const float kStopDistanceSquared = 2304.0f;  // 48 px
const int kFireMs = 400;
const int kFireSpreadMs = 100;
const float kMuzzleY = 11.0f;
const float kMuzzleX[2] = {12.0f, 8.0f};  // by side, from the top-left corner
const int kGraveChance = 10;               // RandomInt(100) at most this: 11 in 100

// The frames of the side's infantry group.
const int kFirstFallFrame = 4;
const int kParachuteFrame = 7;
const int kEngineerFrames = 8;  // an engineer's frames are the soldier's walking frames plus this
const int kWalkFrameCount = 4;

}  // namespace

cInfantry::cInfantry(float x, int team_, bool engineer_)
    : cUnit(LayerVehicles, x, kHealth, team_, TeamImageInfantry, 0, NoSmoke, NoExplosion, LeavesSplats), animTimer(0),
      carried(false), falling(false), hasParachute(true), parachuteOpen(false), fallTime(0), fireTimer(0),
      hasTarget(false), engineer(engineer_) {
    animTimer = RandomInt(kWalkFrameMs);
    frame = RandomInt(kWalkFrameCount) + (engineer ? kEngineerFrames : 0);
    StandOnShownFrame();
    SetVelocity(NegIf(team, kWalkSpeed), 0.0f);
}

cInfantry::~cInfantry() {}

int cInfantry::Update(int dt) {
    animTimer -= dt;
    // Inside a helicopter: frozen where he was picked up, whatever befalls him.
    if (carried) return 0;
    if (!IsOnGround() && !falling) {
        fallTime = 0;
        frame = kFirstFallFrame;
        falling = true;
    }
    if (falling && !IsOnGround()) {
        Fall(dt);
    } else if (falling) {
        Land();
    }
    // Also on the update he lands under his parachute: he walks on at once.
    if (!falling) Walk(dt);
    int r = cUnit::Update(dt);
    // Dead, taken in by a bunker or off the map alike.
    if (r == 1 && RandomInt(100) <= kGraveChance) cBattle::Instance()->GetEffects().AddGrave(this);
    return r;
}

void cInfantry::Fall(int dt) {
    fallTime += dt;
    if (fallTime > kParachuteAfterMs && hasParachute) {
        parachuteOpen = true;
        hasParachute = false;  // once in a life
        frame = kParachuteFrame;
    }
    if (parachuteOpen) {
        SetVelocity(0.0f, kSinkSpeed);
        return;
    }
    SetVelocity(0.0f, kSinkSpeed + kGravity * static_cast<float>(fallTime));
    if (animTimer <= 0) {
        frame = NextFrame(frame);
        animTimer = kFallFrameMs;
    }
}

void cInfantry::Land() {
    if (!parachuteOpen) {
        cBattle::Instance()->GetEffects().AddSplats(this);
        cAudioSystem::Instance()->PlayStationary(SoundSplat, position, -1);
        Kill();  // the base update leaves the second batch of splats
        return;
    }
    SetVelocity(NegIf(team, kWalkSpeed), 0.0f);
    falling = false;
    parachuteOpen = false;
    animTimer = RandomInt(kWalkFrameMs);
    frame = RandomInt(kWalkFrameCount);
    StandOnShownFrame();
}

void cInfantry::Walk(int dt) {
    SetVelocity(NegIf(team, kWalkSpeed), 0.0f);
    cTeam* enemy = cBattle::Instance()->GetTeam(OtherTeam(team));
    cUnit* target = nullptr;
    if (enemy && IsOnGround() && visible) {
        // The first ahead in list order, unlike the vehicles, which take the last. The range,
        // cheapest to test, turns most of the field away before the height is asked for.
        float centre = CentreAcross(*this);
        enemy->unitIndex.ForEach(cUnitIndex::Across(SightColumns(kSightRange)), [&](cUnit* u) {
            if (u->visible && FrontTestFrom(centre, *u, kSightRange) > 0 && u->IsOnGround()) {
                target = u;
                return false;
            }
            return true;
        });
        cChopper* chopper = enemy->chopper;
        if (chopper && chopper->IsOnGround() && FrontTest(*chopper, kSightRange) > 0) target = chopper;
    }
    if (!target) {
        hasTarget = false;
    } else {
        if (CentreDistanceSquared(*this, *target) < kStopDistanceSquared) SetVelocity(0.0f, 0.0f);
        if (!hasTarget) fireTimer = kFireMs + RandomInt(kFireSpreadMs);
        fireTimer -= dt;
        if (fireTimer <= 0) {
            cBattle::Instance()->GetProjectiles().AddBullet(team, this, true, kMuzzleX[team == 0 ? 0 : 1], kMuzzleY);
            fireTimer = kFireMs + RandomInt(kFireSpreadMs);
        }
        hasTarget = true;
    }
    if (velocity.x != 0.0f && animTimer <= 0) {
        frame = NextFrame(frame);
        animTimer = kWalkFrameMs;
    }
}

void cInfantry::SetCarried(bool c) {
    carried = c;
    DropEngineerRole();
    visible = !c;
}

void cInfantry::DropEngineerRole() {
    if (frame >= kEngineerFrames && frame < kEngineerFrames + kWalkFrameCount) frame -= kEngineerFrames;
    engineer = false;
}

int cInfantry::NextFrame(int f) {
    switch (f) {
    case 0: case 1: case 2: return f + 1;
    case 3: return 0;
    case 4: case 5: return f + 1;
    case 6: return 4;
    case 7: return 7;
    case 8: case 9: case 10: return f + 1;
    case 11: return 8;
    default: return 1;
    }
}

// Stood by the frame he shows, so that he is on the ground line and does not start to fall.
void cInfantry::StandOnShownFrame() { SetPosition(position.x, static_cast<float>(GroundLineY - GetHeight())); }
