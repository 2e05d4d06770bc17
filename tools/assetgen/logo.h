// The title logo, composed from a layout source (assets/images/logo.layout): words in big
// bevelled block letters, and frames of the sprite families placed and scaled.
#ifndef ASSETGEN_LOGO_H
#define ASSETGEN_LOGO_H

#include <map>
#include <string>

#include "bmp.h"
#include "common.h"
#include "sprite.h"

namespace assetgen {

// families: the parsed sprite sources by name without ".txt" (e.g. "chop").
bool BuildLogo(const std::string& file, const std::string& text,
               const std::map<std::string, cSpriteFamily>& families, cImage& logo, Diagnostic& diag);

}  // namespace assetgen

#endif
