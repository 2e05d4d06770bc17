/*
 * Reads a sound-effect recipe line by line and renders it into peak-normalised samples. The
 * length, level and seed lines may appear anywhere. "layer" opens a new layer, and any other line
 * goes to ApplyLayerKey for the latest layer. After the text, the parser requires length, level,
 * at least one layer and a freq line for each non-noise layer. RenderSound renders each layer into
 * one mix, then scales it to the level.
 */
#include "synth_recipe.h"

namespace assetgen {

bool ParseSoundRecipe(const std::string& file, const std::string& text, cSoundRecipe& out, Diagnostic& diag) {
    // Resets the output; lengthLine and levelLine stay 0 until set, since real line numbers start
    // at 1.
    out = cSoundRecipe();
    std::vector<std::string> lines = SplitLines(text);
    std::vector<int> layerLines;
    for (size_t n = 0; n < lines.size(); ++n) {
        const int line = static_cast<int>(n) + 1;
        std::vector<std::string> w = SplitWords(lines[n]);
        if (w.empty()) continue;
        const std::string& key = w[0];
        if (key == "length" || key == "level" || key == "seed") {
            float v = 0.0f;
            if (w.size() != 2 || !ParseFloat(w[1], v)) return Fail(diag, file, line, "'" + key + "' takes one number");
            if (key == "length") {
                if (v <= 0.0f || v > 5.0f) return Fail(diag, file, line, "length must lie in 0..5 seconds");
                out.length = v;
                out.lengthLine = line;
            } else if (key == "level") {
                if (v <= 0.0f || v > 1.0f) return Fail(diag, file, line, "level must lie in 0..1");
                out.level = v;
                out.levelLine = line;
            } else {
                // 4e9 stays below 2^32, so the cast to uint32_t fits.
                if (v < 1.0f || v > 4e9f) return Fail(diag, file, line, "seed must be a positive whole number");
                out.seed = static_cast<uint32_t>(v);
            }
            continue;
        }
        if (key == "layer") {
            cLayerSpec layer;
            if (w.size() != 2 || !ParseWave(w[1], layer.wave))
                return Fail(diag, file, line, "'layer' takes one of sine, square, saw, triangle, noise");
            out.layers.push_back(layer);
            layerLines.push_back(line);
            continue;
        }
        // A layer key needs a current layer to apply to.
        if (out.layers.empty()) return Fail(diag, file, line, "'" + key + "' before any 'layer'");
        std::string error;
        KeyResult r = ApplyLayerKey(w, out.layers.back(), error);
        if (r == KeyResult::NotLayerKey) return Fail(diag, file, line, "unknown word '" + key + "'");
        if (r == KeyResult::Bad) return Fail(diag, file, line, error);
    }
    if (out.lengthLine == 0) return Fail(diag, file, 0, "no 'length' line");
    if (out.levelLine == 0) return Fail(diag, file, 0, "no 'level' line");
    if (out.layers.empty()) return Fail(diag, file, 0, "no 'layer'");
    for (size_t i = 0; i < out.layers.size(); ++i)
        if (out.layers[i].wave != Wave::Noise && !out.layers[i].fixedPitch)
            return Fail(diag, file, layerLines[i], "a tonal layer needs a 'freq' line");
    return true;
}

std::vector<float> RenderSound(const cSoundRecipe& recipe) {
    const int total = static_cast<int>(recipe.length * kSampleRate);
    std::vector<float> mix(total, 0.0f);
    uint32_t seed = recipe.seed;
    for (const cLayerSpec& l : recipe.layers) {
        // Each layer gets its own seed, derived from the previous one, so layers' noise differs
        // while a recipe always renders the same.
        seed = seed * 747796405u + 2891336453u;
        float end = l.length > 0.0f ? l.start + l.length : recipe.length;
        if (end > recipe.length) end = recipe.length;
        // For ADSR the gate is set so the release ends at end; e.g. length 0.9 with release 0.1
        // gives gate 0.8.
        float gate = l.env == EnvKind::Adsr ? end - l.release : end;
        int count = LayerSamples(l, gate);
        // Capping at total keeps RenderLayer's writes inside mix.
        if (count > total) count = total;
        RenderLayer(l, 0.0f, gate, 1.0f, seed, mix.data(), count);
    }
    float peak = PeakOf(mix);
    // A silent mix is left at zero; otherwise e.g. level 0.9 with peak 1.8 scales every sample by
    // 0.5.
    if (peak > 0.0f)
        for (float& s : mix) s *= recipe.level / peak;
    return mix;
}

}  // namespace assetgen
