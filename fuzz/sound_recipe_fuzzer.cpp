// A sound recipe of the generator: whatever the text, ParseSoundRecipe either refuses it with a
// message or gives a recipe within the ranges the synthesiser expects; a short one is rendered,
// and every sample it makes is a number within the recipe's level.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "generator_check.h"
#include "synth_recipe.h"

using namespace assetgen;

namespace {

// Rendering costs a sample per layer per 1/22050 s: only recipes this short are rendered, so
// that the parsing keeps most of the time.
const float kRenderSeconds = 0.03f;
const size_t kRenderLayers = 4;

void CheckGlide(const cGlide& g) {
    FUZZ_CHECK(g.from >= 10.0f && g.from <= 11000.0f && g.to >= 10.0f && g.to <= 11000.0f);
    FUZZ_CHECK(g.time >= 0.0f && g.time <= 10.0f);
}

void CheckLayer(const cLayerSpec& l) {
    if (l.fixedPitch) CheckGlide(l.freq);
    FUZZ_CHECK(l.filters.size() <= 2);
    for (const cFilterParams& f : l.filters) {
        CheckGlide(f.cutoff);
        FUZZ_CHECK(f.q >= 0.3f && f.q <= 20.0f);
    }
    FUZZ_CHECK(l.attack > 0.0f && l.attack <= 10.0f && l.decay > 0.0f && l.release > 0.0f && l.expDecay > 0.0f);
    FUZZ_CHECK(l.sustain >= 0.0f && l.sustain <= 1.0f);
    FUZZ_CHECK(l.start >= 0.0f && l.start <= 10.0f && l.length >= 0.0f && l.length <= 10.0f);
    FUZZ_CHECK(l.gain >= 0.0f && l.gain <= 4.0f && l.duty >= 0.05f && l.duty <= 0.95f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "fuzz.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cSoundRecipe recipe;
    Diagnostic diag;
    if (!ParseSoundRecipe(file, text, recipe, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    FUZZ_CHECK(recipe.length > 0.0f && recipe.length <= 5.0f);
    FUZZ_CHECK(recipe.level > 0.0f && recipe.level <= 1.0f);
    FUZZ_CHECK(recipe.seed >= 1 && !recipe.layers.empty());
    for (const cLayerSpec& l : recipe.layers) {
        FUZZ_CHECK(l.wave == Wave::Noise || l.fixedPitch);
        CheckLayer(l);
    }
    if (recipe.length > kRenderSeconds || recipe.layers.size() > kRenderLayers) return 0;
    std::vector<float> samples = RenderSound(recipe);
    FUZZ_CHECK(samples.size() == static_cast<size_t>(static_cast<int>(recipe.length * kSampleRate)));
    for (float s : samples) FUZZ_CHECK(std::isfinite(s) && std::fabs(s) <= recipe.level * 1.0001f);
    return 0;
}
