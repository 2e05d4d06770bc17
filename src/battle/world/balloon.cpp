#include "battle/world/balloon.h"

#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

const int kBalloonShrapnel = 5;
const int kBalloonCrash = 1000;  // a helicopter's loss per frame of contact
const int kBalloonHitPoints = 100;
const float kLowestBob = 150.0f;  // a tethered balloon turns up again once below this
const float kBobSpeed = 0.01f;    // px/ms, plus up to as much again
const float kDriftSpread = 0.01f;  // px/ms per component, centred on 0
const int kDriftMs = 5000;

int StringDamage(int difficulty) {
    switch (difficulty) {
    case 0: return 150;
    case 1: return 300;
    case 2: return 500;
    default: return 250;
    }
}

}  // namespace

cBalloon::cBalloon(float x, float y, int team_)
    : cMapObject(LayerBuildings, x, y, ImageBalloon, 0), driftTimer(0), string(nullptr) {
    team = team_;
    if (team != NeutralTeam) frame = team;
    Init(Destructible, RemovedWhenDestroyed, Explodes, kBalloonShrapnel, ChopperContact, HitByProjectiles,
         kBalloonCrash, kBalloonHitPoints);
}

cBalloon::~cBalloon() { StopWatching(string); }

int cBalloon::Update(int dt) {
    // A loose balloon keeps the colours of its last owner.
    if (team != NeutralTeam) frame = team;
    int r = cMapObject::Update(dt);
    float overX = 0.0f, overY = 0.0f;
    KeepInsideWorld(overX, overY);
    driftTimer -= dt;
    if (string) {
        if (position.y > kLowestBob)
            SetVelocity(0.0f, -kBobSpeed - RandomFloat(kBobSpeed));
        else if (overY < 0.0f)  // pushed down from above the top line
            SetVelocity(0.0f, kBobSpeed + RandomFloat(kBobSpeed));
    } else if (driftTimer < 0 || overX != 0.0f || overY != 0.0f) {
        float vx = RandomFloat(kDriftSpread) - 0.5f * kDriftSpread;  // x first: replays depend on it
        float vy = RandomFloat(kDriftSpread) - 0.5f * kDriftSpread;
        SetVelocity(vx, vy);
        driftTimer = kDriftMs;
    }
    if (r == 1 && string) {
        string->Detach();
        StopWatching(string);
    }
    return r;
}

void cBalloon::OnDestroyed() { OnStringDestroyed(); }

void cBalloon::AttachString(cBalloonString* s) { Watch(string, s); }

void cBalloon::OnStringDestroyed() {
    string = nullptr;
    SetTeam(NeutralTeam);
}

cBalloonString::cBalloonString(int team_, cMapObject* anchor_, cBalloon* balloon_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageBunker, 0), balloon(balloon_), anchor(anchor_) {
    SetTeam(team_);
    // Read once: a change of difficulty during the battle leaves the strings already flying alone.
    int damage = StringDamage(cSettings::Instance()->difficulty);
    Init(Destructible, RemovedWhenDestroyed, NoExplosion, 0, ChopperContact, NotHitByProjectiles, damage, 1);
}

cBalloonString::~cBalloonString() {}

void cBalloonString::Draw(float camX, float camY, SDL_Surface* dst) {
    if (!anchor || !balloon) return;
    // In int, before SDL's 16-bit rectangle could wrap a far-off line back onto the screen.
    int x = static_cast<int>(position.x - camX);
    int top = static_cast<int>(position.y - camY);
    if (x < 0 || x >= dst->w) return;
    int bottom = top + GetHeight();
    if (top < 0) top = 0;
    if (bottom > dst->h) bottom = dst->h;
    if (bottom <= top) return;
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(top), static_cast<Uint16>(GetWidth()),
                  static_cast<Uint16>(bottom - top)};
    SDL_FillRect(dst, &r, SDL_MapRGB(dst->format, 255, 255, 255));
}

int cBalloonString::Update(int dt) {
    if (!anchor || !balloon) return 1;
    // From the balloon's bottom down to the bunker's top; while the balloon's bottom is still
    // level with or below the bunker's top, from the balloon's top.
    float bottom = balloon->position.y + static_cast<float>(balloon->GetHeight());
    float top = bottom < anchor->position.y ? bottom : balloon->position.y;
    SetPosition(anchor->position.x + 0.5f * static_cast<float>(anchor->GetWidth()), top);
    int r = cMapObject::Update(dt);
    if (r == 1) {
        anchor = nullptr;
        balloon = nullptr;
    }
    return r;
}

int cBalloonString::GetHeight() const {
    if (!anchor || !balloon) return 0;
    return static_cast<int>(Abs(position.y - anchor->position.y));
}

bool cBalloonString::IsOpaqueAt(int px, int py) const { return px == 0 && py >= 0 && py < GetHeight(); }

void cBalloonString::SetTeam(int newTeam) {
    team = newTeam;
    if (balloon) balloon->SetTeam(newTeam);
}

void cBalloonString::Detach() {
    balloon = nullptr;
    anchor = nullptr;
}
