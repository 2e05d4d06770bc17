// Watches a running battle from outside, between frames, and prints what happened: purchases,
// captures, lost helicopters, helicopters serviced to full on their pad, fallen vans, vans at
// the enemy pad and the outcome. It changes nothing in the battle; it only registers itself as a
// listener of each helicopter, which every listener may.
#ifndef ROTORFRONT_BENCH_BATTLE_WATCH_H
#define ROTORFRONT_BENCH_BATTLE_WATCH_H

#include <cstdio>
#include <string>
#include <vector>

#include "frame/destructible.h"

class cBattle;
class cChopper;
class cMapObject;
class cUnit;

class cBattleWatch {
public:
    // Call after cBattle::Start and destroy before cBattle::End.
    cBattleWatch(cBattle& battle, FILE* out);
    ~cBattleWatch();

    // The frame about to run and the game time at its end, in ms.
    void BeforeFrame(int frame, long long endMs);
    void AfterFrame();
    void PrintSummary() const;

private:
    struct cChopperWatch : cDestructionListener {
        cChopper* chopper = nullptr;
        bool lost = false;
        bool belowFull = false;  // below full stocks at the end of the last frame
        void OnDestroyed() override { lost = true; }
    };
    struct cSide {
        std::vector<cUnit*> known;  // the unit list as last seen
        std::vector<cUnit*> vansArrived;
        std::vector<int> knownX;  // the x of each known unit's centre as last seen
        std::vector<int> knownTypes;
        int purchases = 0;
        int unitsLost = 0;
        int choppersLost = 0;
        int vansLost = 0;
        int refuels = 0;
        cChopperWatch chopperWatch;
    };
    struct cBunkerState {
        cMapObject* object;
        int team;
    };

    void Event(const char* format, ...) const;
    void WatchUnits(int side);
    void Removed(int side, size_t from, size_t to);
    void WatchChopper(int side);
    void WatchBunkers();
    void WatchOutcome();
    int BunkersHeld(int side) const;

    cBattle& battle;
    FILE* out;
    cSide sides[2];
    std::vector<cBunkerState> bunkers;
    int frame = 0;
    long long endMs = 0;
    int outcomeFrame = 0;  // 0 while undecided
    long long outcomeMs = 0;
    std::string outcomeText;
    int winner = -1;
};

#endif
