// One review bitmap of every generated frame: each frame scaled up with a 1:1 copy beside it,
// on black (as the game draws it), named, in labelled rows on a dark grey sheet.
#ifndef ASSETGEN_CONTACT_SHEET_H
#define ASSETGEN_CONTACT_SHEET_H

#include <string>
#include <vector>

#include "bmp.h"
#include "font.h"
#include "sprite.h"

namespace assetgen {

struct cSheetRow {
    std::string title;
    std::vector<cNamedImage> images;
};

cImage BuildContactSheet(const std::vector<cSheetRow>& rows, const cFont& font, int scale = 3);

}  // namespace assetgen

#endif
