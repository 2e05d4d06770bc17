// A sprite source of the generator: whatever the text, ParseSprite either refuses it with a
// message or gives a family whose every frame renders at the family's size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "generator_check.h"
#include "sprite.h"

using namespace assetgen;

// Each input is parsed as a sprite source named "fuzz.txt". A refusal is checked only through
// CheckRefusal; an accepted family has its fields checked first and is rendered after.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "fuzz.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cSpriteFamily family;
    Diagnostic diag;
    if (!ParseSprite(file, text, family, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    FUZZ_CHECK(!family.output.empty() && !family.frames.empty());
    FUZZ_CHECK(family.width >= 1 && family.width <= 4096 && family.height >= 1 && family.height <= 4096);
    for (size_t i = 0; i < family.frames.size(); ++i) {
        const cSpriteFrame& f = family.frames[i];
        // A mirror frame may name only an earlier frame and keeps no rows of its own, so frame 0
        // can never be one.
        if (f.mirrorOf >= 0) {
            FUZZ_CHECK(static_cast<size_t>(f.mirrorOf) < i && f.rows.empty());
            continue;
        }
        FUZZ_CHECK(f.rows.size() == static_cast<size_t>(family.height));
        for (const std::string& row : f.rows) {
            FUZZ_CHECK(row.size() == static_cast<size_t>(family.width));
            // count(c) == 1 requires every character of every row to have a palette entry.
            for (char c : row) FUZZ_CHECK(family.palette.count(c) == 1);
        }
    }
    std::vector<cNamedImage> images = RenderSprite(family);
    // A teamed family yields two images per frame: three frames give six images, otherwise three.
    FUZZ_CHECK(images.size() == family.frames.size() * (family.teamed ? 2 : 1));
    for (const cNamedImage& n : images) {
        FUZZ_CHECK(n.image.Width() == family.width && n.image.Height() == family.height);
        FUZZ_CHECK(!n.name.empty() && n.name.find('{') == std::string::npos);
    }
    return 0;
}
