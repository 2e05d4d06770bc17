#include "frame/numeric.h"

#include <SDL.h>

#include "frame/float_bits.h"
#include "frame/random_numbers.h"

void SeedRandom() { SeedRandom(SDL_GetTicks()); }
void SeedRandom(unsigned seed) { cRandomNumbers::Instance()->Seed(seed); }
int NextRandom() { return cRandomNumbers::Instance()->Next(); }

int RandomInt(int n) {
    if (n == 0) return 0;  // no number is drawn, so a seeded sequence stays in step
    int r = cRandomNumbers::Instance()->Next() % n;
    if (r >= n) r = n - 1;
    return r;
}

float RandomFloat(float max) { return ScaleRandom(cRandomNumbers::Instance()->Next(), max); }
