// The voice every sound and instrument is built from: one oscillator with a pitch glide,
// up to two filters with gliding cut-offs, an envelope and slow modulation. Recipes and
// scores describe layers of these in text; this header also reads those layer lines:
//   freq F [-> F2 [in T]]        a fixed pitch, optionally gliding (without it: the note's)
//   ratio R   detune CENTS       the note's pitch times R, shifted
//   lowpass|highpass|bandpass F [-> F2 [in T]] [q Q]    state-variable filter
//   onepole F [-> F2 [in T]]     a gentle one-pole low-pass
//   env adsr A D S R | env exp DECAY [ATTACK]
//   gain G   duty D   start S   duration S   vibrato RATE CENTS   tremolo RATE DEPTH   drive D
#ifndef ASSETGEN_SYNTH_H
#define ASSETGEN_SYNTH_H

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { LowPass, HighPass, BandPass, OnePole };

// A value gliding exponentially from `from` to `to` in `time` seconds, then holding;
// time 0 glides over the whole voice.
struct cGlide {
    float from = 0.0f;
    float to = 0.0f;
    float time = 0.0f;
};

struct cFilterParams {
    FilterKind kind = FilterKind::LowPass;
    cGlide cutoff;
    float q = 0.707f;
};

enum class EnvKind { Adsr, Exp };

struct cLayerSpec {
    Wave wave = Wave::Sine;
    bool fixedPitch = false;  // true: `freq` gives the pitch; false: the note does
    cGlide freq;
    float ratio = 1.0f;        // times the note's pitch
    float detuneCents = 0.0f;
    float duty = 0.5f;         // square only
    float gain = 1.0f;
    float start = 0.0f;        // seconds after the sound or note begins
    float length = 0.0f;       // "duration", seconds; 0 runs to the end of the sound or of the note's tail
    EnvKind env = EnvKind::Adsr;
    float attack = 0.002f, decay = 0.05f, sustain = 1.0f, release = 0.02f;
    float expDecay = 0.2f;     // time constant of EnvKind::Exp
    std::vector<cFilterParams> filters;
    float vibratoRate = 0.0f, vibratoCents = 0.0f;
    float tremoloRate = 0.0f, tremoloDepth = 0.0f;
    float drive = 0.0f;        // soft saturation after the filters, 0 = clean
};

// Words of a source line, without the comment that a word starting with '#' begins.
bool ParseFloat(const std::string& word, float& out);
bool ParseWave(const std::string& word, Wave& out);

enum class KeyResult { NotLayerKey, Ok, Bad };
// Applies one "key values..." line to a layer. Bad fills error with what is wrong.
KeyResult ApplyLayerKey(const std::vector<std::string>& words, cLayerSpec& layer, std::string& error);

// Samples the layer lasts for a note held `gate` seconds (its release or decay tail included).
int LayerSamples(const cLayerSpec& layer, float gate);

// Adds the layer's voice into out[0..count). pitch is the note's frequency (ignored for fixed
// pitch), gate the seconds the note is held, seed the noise's own sequence.
void RenderLayer(const cLayerSpec& layer, float pitch, float gate, float velocity, uint32_t seed,
                 float* out, int count);

float PeakOf(const std::vector<float>& samples);

}  // namespace assetgen

#endif
