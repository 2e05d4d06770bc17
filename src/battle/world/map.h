// The battlefield of the running battle.
#ifndef ROTORFRONT_BATTLE_WORLD_MAP_H
#define ROTORFRONT_BATTLE_WORLD_MAP_H

#include <string>

// For now the map holds its name and extent only; the map file, the landing pads, the ground and
// the map objects arrive with the battle itself.
class cMap {
public:
    cMap() : startLives(0), startCash(0), leftEdge(0), rightEdge(0) {}

    std::string name;
    int startLives;
    int startCash;
    int leftEdge;
    int rightEdge;
};

#endif
