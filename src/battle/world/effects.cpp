#include "battle/world/effects.h"

// SKELETON
cFallingPixel::cFallingPixel(float x, float y, int size_)
    : cRenderable(LayerParticles, static_cast<cImageGroup*>(nullptr), x, y, 0), age(0), initialVelocityY(0.0f),
      colour(0), size(size_) {}
void cFallingPixel::Draw(float, float, SDL_Surface*) {}
void cFallingPixel::Fall(int) {}
cFireworksShell::cFireworksShell(cRenderable* s) : cFallingPixel(s->position.x, s->position.y, 2), lifetime(0) {}
int cFireworksShell::Update(int) { return 1; }
cFireworksParticle::cFireworksParticle(cRenderable* s) : cFallingPixel(s->position.x, s->position.y, 1), lifetime(0) {}
int cFireworksParticle::Update(int) { return 1; }
cSplat::cSplat(cRenderable* s) : cFallingPixel(s->position.x, s->position.y, 1) {}
int cSplat::Update(int) { return 1; }
cGrave::cGrave(cRenderable* s) : cRenderable(LayerFixtures, ImageGrave, s->position.x, 0.0f, 0), timeLeft(0), permanent(false) {}
int cGrave::Update(int) { return 1; }
cSmoke::cSmoke(float x, float y) : cRenderable(LayerParticles, ImageSmoke, x, y, 0), age(0) {}
int cSmoke::Update(int) { return 1; }
cTrail::cTrail(cRenderable* s, int dx, int dy)
    : cRenderable(LayerParticles, static_cast<cImageGroup*>(nullptr), s->position.x + dx, s->position.y + dy, 0), age(0) {}
void cTrail::Draw(float, float, SDL_Surface*) {}
int cTrail::Update(int) { return 1; }
