// The map file, read by the game's own reader into the battle's map with its real objects: the
// objects' images are not loaded, so each is 0 by 0 pixels and needs no SDL. Whatever the bytes,
// the map keeps limits the battle can handle.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "battle/world/battle.h"
#include "battle/world/bunker.h"
#include "battle/world/map_object.h"
#include "fuzz_check.h"

namespace {

const float kMaxX = 30000.0f;
const int kMaxAmount = 1000000;
const int kMaxOccupants = 1000;

void CheckMap(const cMap& map) {
    FUZZ_CHECK(map.leftEdge >= -30000 && map.rightEdge <= 30000);
    FUZZ_CHECK(map.rightEdge > map.leftEdge);
    FUZZ_CHECK(map.startCash >= -kMaxAmount && map.startCash <= kMaxAmount);
    int owned = 0, strings = 0, balloons = 0;
    for (size_t i = 0; i < map.objects.size(); ++i) {
        const cMapObject* o = map.objects[i];
        FUZZ_CHECK(o != nullptr);
        FUZZ_CHECK(o->team >= 0 && o->team <= 2);
        FUZZ_CHECK(o->hitPoints >= -kMaxAmount && o->hitPoints <= kMaxAmount);
        MapObjectType type = o->GetType();
        // A building of no width stands with its left edge on the record's x; a balloon floats
        // a few pixels right of its bunker's.
        if (type == MapObjectBunker || type == MapObjectSuperBunker || type == MapObjectMapGun)
            FUZZ_CHECK(o->position.x >= -kMaxX && o->position.x <= kMaxX);
        switch (type) {
        case MapObjectBunker: {
            const cBunker* b = static_cast<const cBunker*>(o);
            FUZZ_CHECK(b->occupants >= 0 && b->occupants <= kMaxOccupants);
            if (b->team != 2) {
                // An owned bunker comes right after the string and the balloon it raised.
                ++owned;
                FUZZ_CHECK(i >= 2 && map.objects[i - 2]->GetType() == MapObjectBalloonString &&
                           map.objects[i - 1]->GetType() == MapObjectBalloon);
            }
            break;
        }
        case MapObjectSuperBunker: {
            const cSuperBunker* b = static_cast<const cSuperBunker*>(o);
            FUZZ_CHECK(b->occupants >= 0 && b->occupants <= kMaxOccupants);
            break;
        }
        case MapObjectMapGun:
            FUZZ_CHECK(o->team == 0 || o->team == 1);
            break;
        case MapObjectBalloonString:
            ++strings;
            break;
        case MapObjectBalloon:
            ++balloons;
            break;
        default:
            FUZZ_CHECK(!"an object the map file cannot make");
        }
    }
    FUZZ_CHECK(strings == owned && balloons == owned);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cMap& map = cBattle::Instance()->GetMap();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    map.LoadStream(in, "fuzz.map");
    CheckMap(map);
    map.Unload();
    FUZZ_CHECK(map.objects.empty());
    return 0;
}
