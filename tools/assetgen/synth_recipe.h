// A sound effect's recipe: its length, its peak level and the layers summed into it.
//
//   length 0.9          seconds
//   level 0.9           peak after normalising, 0..1
//   seed 7              the noise's sequence
//   layer noise         then that layer's lines (see synth.h): freq, env, lowpass, ...
#ifndef ASSETGEN_SYNTH_RECIPE_H
#define ASSETGEN_SYNTH_RECIPE_H

#include <string>
#include <vector>

#include "common.h"
#include "synth.h"

namespace assetgen {

struct cSoundRecipe {
    float length = 0.0f;
    float level = 0.0f;
    uint32_t seed = 1;
    int lengthLine = 0, levelLine = 0;
    std::vector<cLayerSpec> layers;
};

bool ParseSoundRecipe(const std::string& file, const std::string& text, cSoundRecipe& out, Diagnostic& diag);

// Mono samples at kSampleRate, peak-normalised to the recipe's level.
std::vector<float> RenderSound(const cSoundRecipe& recipe);

}  // namespace assetgen

#endif
