// The fifteen sampled sounds: one recipe each under assets/sounds/, written as audio/NAME.wav.
#include <cstdio>

#include "common.h"
#include "synth_recipe.h"
#include "wav_writer.h"

namespace assetgen {

namespace {

// Only eight channels mix at once, so effects stay short; menu sounds stay quiet and the
// explosions get the headroom.
struct cSoundRule {
    // name is also the stem of the recipe and wav files; the lengths are in seconds, and maxLevel
    // caps the recipe's peak level.
    const char* name;
    float minLength, maxLength, maxLevel;
};

const cSoundRule kSounds[] = {
    {"click", 0.01f, 0.08f, 0.5f},       {"beep3", 0.03f, 0.15f, 0.5f},
    {"beep", 0.06f, 0.25f, 0.5f},        {"beep2", 0.06f, 0.25f, 0.5f},
    {"explosion1", 0.7f, 1.1f, 0.95f},   {"explosion2", 0.7f, 1.1f, 0.95f},
    {"explosion3", 0.7f, 1.1f, 0.95f},   {"rocket1", 0.3f, 1.0f, 0.8f},
    {"rocket2", 0.3f, 1.0f, 0.8f},       {"gun2", 0.07f, 0.11f, 0.8f},
    {"gun3", 0.07f, 0.11f, 0.8f},        {"gun4", 0.07f, 0.11f, 0.8f},
    {"splat1", 0.08f, 0.4f, 0.7f},       {"splat2", 0.08f, 0.4f, 0.7f},
    {"chopper1", 0.2f, 1.5f, 0.7f},
};

std::string Decimal(float v) {
    char buf[32];
    // %g drops trailing zeros, so 0.07f prints as 0.07 in messages.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Returns false on the first failure, with diag naming the file and, for range errors, the
// offending recipe line.
bool GenerateSounds(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag) {
    const std::string dir = assetsDir + "/sounds";
    // Every recipe file must belong to the table, and this check finishes before any sound is
    // rendered.
    for (const std::string& name : ListFiles(dir, ".txt")) {
        bool known = false;
        for (const cSoundRule& r : kSounds) known = known || name == std::string(r.name) + ".txt";
        if (!known) return Fail(diag, dir + "/" + name, 0, "not one of the sounds the game loads");
    }
    // Sounds render in table order; a missing or invalid recipe stops the run at that sound, after
    // the earlier wavs have been written.
    for (const cSoundRule& rule : kSounds) {
        const std::string file = dir + "/" + rule.name + ".txt";
        std::string text;
        if (!ReadTextFile(file, text)) return Fail(diag, file, 0, "missing recipe");
        cSoundRecipe recipe;
        if (!ParseSoundRecipe(file, text, recipe, diag)) return false;
        // Both bounds are inclusive: a 0.11 s gun recipe passes, while 0.12 s fails and is
        // reported at the recipe's length line.
        if (recipe.length < rule.minLength || recipe.length > rule.maxLength)
            return Fail(diag, file, recipe.lengthLine,
                        std::string(rule.name) + " must last " + Decimal(rule.minLength) + " to " +
                            Decimal(rule.maxLength) + " s");
        if (recipe.level > rule.maxLevel)
            return Fail(diag, file, recipe.levelLine,
                        std::string(rule.name) + " must peak at " + Decimal(rule.maxLevel) + " or below");
        const std::string path = outDir + "/audio/" + rule.name + ".wav";
        // Sound effects are written as mono, unlike the stereo songs.
        if (!WriteFile(path, EncodeWav(RenderSound(recipe), 1, kSampleRate, 1.0f)))
            return Fail(diag, path, 0, "cannot write");
    }
    return true;
}

}  // namespace assetgen
