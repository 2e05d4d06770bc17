// Small numeric helpers whose tie rules and formulas the game's behaviour depends on.
#ifndef ROTORFRONT_FRAME_NUMERIC_H
#define ROTORFRONT_FRAME_NUMERIC_H

// On a tie Min and Max return the second operand; callers may rely on which reference comes back.
inline const int& Min(const int& a, const int& b) { return a < b ? a : b; }
inline const int& Max(const int& a, const int& b) { return a > b ? a : b; }
inline const int& Clamp(const int& lo, const int& v, const int& hi) { return Max(lo, Min(v, hi)); }
inline const float& Min(const float& a, const float& b) { return a < b ? a : b; }
inline const float& Max(const float& a, const float& b) { return a > b ? a : b; }
inline const float& Clamp(const float& lo, const float& v, const float& hi) { return Max(lo, Min(v, hi)); }
inline float Abs(const float& v) { return v < 0 ? -v : v; }

// Teams 0 and 1 are the two sides; the neutral team owns what neither holds and throws the
// shrapnel that hits both.
const int NeutralTeam = 2;

// Speeds and offsets are written for team 0, which advances to the right.
inline float NegIf(int team, const float& v) { return team == 0 ? v : -v; }
inline int OtherTeam(int team) { return team == 0 ? 1 : (team == 1 ? 0 : NeutralTeam); }

// The random numbers (cRandomNumbers): seeded from the clock, or as given; NextRandom draws the
// raw number RandomInt and RandomFloat are made from.
void SeedRandom();
void SeedRandom(unsigned seed);
int NextRandom();
int RandomInt(int n);
float RandomFloat(float max);

#endif
