// One battle's battlefield: its name and extent, the starting cash and lives, the two landing
// pads, the ground, the head-up display, the minimap and the owning list of map objects, filled
// from "maps/mapNN.map" at the start of every battle.
#ifndef ROTORFRONT_BATTLE_WORLD_MAP_H
#define ROTORFRONT_BATTLE_WORLD_MAP_H

#include <istream>
#include <string>
#include <vector>

#include "battle/world/ground.h"
#include "battle/world/mini_map.h"
#include "battle/world/player_status.h"

class cBalloonString;
class cLandingPad;
class cMapObject;

class cMap {
public:
    cMap();
    ~cMap();

    int Load(int index);
    // 0 when the file was read whole; 1 when it cannot be opened or the reading stopped early:
    // at an unknown word or the end of the file where a record begins (silently), or at a
    // missing, garbled or unusable number (told on standard error as "path:line: ..."). What was
    // built before stays; a header that fails is not applied at all.
    int LoadFile(const char* path);
    // The reading of LoadFile on a stream already open, with the path its messages name: tests
    // and the fuzzer hand it a buffer.
    int LoadStream(std::istream& in, const char* path);
    // 0 when a record was read and built; 1 when the word is no keyword or the record is broken,
    // in which case nothing of it is built.
    int ParseObject(std::istream& in);
    int Update(int dt);
    int Unload();
    cBalloonString* AddBalloon(float x, float y, cMapObject* anchor);
    float GetBunkerShare(int team) const;

    std::string name;
    int startLives;
    int startCash;
    int leftEdge;
    int rightEdge;
    cMiniMap miniMap;
    cPlayerStatus playerStatus;
    cGround ground;
    cLandingPad* landingPads[2];
    std::vector<cMapObject*> objects;  // owned, in insertion order

private:
    cMap(const cMap&) = delete;
    cMap& operator=(const cMap&) = delete;

    std::vector<cMapObject*> finished;  // reused every frame, so the walk allocates nothing
    std::string path;                   // of the file being read, for messages
    int line;                           // of the file being read, for messages
};

#endif
