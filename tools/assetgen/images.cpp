// The image side of the generator: every sprite source under assets/images, the font and the
// logo, rendered to the game's bitmaps or gathered onto one contact sheet.
#include <map>
#include <set>

#include "common.h"
#include "contact_sheet.h"
#include "font.h"
#include "logo.h"
#include "sprite.h"

namespace assetgen {

namespace {

const cRgb kFontInk{236, 236, 228};
const cRgb kHighlightInk{255, 206, 64};

struct cImageSet {
    std::vector<cSheetRow> rows;
    cFont font;
};

// The units the game stands on the ground line, by the image group it loads them into: it puts a
// unit on the line by the height of the frame it shows, so every frame of a group must have one
// height, or a unit that shows another frame floats above the line (and a soldier falls to his
// death). One source has one canvas; the soldiers' group joins two sources, per side the
// engineers' frames after the soldiers'.
const std::vector<std::vector<std::string>> kGroundGroups = {{"tank"}, {"truck"}, {"van"}, {"chop"}, {"inf", "eng"}};

struct cRendered {
    const cSpriteFamily* family;
    std::vector<int> heights;  // of every image written, both sides
};

bool CheckGroundGroups(const std::map<std::string, cRendered>& rendered, Diagnostic& diag) {
    for (const std::vector<std::string>& group : kGroundGroups) {
        const cRendered* first = nullptr;
        for (const std::string& stem : group) {
            auto it = rendered.find(stem);
            if (it == rendered.end() || it->second.heights.empty()) continue;
            const cRendered& r = it->second;
            if (!first) first = &r;
            for (int h : r.heights) {
                if (h == first->heights[0]) continue;
                std::string other = first == &r ? "its first is " : group[0] + ".txt's are ";
                return Fail(diag, r.family->source, r.family->sizeLine,
                            "frames " + std::to_string(h) + " high, but " + other +
                                std::to_string(first->heights[0]) +
                                ": the game keeps them in one image group per side and stands a unit on the "
                                "ground by the height of the frame it shows");
            }
        }
    }
    return true;
}

bool ReadSource(const std::string& path, std::string& text, Diagnostic& diag) {
    if (!ReadTextFile(path, text)) return Fail(diag, path, 0, "cannot read");
    return true;
}

bool LoadImageSet(const std::string& assetsDir, cImageSet& set, Diagnostic& diag) {
    const std::string dir = assetsDir + "/images";
    std::vector<std::string> names = ListFiles(dir, ".txt");
    if (names.empty()) return Fail(diag, dir, 0, "no sprite sources (*.txt)");
    std::map<std::string, cSpriteFamily> families;
    std::map<std::string, cRendered> rendered;  // by family name, as the game's groups name them
    std::map<std::string, std::string> writer;  // output file -> the source that makes it
    auto claim = [&](const std::string& path, const std::vector<cNamedImage>& images) {
        for (const cNamedImage& n : images) {
            auto it = writer.find(n.name);
            if (it != writer.end())
                return Fail(diag, path, 0, n.name + ".bmp is also written by " + it->second);
            writer[n.name] = path;
        }
        return true;
    };
    for (const std::string& name : names) {
        std::string path = dir + "/" + name, text;
        cSpriteFamily fam;
        if (!ReadSource(path, text, diag) || !ParseSprite(path, text, fam, diag)) return false;
        std::string stem = name.substr(0, name.size() - 4);
        cSpriteFamily& kept = families[stem] = fam;
        cRendered& heights = rendered[stem] = cRendered{&kept, {}};
        auto add = [&](const cSheetRow& row) {
            if (!claim(path, row.images)) return false;
            for (const cNamedImage& n : row.images) heights.heights.push_back(n.image.Height());
            set.rows.push_back(row);
            return true;
        };
        if (fam.teamed) {
            for (int team = 0; team < 2; ++team)
                if (!add(cSheetRow{name + " team " + std::to_string(team), RenderSpriteTeam(fam, team)})) return false;
        } else if (!add(cSheetRow{name, RenderSprite(fam)})) {
            return false;
        }
    }
    if (!CheckGroundGroups(rendered, diag)) return false;

    std::string fontPath = assetsDir + "/font/font.txt", text;
    if (!ReadSource(fontPath, text, diag) || !ParseFont(fontPath, text, set.font, diag)) return false;
    cSheetRow fontRow{"font.txt", {{"font_0", RenderFontSheet(set.font, kFontInk)},
                                   {"font_1", RenderFontSheet(set.font, kHighlightInk)}}};
    if (!claim(fontPath, fontRow.images)) return false;
    set.rows.push_back(fontRow);

    std::string logoPath = dir + "/logo.layout";
    cSheetRow logoRow{"logo.layout", {{"logo", cImage()}}};
    if (!ReadSource(logoPath, text, diag) ||
        !BuildLogo(logoPath, text, families, logoRow.images[0].image, diag) || !claim(logoPath, logoRow.images))
        return false;
    set.rows.push_back(logoRow);
    return true;
}

}  // namespace

bool GenerateImages(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag) {
    cImageSet set;
    if (!LoadImageSet(assetsDir, set, diag)) return false;
    const std::string dir = outDir + "/images";
    if (!MakeDirs(dir)) return Fail(diag, dir, 0, "cannot create folder");
    for (const cSheetRow& row : set.rows)
        for (const cNamedImage& n : row.images) {
            std::string path = dir + "/" + n.name + ".bmp";
            if (!WriteFile(path, EncodeBmp(n.image))) return Fail(diag, path, 0, "cannot write");
        }
    return true;
}

bool WriteContactSheet(const std::string& assetsDir, const std::string& outPath, Diagnostic& diag) {
    cImageSet set;
    if (!LoadImageSet(assetsDir, set, diag)) return false;
    if (!WriteFile(outPath, EncodeBmp(BuildContactSheet(set.rows, set.font))))
        return Fail(diag, outPath, 0, "cannot write");
    return true;
}

}  // namespace assetgen
