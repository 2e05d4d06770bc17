// A digest of the positions, velocities, health, cash, frames and counts of everything in a
// running battle: equal digests mean the same battle. The tests and the battle runner share it.
#ifndef ROTORFRONT_TESTS_SUPPORT_BATTLE_DIGEST_H
#define ROTORFRONT_TESTS_SUPPORT_BATTLE_DIGEST_H

#include <cstdint>

class cBattle;

uint64_t BattleDigest(cBattle& battle);

#endif
