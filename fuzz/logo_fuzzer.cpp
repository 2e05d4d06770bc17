// The generator's logo layout, composed with the real sprite families of assets/images: whatever
// the text, BuildLogo either refuses it with a message or gives an image within the logo's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "generator_check.h"
#include "logo.h"
#include "sprite.h"

using namespace assetgen;

namespace {
std::map<std::string, cSpriteFamily>* families = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    families = new std::map<std::string, cSpriteFamily>();
    const std::string dir = std::string(ROTORFRONT_ASSETS_DIR) + "/images";
    for (const std::string& name : ListFiles(dir, ".txt")) {
        std::string text;
        Diagnostic diag;
        if (!ReadTextFile(dir + "/" + name, text) || !ParseSprite(name, text, (*families)[name.substr(0, name.size() - 4)], diag))
            std::abort();
    }
    if (families->empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "logo.layout";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cImage logo;
    Diagnostic diag;
    if (!BuildLogo(file, text, *families, logo, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    FUZZ_CHECK(logo.Width() >= 2 && logo.Width() <= 320 && logo.Width() % 2 == 0);
    FUZZ_CHECK(logo.Height() >= 1 && logo.Height() <= 88);
    return 0;
}
