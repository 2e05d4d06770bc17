// The five battlefields: assets/maps/mapNN.txt, each a mirrored half map, written as the
// game's maps/mapNN.map.
#include <cstdio>

#include "common.h"
#include "map_source.h"

namespace assetgen {

namespace {
const int kMapCount = 5;  // the default map count in options.opt
}

bool GenerateMaps(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag) {
    const std::string dir = assetsDir + "/maps";
    if (ListFiles(dir, ".txt").size() != static_cast<size_t>(kMapCount))
        return Fail(diag, dir, 0, "needs exactly map00.txt .. map04.txt");
    for (int i = 0; i < kMapCount; ++i) {
        char base[16];
        std::snprintf(base, sizeof base, "map%02d", i);
        const std::string file = dir + "/" + base + ".txt";
        std::string text;
        if (!ReadTextFile(file, text)) return Fail(diag, file, 0, "missing map source");
        cMapSource map;
        if (!ParseMapSource(file, text, map, diag)) return false;
        const std::string path = outDir + "/maps/" + base + ".map";
        if (!WriteTextFile(path, FormatMapFile(map))) return Fail(diag, path, 0, "cannot write");
    }
    return true;
}

}  // namespace assetgen
