// A map's readable source: a header and the left half of the battlefield, which the
// generator mirrors (x to width - x, team 0 to 1, neutral stays) so both sides play alike.
//
//   name  GREEN VALLEY
//   width 1600                  the right edge; the left edge is 0
//   cash  400                   each team's starting cash
//   BUNKER      500 400 0 1     x, hit points, team, occupants
//   SUPERBUNKER 650 1 3         x, team, occupants
//   MAPGUN      420 200 0       x, hit points, team (0 or 1)
//   BUNKER      800 300 2 0     x = width / 2: the one centre object, neutral, not mirrored
#ifndef ASSETGEN_MAP_SOURCE_H
#define ASSETGEN_MAP_SOURCE_H

#include <string>
#include <vector>

#include "common.h"

namespace assetgen {

enum class MapObjectKind { Bunker, SuperBunker, MapGun };

struct cMapRecord {
    MapObjectKind kind = MapObjectKind::Bunker;
    int x = 0, hitPoints = 0, team = 2, occupants = 0;
    int line = 0;  // of the source record it came from
};

struct cMapSource {
    std::string name;
    int width = 0;
    int cash = 0;
    std::vector<cMapRecord> records;  // the whole map, mirrored, left to right
};

bool ParseMapSource(const std::string& file, const std::string& text, cMapSource& out, Diagnostic& diag);

// The game's map file: the name line, left edge, right edge, cash, count, then the records.
std::string FormatMapFile(const cMapSource& map);

}  // namespace assetgen

#endif
