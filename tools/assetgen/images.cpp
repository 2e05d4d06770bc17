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

bool ReadSource(const std::string& path, std::string& text, Diagnostic& diag) {
    if (!ReadTextFile(path, text)) return Fail(diag, path, 0, "cannot read");
    return true;
}

bool LoadImageSet(const std::string& assetsDir, cImageSet& set, Diagnostic& diag) {
    const std::string dir = assetsDir + "/images";
    std::vector<std::string> names = ListFiles(dir, ".txt");
    if (names.empty()) return Fail(diag, dir, 0, "no sprite sources (*.txt)");
    std::map<std::string, cSpriteFamily> families;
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
        if (fam.teamed) {
            for (int team = 0; team < 2; ++team) {
                cSheetRow row{name + " team " + std::to_string(team), RenderSpriteTeam(fam, team)};
                if (!claim(path, row.images)) return false;
                set.rows.push_back(row);
            }
        } else {
            cSheetRow row{name, RenderSprite(fam)};
            if (!claim(path, row.images)) return false;
            set.rows.push_back(row);
        }
        families[name.substr(0, name.size() - 4)] = fam;
    }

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
