// The six kinds of decoration: fireworks shells and their particles, graves, smoke, splats and
// missile trails. None of them takes part in the fighting.
#ifndef ROTORFRONT_BATTLE_WORLD_EFFECTS_H
#define ROTORFRONT_BATTLE_WORLD_EFFECTS_H

#include <cstdint>

#include "frame/object_pool.h"
#include "frame/renderable.h"

// A pixel (or a 2x2 block) that falls under gravity: shells, particles and splats.
class cFallingPixel : public cRenderable {
public:
    cFallingPixel(float x, float y, int size);
    void Draw(float camX, float camY, SDL_Surface* dst) override;

    int age;
    float initialVelocityY;
    uint32_t colour;

protected:
    // Moves, ages and applies gravity.
    void Fall(int dt);

private:
    int size;
};

class cFireworksShell : public cFallingPixel, public cPooled<cFireworksShell, 16> {
public:
    explicit cFireworksShell(cRenderable* source);
    // Bursts into particles on the update that ends it.
    int Update(int dt) override;

    int lifetime;
};

class cFireworksParticle : public cFallingPixel, public cPooled<cFireworksParticle, 256> {
public:
    explicit cFireworksParticle(cRenderable* shell);
    int Update(int dt) override;

    int lifetime;
};

class cSplat : public cFallingPixel, public cPooled<cSplat, 1024> {
public:
    explicit cSplat(cRenderable* source);
    // Done once it has fallen below the ground line; never by age.
    int Update(int dt) override;
};

class cGrave : public cRenderable, public cPooled<cGrave, 64> {
public:
    explicit cGrave(cRenderable* soldier);
    int Update(int dt) override;

    int timeLeft;
    bool permanent;  // stays until the battle ends
};

class cSmoke : public cRenderable, public cPooled<cSmoke, 64> {
public:
    cSmoke(float x, float y);
    int Update(int dt) override;

    int age;
};

class cTrail : public cRenderable, public cPooled<cTrail, 128> {
public:
    cTrail(cRenderable* source, int dx, int dy);
    // Fades from pale yellow to dark red over its second of life.
    void Draw(float camX, float camY, SDL_Surface* dst) override;
    int Update(int dt) override;

    int age;
};

#endif
