#include "battle/forces/unit.h"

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

cUnit::cUnit(int layer, float x, int maxHealth_, int team_, TeamImageKind kind, int frame_, bool smokes_,
             bool explodes_, bool leavesSplats_)
    : cRenderable(layer, team_, kind, x, 0.0f, frame_), health(maxHealth_), maxHealth(maxHealth_), team(team_),
      smokeTimer(0), smokes(smokes_), explodes(explodes_), leavesSplats(leavesSplats_), absorbed(false) {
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
