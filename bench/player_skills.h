// What every scripted player knows how to do with its hands: fly to a point and face a way, land
// on its pad and wait there, aim the gun and the rockets, see a rocket coming, buy from a list.
// Each reads only the late sight and the player's own memory.
#ifndef ROTORFRONT_BENCH_PLAYER_SKILLS_H
#define ROTORFRONT_BENCH_PLAYER_SKILLS_H

#include <vector>

#include "frame/vector2.h"
#include "player_pad.h"
#include "player_sight.h"

// A frame the player's hands have played: the stick it held, and when the frame ended.
struct cMove {
    long long ms;
    int dt, x, y;
};

// The player's memory: what it is doing, what its hands did and what it has learned of the field.
struct cPlayerMind {
    static constexpr int Moves = 32;  // more than the frames of a reaction time
    int side = 0;        // the team the player chose: 0 green, 1 blue
    long long now = 0;   // the game time of the frame about to be played
    cPadHands hands;
    cMove moves[Moves] = {};  // the last frames' sticks, by frame
    int played = 0;
    // Where things are now, foreseen from the late sight: the own helicopter's centre by what the
    // hands have done since, the enemy's by how it moved, while it is known.
    float x = 0.0f, y = 0.0f;
    bool enemyKnown = false;
    float enemyX = 0.0f, enemyY = 0.0f;
    bool homing = false;        // on the way home, or waiting on the pad
    std::vector<float> guns;    // the own map guns, learned from the minimap of the first sight
    bool learned = false;
    long long turnedAt = -1000000;   // the last press of the turn button
    long long rocketAt = -1000000;   // the last rocket
    long long boughtAt = -1000000;   // the last purchases were queued
    long long fullUntil = -1;        // TOO MANY UNITS was shown: no purchase until then
    int nextPurchase = 0;            // in the player's buying list
    long long dodgeUntil = -1;       // jinking away from a rocket until then
    int dodgeX = 0, dodgeY = 0;
};

// +1 when the enemy's end lies to the right, -1 when to the left.
int AheadOf(int side);
// The helicopter's look by its picture: +1 right, -1 left, 0 while it turns.
int LookOf(const cSeen& chopper);
bool OnPad(const cSight& seen);

// Learns the own map guns from the first sight's minimap (no own unit has been bought then),
// and foresees where the helicopters are now.
void Foresee(const cSight& seen, const cSight& before, cPlayerMind& mind);
// Remembers the stick of the frame that ends at ms, which lasts dt.
void Remember(cPlayerMind& mind, long long ms, int dt);
// Where the enemy helicopter's centre is: exactly while in view, from its minimap mark otherwise.
bool EnemyChopperAt(const cSight& seen, float& x, float& y);

// Steers the helicopter's centre toward (x, y) and turns to look the way it flies, or the way
// look asks (+1 right, -1 left) once there.
void FlyTo(const cSight& seen, cPlayerMind& mind, float x, float y, int look = 0, bool faceTravel = true);
void Face(const cSight& seen, cPlayerMind& mind, int look);
// Changes the stick the hands hold so as not to fly into a hostile balloon in view.
void KeepClearOfBalloons(const cSight& seen, cPlayerMind& mind);
// Home to the pad and down onto it, then still until the gauge is green; false once serviced.
bool GoHome(const cSight& seen, cPlayerMind& mind);

// The gun while something of the enemy is in its line ahead, within its reach.
void GunWhatIsAhead(const cSight& seen, cPlayerMind& mind);
// A rocket when the enemy helicopter is in view within reach across, one a second at most.
void RocketWhenNear(const cSight& seen, cPlayerMind& mind, float reach);
// A rocket in view whose picture points at this helicopter, foreseen within reach of it: the
// nearest one's centre now and the way it moves, by how it moved since the sight before.
bool RocketAimedAtMe(const cSight& seen, const cSight& before, const cPlayerMind& mind, float within, cVector2& at,
                     cVector2& heading);
// Jinks across such a rocket's way for a moment: a rocket turns slowly and flies by. True while
// jinking.
bool Dodge(const cSight& seen, const cSight& before, cPlayerMind& mind);

// The next purchases of a list that repeats, as many rounds as the cash on the display pays
// for, once the display shows what the last ones cost.
void BuyInTurn(const cSight& seen, cPlayerMind& mind, const int* list, int count);

#endif
