// assetgen: turns the human-editable sources under assets/ into the game's run folder.
//   assetgen ASSETS_DIR OUT_DIR               every image, sound, song, map and the options file
//   assetgen --contact-sheet ASSETS_DIR OUT   one bitmap with every frame of every image
//   assetgen --maps SOURCES_DIR OUT_DIR       the maps of SOURCES_DIR/maps alone, into OUT_DIR/maps
//                                             (the tests' and benchmarks' fixture maps)
#include <cstdio>
#include <cstring>
#include <string>

#include "common.h"

using namespace assetgen;

static int Report(const Diagnostic& d) {
    if (d.line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", d.file.c_str(), d.line, d.message.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", d.file.c_str(), d.message.c_str());
    return 1;
}

int main(int argc, char** argv) {
    Diagnostic diag;
    if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        if (!WriteContactSheet(argv[2], argv[3], diag)) return Report(diag);
        return 0;
    }
    const bool mapsOnly = argc == 4 && std::strcmp(argv[1], "--maps") == 0;
    if (argc != 3 && !mapsOnly) {
        std::fprintf(stderr,
                     "usage: assetgen ASSETS_DIR OUT_DIR | --contact-sheet ASSETS_DIR OUT.bmp"
                     " | --maps SOURCES_DIR OUT_DIR\n");
        return 2;
    }
    std::string assets = argv[argc - 2], out = argv[argc - 1];
    const char* dirs[] = {"", "/images", "/audio", "/maps"};
    for (const char* d : dirs) {
        if (mapsOnly && *d && std::strcmp(d, "/maps") != 0) continue;
        if (!MakeDirs(out + d)) {
            std::fprintf(stderr, "%s%s: cannot create folder\n", out.c_str(), d);
            return 1;
        }
    }
    if (mapsOnly) return GenerateMaps(assets, out, diag) ? 0 : Report(diag);
    if (!GenerateImages(assets, out, diag) || !GenerateSounds(assets, out, diag) ||
        !GenerateSongs(assets, out, diag) || !GenerateMaps(assets, out, diag) ||
        !WriteDefaultOptions(out, diag))
        return Report(diag);
    return 0;
}
