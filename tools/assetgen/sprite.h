// Text pixel-art sources (assets/images/*.txt): parsing with rule checks, and rendering
// each frame for each team into images. The format is described in assets/images/FORMAT.md.
#ifndef ASSETGEN_SPRITE_H
#define ASSETGEN_SPRITE_H

#include <map>
#include <string>
#include <vector>

#include "bmp.h"
#include "common.h"

namespace assetgen {

enum class TeamRole { Light, Main, Dark, Shadow };

// Team 0 green, team 1 blue, any other team neutral grey.
cRgb TeamColour(int team, TeamRole role);

struct cPaletteEntry {
    enum Kind { Colour, Transparent, Role } kind = Transparent;
    cRgb rgb;
    TeamRole role = TeamRole::Main;
};

struct cSpriteFrame {
    int mirrorOf = -1;              // >= 0: the horizontal mirror of that earlier frame
    std::vector<std::string> rows;  // empty for a mirror
};

struct cSpriteFamily {
    std::string source;  // file name, for messages and the contact sheet
    std::string output;  // name pattern with {n} and {t}
    bool teamed = false;
    char teamLetter[2] = {0, 0};
    bool team1Mirror = false;
    int width = 0, height = 0;  // of every frame: one canvas per source
    int sizeLine = 0;           // of the 'size' line, for messages
    std::map<char, cPaletteEntry> palette;
    std::vector<cSpriteFrame> frames;
};

bool ParseSprite(const std::string& file, const std::string& text, cSpriteFamily& family,
                 Diagnostic& diag);

struct cNamedImage {
    std::string name;  // file name without ".bmp"
    cImage image;
};

// team is 0 or 1 for a teamed family, -1 for a neutral one.
std::vector<cNamedImage> RenderSpriteTeam(const cSpriteFamily& family, int team);
// Team 0's frames then team 1's, or the neutral frames.
std::vector<cNamedImage> RenderSprite(const cSpriteFamily& family);

}  // namespace assetgen

#endif
