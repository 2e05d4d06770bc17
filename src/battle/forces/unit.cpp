#include "battle/forces/unit.h"

#include <climits>

#include "audio/audio_system.h"
#include "battle/world/battle.h"
#include "frame/float_bits.h"
#include "frame/numeric.h"

namespace {

// A damaged unit smokes, and the worse the damage the faster it puffs.
const float kLightDamage = 0.7f;
const float kHeavyDamage = 0.35f;
const int kLightPuffMs = 700;
const int kHeavyPuffMs = 300;

}  // namespace

cUnit::cUnit(int layer, float x, int maxHealth_, int team_, TeamImageKind kind, int frame_, Smoke smoke,
             Blast blast, Splats splats)
    : cRenderable(layer, team_, kind, x, 0.0f, frame_), health(maxHealth_), maxHealth(maxHealth_), team(team_),
      smokeTimer(0), smokes(smoke == Smokes), explodes(blast == Explodes), leavesSplats(splats == LeavesSplats),
      absorbed(false) {
    SetPosition(x, static_cast<float>(GroundLineY - GetHeight()));
}

cUnit::~cUnit() {}

int cUnit::Update(int dt) {
    if (absorbed) return 1;
    if (health <= 0) {
        if (explodes) Explode();
        if (leavesSplats) LeaveSplats();
        return 1;
    }
    cRenderable::Update(dt);
    if (IsOffMap()) return 1;
    if (smokes) {
        smokeTimer += dt;
        float h = IntToFloat(health), m = IntToFloat(maxHealth);
        bool puff = false;
        if (Less(h, kHeavyDamage * m) && smokeTimer > kHeavyPuffMs)
            puff = true;
        else if (Less(h, kLightDamage * m) && smokeTimer > kLightPuffMs)
            puff = true;
        if (puff) {
            cBattle::Instance()->GetEffects().AddSmoke(position.x, position.y);
            smokeTimer = 0;
        }
    }
    return 0;
}

int cUnit::FrontTest(const cRenderable& other, float range) const {
    return FrontTestFrom(CentreAcross(*this), other, range);
}

// Both rely on this: the other's centre x + w / 2 lies in [x, x + w], its first column is x
// truncated toward zero, so less than one from x, and its last is x + w - 1 truncated, so less
// than two short of x + w; and on a battlefield (|x| < 2^15) the float rounding of the centres,
// their difference and the range's sum is thousandths of a pixel. So a centre within range lies
// under columns that reach to within two of the range's ends, a centre ahead under columns that
// reach to within two of the own centre, and each end here, truncated, is off by less than one
// more: three columns to spare cover both.
cPixelSpan cUnit::SightColumns(float range) const {
    float centre = CentreAcross(*this);
    return {TruncateToInt(centre - range) - 3, TruncateToInt(centre + range) + 3};
}

cPixelSpan cUnit::AheadColumns() const {
    int centre = TruncateToInt(CentreAcross(*this));
    return team == 0 ? cPixelSpan{centre - 3, INT_MAX} : cPixelSpan{INT_MIN, centre + 3};
}


void cUnit::Explode() {
    cBattle* battle = cBattle::Instance();
    battle->GetProjectiles().AddShrapnel(this, 5 + RandomInt(5));
    // The player hears the own helicopter's end at full volume, wherever the camera is.
    if (GetType() == UnitHelicopter && team == battle->userTeam)
        cAudioSystem::Instance()->PlayOmniPresent(SoundExplosion, -1);
    else
        cAudioSystem::Instance()->PlayStationary(SoundExplosion, position, -1);
}

void cUnit::LeaveSplats() { cBattle::Instance()->GetEffects().AddSplats(this); }

bool cUnit::IsOffMap() const {
    if (team == 0) return Less(IntToFloat(cBattle::Instance()->GetMap().rightEdge), position.x);
    return Less(position.x + IntToFloat(GetWidth()), 0.0f);
}
