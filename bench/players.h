// The battle runner's scripted players: each a short policy that plays the user's side through
// the pad, deciding on every frame from what a person could have seen 200 ms before (the view,
// the minimap and the head-up display) and nothing else of the battle.
#ifndef ROTORFRONT_BENCH_PLAYERS_H
#define ROTORFRONT_BENCH_PLAYERS_H

#include "player_skills.h"
#include "player_sight.h"

class cBattle;

// One frame of a player: the late sight, the one a few frames before it (to judge what moves),
// and the player's memory with its hands.
using PlayerPolicy = void (*)(const cSight& seen, const cSight& before, cPlayerMind& mind);

// The policy of that name, or null.
PlayerPolicy FindPlayer(const char* name);
// The names, separated by blanks, for the usage text.
const char* PlayerNames();

// A player at the pad for one battle.
class cScriptedPlayer {
public:
    cScriptedPlayer(PlayerPolicy policy, int side);

    // Before the battle's update of the frame that ends at nowMs: sets the pad's buttons.
    void BeforeFrame(long long nowMs);
    // After the frame has been drawn from the view whose left edge is view.
    void AfterDraw(cBattle& battle, float view, long long ms);

private:
    static constexpr int MotionFrames = 6;  // the earlier sight, 100 ms before the late one

    PlayerPolicy policy;
    cSightDelay sights;
    cPlayerMind mind;
    long long lastMs = 0;
};

#endif
