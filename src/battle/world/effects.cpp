#include "battle/world/effects.h"

#include "battle/world/battle.h"
#include "frame/display.h"
#include "frame/float_bits.h"
#include "frame/numeric.h"
#include "frame/pixel_fill.h"

namespace {

const float kGravity = 0.001f;  // px/ms per ms
const float kTwoPi = 6.2831855f;
const int kBurstParticles = 50;
const int kSmokeMs = 1500;
const int kTrailMs = 1000;

// 0 while there is no screen to map to; callers make their random draws either way, so the
// sequence of numbers does not depend on it.
Uint32 MapColour(int r, int g, int b) {
    SDL_Surface* screen = cDisplay::Instance()->screen;
    if (!screen) return 0;
    return SDL_MapRGB(screen->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
}

Uint32 FireworksColour() {
    int r = 128 + RandomInt(127);
    int g = RandomInt(255);
    int b = RandomInt(128);
    return MapColour(r, g, b);
}

// The screen position is tested as an int before it goes into the rectangle's 16-bit fields, so
// that a pixel 65536 px away cannot wrap onto the screen. False when the block lies wholly off
// the target (left of -size or from its width on, likewise vertically); the fill clips the rest.
bool OnTarget(const cVector2& p, float camX, float camY, int size, const SDL_Surface* dst, int& x, int& y) {
    x = TruncateToInt(p.x - camX);
    y = TruncateToInt(Difference(p.y, camY));
    return x >= -size && x < dst->w && y >= -size && y < dst->h;
}

// A block of size x size pixels at the position, camera taken off.
void FillBlock(const cVector2& p, float camX, float camY, int size, SDL_Surface* dst, Uint32 colour) {
    int x, y;
    if (!OnTarget(p, camX, camY, size, dst, x, y)) return;
    if (size == 1) {
        FillPixel(dst, x, y, colour);
        return;
    }
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(size), static_cast<Uint16>(size)};
    FillRect(dst, r, colour);
}

}  // namespace

cFallingPixel::cFallingPixel(float x, float y, int size_)
    : cRenderable(LayerParticles, static_cast<cImageGroup*>(nullptr), x, y, 0), age(0), initialVelocityY(0.0f),
      colour(0), size(size_) {}

void cFallingPixel::Draw(float camX, float camY, SDL_Surface* dst) { FillBlock(position, camX, camY, size, dst, colour); }

// None of the falling pixels sets its velocity otherwise, so the base's is called directly.
void cFallingPixel::Fall(int dt) {
    cRenderable::Update(dt);
    age += dt;
    cRenderable::SetVelocity(velocity.x, initialVelocityY + kGravity * IntToFloat(age));
}

cFireworksShell::cFireworksShell(cRenderable* source)
    : cFallingPixel(source->position.x, source->position.y, 2), lifetime(0) {
    float vx = RandomFloat(0.2f) - 0.1f;
    float vy = -0.5f - RandomFloat(0.25f);
    SetVelocity(vx, vy);
    initialVelocityY = vy;
    lifetime = 500 + RandomInt(500);
    colour = FireworksColour();
}

int cFireworksShell::Update(int dt) {
    Fall(dt);
    if (age <= lifetime) return 0;
    cBattle::Instance()->GetEffects().AddFireworks(this, kBurstParticles);
    return 1;
}

cFireworksParticle::cFireworksParticle(cRenderable* shell)
    : cFallingPixel(shell->position.x, shell->position.y, 1), lifetime(0) {
    cVector2 v(RandomFloat(0.2f) - 0.1f, 0.0f);
    v.Rotate(RandomFloat(kTwoPi));
    SetVelocity(v);
    initialVelocityY = v.y;
    lifetime = 250 + RandomInt(250);
    colour = FireworksColour();
}

int cFireworksParticle::Update(int dt) {
    Fall(dt);
    return age > lifetime ? 1 : 0;
}

cSplat::cSplat(cRenderable* source) : cFallingPixel(source->position.x, source->position.y, 1) {
    float x = source->position.x + RandomFloat(static_cast<float>(source->GetWidth()));
    float y = source->position.y + RandomFloat(static_cast<float>(source->GetHeight()));
    if (y > 235.0f) y = 235.0f;  // a hit at the ground line still throws its splats above it
    SetPosition(x, y);
    float vx = RandomFloat(0.1f) - 0.05f;
    float vy = RandomFloat(0.1f) - 0.1f;
    SetVelocity(vx, vy);
    initialVelocityY = vy;
    static const Uint8 kColours[5][3] = {{0, 138, 0}, {235, 15, 15}, {130, 89, 0}, {128, 0, 0}, {0, 192, 0}};
    const Uint8* c = kColours[RandomInt(5)];
    colour = MapColour(c[0], c[1], c[2]);
}

int cSplat::Update(int dt) {
    Fall(dt);
    return Less(static_cast<float>(GroundLineY), position.y) ? 1 : 0;
}

cGrave::cGrave(cRenderable* soldier)
    : cRenderable(LayerFixtures, ImageGrave, soldier->position.x, 0.0f, 0), timeLeft(0), permanent(false) {
    frame = RandomInt(static_cast<int>(imageGroup->images.size()));
    SetPosition(soldier->position.x, static_cast<float>(GroundLineY - GetHeight()));
    timeLeft = 30000 + RandomInt(15000);
    permanent = RandomInt(100) <= 4;
}

int cGrave::Update(int dt) {
    cRenderable::Update(dt);
    timeLeft -= dt;
    if (permanent) return 0;
    return timeLeft < 0 ? 1 : 0;
}

cSmoke::cSmoke(float x, float y) : cRenderable(LayerParticles, ImageSmoke, x, y, 0), age(0) {
    float vx = RandomFloat(0.01f);
    float vy = RandomFloat(0.01f) - 0.02f;
    SetVelocity(vx, vy);
}

int cSmoke::Update(int dt) {
    cRenderable::Update(dt);
    age += dt;
    int frames = static_cast<int>(imageGroup->images.size());
    int f = frames * age / kSmokeMs;
    if (f >= frames) f = frames - 1;
    if (f < 0) f = 0;
    frame = f;
    return age > kSmokeMs ? 1 : 0;
}

cTrail::cTrail(cRenderable* source, int dx, int dy)
    : cRenderable(LayerParticles, static_cast<cImageGroup*>(nullptr), source->position.x + static_cast<float>(dx),
                  source->position.y + static_cast<float>(dy), 0),
      age(0) {}

void cTrail::Draw(float camX, float camY, SDL_Surface* dst) {
    int x, y;
    if (!OnTarget(position, camX, camY, 1, dst, x, y)) return;
    int red = 255 - 127 * age / kTrailMs;
    int green = 255 - 255 * age / kTrailMs;
    int blue = 128 - 128 * age / kTrailMs;
    FillPixel(dst, x, y, MapColour(red, green, blue));
}

int cTrail::Update(int dt) {
    cRenderable::Update(dt);
    age += dt;
    return age > kTrailMs ? 1 : 0;
}
