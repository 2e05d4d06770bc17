// A map source of the generator: whatever the text, ParseMapSource either refuses it with a
// message or gives a map whose file, as the generator writes it, the game reads whole, with every
// record built.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "battle/world/battle.h"
#include "battle/world/map_object.h"
#include "generator_check.h"
#include "map_source.h"

using namespace assetgen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "map00.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cMapSource source;
    Diagnostic diag;
    if (!ParseMapSource(file, text, source, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    FUZZ_CHECK(source.records.size() >= 3 && source.records.size() <= 15);
    for (size_t i = 1; i < source.records.size(); ++i)
        FUZZ_CHECK(source.records[i].x - source.records[i - 1].x >= 40);
    cMap& map = cBattle::Instance()->GetMap();
    std::istringstream in(FormatMapFile(source));
    FUZZ_CHECK(map.LoadStream(in, "map00.map") == 0);
    FUZZ_CHECK(map.name == source.name && map.leftEdge == 0 && map.rightEdge == source.width &&
               map.startCash == source.cash);
    size_t built = 0;
    for (const cMapObject* o : map.objects) {
        MapObjectType type = o->GetType();
        if (type == MapObjectBunker || type == MapObjectSuperBunker || type == MapObjectMapGun) ++built;
    }
    FUZZ_CHECK(built == source.records.size());
    map.Unload();
    return 0;
}
