#include "frame/numeric.h"

#include <SDL.h>
#include <cstdlib>

#include "frame/float_bits.h"

void SeedRandom() { std::srand(SDL_GetTicks()); }

int RandomInt(int n) {
    if (n == 0) return 0;  // no number is drawn, so a seeded sequence stays in step
    int r = std::rand() % n;
    if (r >= n) r = n - 1;
    return r;
}

float RandomFloat(float max) { return ScaleRandom(std::rand(), max); }
