/*
 * Parses the text lines that describe one synthesizer layer and renders that layer into a float
 * buffer. ApplyLayerKey turns one line's words into fields of a cLayerSpec, using ParseGlide,
 * Numbers and InRange to check the values. LayerSamples gives how many samples a layer lasts for a
 * given gate. RenderLayer then runs a per-sample chain: oscillator, up to two filters with gliding
 * cut-offs, soft drive, envelope, tremolo and an end fade. It adds the result into the caller's
 * buffer, so several layers sum into one mix. The sine table is filled on its first use and then
 * shared by every later call.
 */
#include "synth.h"

#include <cmath>
#include <cstdlib>

#include "common.h"

namespace assetgen {

namespace {

constexpr int kSineSize = 4096;
// Upper bound on a glide's 'in' time, checked in ParseGlide.
constexpr float kMaxGlideSeconds = 10.0f;

// A table instead of std::sin per sample: faster, and the same numbers wherever it runs.
const float* SineTable() {
    // One entry more than a full turn: entry kSineSize repeats entry 0, so Sine can read t[i + 1]
    // for the last slot without wrapping.
    static float table[kSineSize + 1];
    static bool ready = false;
    if (!ready) {
        for (int i = 0; i <= kSineSize; ++i)
            table[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineSize));
        ready = true;
    }
    return table;
}

// Linear interpolation between neighbouring table entries; e.g. phase 0.25 gives x = 1024, i =
// 1024, f = 0, so the result is t[1024] = 1.
float Sine(float phase) {  // phase in turns, 0 <= phase < 1
    const float* t = SineTable();
    float x = phase * kSineSize;
    int i = static_cast<int>(x);
    // A phase that rounds up to 1.0 would index past the table; clamping gives i = 4095 with f =
    // 1, which reads t[4096].
    if (i >= kSineSize) i = kSineSize - 1;
    float f = x - static_cast<float>(i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

// Smooths the step of a saw or square edge so that high notes do not alias into whistles.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A rational curve that reaches exactly ±1 at x = ±3 (3·36/108 = 1), so the clamps join it without
// a step.
float SoftClip(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

// Steps a value geometrically, multiplying by step each sample. E.g. from 100 to 400 over 2
// samples gives step 2, and Next returns 100, then 200, then 400 for every later call.
class cGlideState {
public:
    void Init(const cGlide& g, int spanSamples) {
        value = g.from;
        // Time 0 glides over the caller's whole span. The pow below needs from and to to be
        // positive, which ParseGlide ensures.
        int n = g.time > 0.0f ? static_cast<int>(g.time * kSampleRate) : spanSamples;
        left = n > 0 ? n : 0;
        step = left > 0 ? static_cast<float>(std::pow(static_cast<double>(g.to) / g.from, 1.0 / left)) : 1.0f;
        // With no samples to glide over, the value jumps straight to the target.
        if (left == 0) value = g.to;
    }
    float Next() {
        float v = value;
        if (left > 0) {
            value *= step;
            --left;
        }
        return v;
    }
private:
    float value = 0.0f, step = 1.0f;
    int left = 0;
};

// Zero-delay state-variable filter: stays stable with its cut-off swept close to Nyquist.
class cFilterState {
public:
    explicit cFilterState(const cFilterParams& s) : params(s) {}
    // Clamping to 0.45 of the rate (9922.5 Hz) keeps the tan argument below π/2.
    void SetCutoff(float hz) {
        float limit = 0.45f * kSampleRate;
        if (hz > limit) hz = limit;
        if (params.kind == FilterKind::OnePole) {
            a = 1.0f - static_cast<float>(std::exp(-2.0 * 3.14159265358979 * hz / kSampleRate));
            return;
        }
        // g is the warped cut-off and k = 1/q the damping; a1..a3 are precomputed from them so
        // Process needs only multiplies.
        g = static_cast<float>(std::tan(3.14159265358979 * hz / kSampleRate));
        k = 1.0f / params.q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // ic1 and ic2 hold the two integrator states between samples. v1 is the band output and v2 the
    // low output; high-pass is the input minus both. Band-pass scales v1 by k for unity gain at
    // the centre.
    float Process(float v0) {
        if (params.kind == FilterKind::OnePole) {
            y += a * (v0 - y);
            return y;
        }
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        if (params.kind == FilterKind::LowPass) return v2;
        if (params.kind == FilterKind::BandPass) return v1 * k;
        return v0 - k * v1 - v2;
    }
    cFilterParams params;
    // Filled by RenderLayer from the cut-off glide and fed to SetCutoff as it renders.
    cGlideState glide;
private:
    float g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0, a = 1, y = 0;
};

// A linear rise to 1 over attack, then a linear fall to sustain over decay, then a hold. E.g.
// attack 0.01, decay 0.1, sustain 0.5 at t = 0.06 gives 1 − 0.5·0.05/0.1 = 0.75. ApplyLayerKey
// keeps attack and decay above zero for the divisions.
float AdsrLevel(const cLayerSpec& l, float t) {
    if (t < l.attack) return t / l.attack;
    t -= l.attack;
    if (t < l.decay) return 1.0f - (1.0f - l.sustain) * t / l.decay;
    return l.sustain;
}

// Reads "F [-> F2 [in T]]" starting at w[i] and sets next to the first unread word; the caller
// rejects any words left over. Without '->' the glide holds from with time 0.
bool ParseGlide(const std::vector<std::string>& w, size_t i, cGlide& g, size_t& next, std::string& error) {
    if (i >= w.size() || !ParseFloat(w[i], g.from)) {
        error = "'" + w[0] + "' needs a frequency";
        return false;
    }
    g.to = g.from;
    g.time = 0.0f;
    next = i + 1;
    if (next < w.size() && w[next] == "->") {
        if (next + 1 >= w.size() || !ParseFloat(w[next + 1], g.to)) {
            error = "'->' needs the frequency to glide to";
            return false;
        }
        next += 2;
        if (next < w.size() && w[next] == "in") {
            // The time becomes a count of samples, an int: ten seconds is far inside it.
            if (next + 1 >= w.size() || !ParseFloat(w[next + 1], g.time) || g.time <= 0.0f ||
                g.time > kMaxGlideSeconds) {
                error = "'in' needs a glide time above 0 and at most 10 s";
                return false;
            }
            next += 2;
        }
    }
    // Checked only after all parsing, so both ends of the glide are covered.
    if (g.from < 10.0f || g.from > 11000.0f || g.to < 10.0f || g.to > 11000.0f) {
        error = "frequencies must lie in 10..11000 Hz";
        return false;
    }
    return true;
}

// Requires exactly count numbers after the key word w[0] and writes them to out[0..count).
bool Numbers(const std::vector<std::string>& w, size_t count, float* out, std::string& error) {
    if (w.size() != count + 1) {
        error = "'" + w[0] + "' takes " + std::to_string(count) + " number" + (count > 1 ? "s" : "");
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        if (!ParseFloat(w[i + 1], out[i])) {
            error = "'" + w[i + 1] + "' is not a number";
            return false;
        }
    return true;
}

bool InRange(float v, float lo, float hi, const char* what, std::string& error) {
    if (v >= lo && v <= hi) return true;
    // std::to_string prints six decimals, which substr trims; e.g. 16 shows as "16.000" and 0.125
    // as "0.1250".
    error = std::string(what) + " must lie in " + std::to_string(lo).substr(0, 6) + ".." +
            std::to_string(hi).substr(0, 6);
    return false;
}

}  // namespace

bool ParseFloat(const std::string& word, float& out) {
    // strtod on an empty word would stop at its terminator and report success with 0, so the empty
    // word is rejected first.
    if (word.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be consumed, so "1.5x" fails; non-finite values are refused.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseWave(const std::string& word, Wave& out) {
    // The order must match the Wave enumerators, since the index is cast to Wave.
    static const char* names[] = {"sine", "square", "saw", "triangle", "noise"};
    for (int i = 0; i < 5; ++i)
        if (word == names[i]) {
            out = static_cast<Wave>(i);
            return true;
        }
    return false;
}

KeyResult ApplyLayerKey(const std::vector<std::string>& w, cLayerSpec& l, std::string& error) {
    const std::string& key = w[0];
    float v[4];
    if (key == "freq") {
        size_t next = 0;
        if (!ParseGlide(w, 1, l.freq, next, error)) return KeyResult::Bad;
        if (next != w.size()) {
            error = "unexpected '" + w[next] + "'";
            return KeyResult::Bad;
        }
        l.fixedPitch = true;
        return KeyResult::Ok;
    }
    if (key == "lowpass" || key == "highpass" || key == "bandpass" || key == "onepole") {
        cFilterParams f;
        f.kind = key == "lowpass" ? FilterKind::LowPass
               : key == "highpass" ? FilterKind::HighPass
               : key == "bandpass" ? FilterKind::BandPass : FilterKind::OnePole;
        size_t next = 0;
        if (!ParseGlide(w, 1, f.cutoff, next, error)) return KeyResult::Bad;
        // For onepole a 'q' is not consumed here and is then reported as unexpected.
        if (next < w.size() && w[next] == "q" && f.kind != FilterKind::OnePole) {
            if (next + 1 >= w.size() || !ParseFloat(w[next + 1], f.q)) {
                error = "'q' needs a number";
                return KeyResult::Bad;
            }
            if (!InRange(f.q, 0.3f, 20.0f, "q", error)) return KeyResult::Bad;
            next += 2;
        }
        if (next != w.size()) {
            error = "unexpected '" + w[next] + "'";
            return KeyResult::Bad;
        }
        // Checked after the line is parsed, so a third filter fails even when its words are valid.
        if (l.filters.size() >= 2) {
            error = "a layer has at most two filters";
            return KeyResult::Bad;
        }
        l.filters.push_back(f);
        return KeyResult::Ok;
    }
    if (key == "env") {
        if (w.size() >= 2 && w[1] == "adsr") {
            // Dropping "env" makes "adsr" play the role of the key, so Numbers wants exactly four
            // numbers after it.
            std::vector<std::string> rest(w.begin() + 1, w.end());
            if (!Numbers(rest, 4, v, error)) return KeyResult::Bad;
            if (!InRange(v[0], 0.0005f, 10.0f, "attack", error) || !InRange(v[1], 0.001f, 10.0f, "decay", error) ||
                !InRange(v[2], 0.0f, 1.0f, "sustain", error) || !InRange(v[3], 0.001f, 10.0f, "release", error))
                return KeyResult::Bad;
            l.env = EnvKind::Adsr;
            l.attack = v[0], l.decay = v[1], l.sustain = v[2], l.release = v[3];
            return KeyResult::Ok;
        }
        if (w.size() >= 2 && w[1] == "exp") {
            std::vector<std::string> rest(w.begin() + 1, w.end());
            // Three words means "exp DECAY ATTACK"; otherwise exactly one number must follow.
            if (rest.size() == 3) {
                if (!Numbers(rest, 2, v, error)) return KeyResult::Bad;
            } else {
                if (!Numbers(rest, 1, v, error)) return KeyResult::Bad;
                // A default attack of 0.0005 s (about 11 samples) so an exp envelope still rises
                // from 0.
                v[1] = 0.0005f;
            }
            if (!InRange(v[0], 0.001f, 10.0f, "decay", error) || !InRange(v[1], 0.0005f, 10.0f, "attack", error))
                return KeyResult::Bad;
            l.env = EnvKind::Exp;
            l.expDecay = v[0];
            l.attack = v[1];
            return KeyResult::Ok;
        }
        error = "'env' is 'env adsr A D S R' or 'env exp DECAY [ATTACK]'";
        return KeyResult::Bad;
    }
    struct Simple {
        const char* name;
        int count;
        float lo, hi;
    };
    static const Simple simple[] = {
        {"ratio", 1, 0.125f, 16.0f}, {"detune", 1, -100.0f, 100.0f}, {"duty", 1, 0.05f, 0.95f},
        {"gain", 1, 0.0f, 4.0f},     {"start", 1, 0.0f, 10.0f},      {"duration", 1, 0.001f, 10.0f},
        {"vibrato", 2, 0.0f, 100.0f}, {"tremolo", 2, 0.0f, 60.0f},   {"drive", 1, 0.0f, 10.0f},
    };
    for (const Simple& s : simple) {
        if (key != s.name) continue;
        if (!Numbers(w, s.count, v, error)) return KeyResult::Bad;
        // Only the first number is range-checked here; the second one for vibrato and tremolo is
        // checked in its branch below.
        if (!InRange(v[0], s.lo, s.hi, s.name, error)) return KeyResult::Bad;
        if (key == "ratio") l.ratio = v[0];
        else if (key == "detune") l.detuneCents = v[0];
        else if (key == "duty") l.duty = v[0];
        else if (key == "gain") l.gain = v[0];
        else if (key == "start") l.start = v[0];
        else if (key == "duration") l.length = v[0];
        else if (key == "drive") l.drive = v[0];
        else if (key == "vibrato") {
            if (!InRange(v[1], 0.0f, 200.0f, "vibrato depth", error)) return KeyResult::Bad;
            l.vibratoRate = v[0], l.vibratoCents = v[1];
        } else {
            if (!InRange(v[1], 0.0f, 1.0f, "tremolo depth", error)) return KeyResult::Bad;
            l.tremoloRate = v[0], l.tremoloDepth = v[1];
        }
        return KeyResult::Ok;
    }
    // Leaves the key for the caller to handle or report.
    return KeyResult::NotLayerKey;
}

// The result counts samples from time 0, start included. ADSR ends a release after the gate. Exp
// ends 7 time constants after its attack, where e^-7 is below 0.1% of the level. E.g. start 0.1,
// attack 0.0005, decay 0.2 gives 1.5005 s, which is 33086 samples. A duration can only shorten
// this.
int LayerSamples(const cLayerSpec& l, float gate) {
    float end = l.env == EnvKind::Adsr ? gate + l.release : l.start + l.attack + 7.0f * l.expDecay;
    if (l.length > 0.0f && l.start + l.length < end) end = l.start + l.length;
    if (end < l.start) end = l.start;
    return static_cast<int>(end * kSampleRate);
}

void RenderLayer(const cLayerSpec& l, float pitch, float gate, float velocity, uint32_t seed, float* out,
                 int count) {
    // gate and count are measured from time 0; the layer's own time starts at sample first.
    int first = static_cast<int>(l.start * kSampleRate);
    if (first >= count) return;
    int span = count - first;
    cRng rng(seed);
    cGlideState freq;
    // E.g. pitch 440, ratio 2, detune 100 cents gives 880·1.0595 ≈ 932 Hz.
    float noteFreq = pitch * l.ratio * static_cast<float>(std::pow(2.0, l.detuneCents / 1200.0));
    if (l.fixedPitch) freq.Init(l.freq, span);
    std::vector<cFilterState> filters;
    for (const cFilterParams& f : l.filters) {
        filters.emplace_back(f);
        filters.back().glide.Init(f.cutoff, span);
    }
    const float inv = 1.0f / kSampleRate;
    float gateL = gate - l.start;
    // The level reached when the gate closes; the release ramps linearly from there to 0.
    float releaseFrom = AdsrLevel(l, gateL > 0.0f ? gateL : 0.0f);
    float expLevel = 1.0f;
    // A per-sample factor that makes the level fall by a factor of e every expDecay seconds.
    const float expStep = static_cast<float>(std::exp(-1.0 / (l.expDecay * kSampleRate)));
    // 1 + vibDepth·sine approximates 2^(cents·sine/1200) for small depths; 50 cents gives 0.0289.
    const float vibDepth = l.vibratoCents * 0.000577623f;  // ln 2 / 1200
    float phase = 0.0f, vibPhase = 0.0f, tremPhase = 0.0f;
    float drive = l.drive > 0.0f ? l.drive : 0.0f;
    // Dividing by SoftClip(drive) maps a full-scale ±1 back to ±1 after saturation; drive 2 gives
    // SoftClip(2) ≈ 0.984.
    float driveNorm = drive > 0.0f ? 1.0f / SoftClip(drive) : 1.0f;
    // The last 64 samples, or a quarter of a span of 256 or less, ramp to zero so a cut layer ends
    // without a click; a span of 100 fades over 25.
    int fade = span > 256 ? 64 : span / 4;
    for (int i = 0; i < span; ++i) {
        float t = static_cast<float>(i) * inv;
        float f = l.fixedPitch ? freq.Next() : noteFreq;
        if (vibDepth > 0.0f) {
            f *= 1.0f + vibDepth * Sine(vibPhase);
            vibPhase += l.vibratoRate * inv;
            if (vibPhase >= 1.0f) vibPhase -= 1.0f;
        }
        float dt = f * inv;
        // Keeps the step below half a cycle, so PolyBlep's two windows never overlap.
        if (dt > 0.49f) dt = 0.49f;
        float s;
        switch (l.wave) {
        case Wave::Sine: s = Sine(phase); break;
        case Wave::Saw: s = 2.0f * phase - 1.0f - PolyBlep(phase, dt); break;
        case Wave::Square: {
            // p2 is the phase shifted so that the falling edge at duty falls on p2's wrap; the
            // second PolyBlep smooths that edge.
            float p2 = phase + 1.0f - l.duty;
            if (p2 >= 1.0f) p2 -= 1.0f;
            s = (phase < l.duty ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(p2, dt);
            break;
        }
        case Wave::Triangle: s = 1.0f - 4.0f * std::fabs(phase - 0.5f); break;
        // Covers Noise; each layer's own seed keeps its noise repeatable.
        default: s = rng.Signed(); break;
        }
        phase += dt;
        if (phase >= 1.0f) phase -= 1.0f;
        for (cFilterState& fs : filters) {
            float c = fs.glide.Next();
            // Coefficients are recomputed only every 16 samples, while the glide still advances
            // each sample so its timing holds. At i = 0 this sets them before the first Process.
            if ((i & 15) == 0) fs.SetCutoff(c);
            s = fs.Process(s);
        }
        if (drive > 0.0f) s = SoftClip(s * drive) * driveNorm;
        float env;
        if (l.env == EnvKind::Adsr) {
            if (t < gateL) {
                env = AdsrLevel(l, t);
            } else {
                // A linear fall from releaseFrom to 0 over release seconds, clamped at 0 once it
                // is over.
                env = releaseFrom * (1.0f - (t - gateL) / l.release);
                if (env < 0.0f) env = 0.0f;
            }
        } else if (t < l.attack) {
            env = t / l.attack;
        } else {
            env = expLevel;
            expLevel *= expStep;
        }
        if (l.tremoloDepth > 0.0f) {
            // The gain swings between 1 and 1 − depth; depth 1 dips all the way to silence.
            env *= 1.0f - l.tremoloDepth * (0.5f + 0.5f * Sine(tremPhase));
            tremPhase += l.tremoloRate * inv;
            if (tremPhase >= 1.0f) tremPhase -= 1.0f;
        }
        int fromEnd = span - i;
        if (fromEnd < fade) env *= static_cast<float>(fromEnd) / static_cast<float>(fade);
        // Adds rather than stores, so the caller must zero out before the first layer.
        out[first + i] += s * env * l.gain * velocity;
    }
}

// The largest absolute sample, or 0 for an empty or silent buffer.
float PeakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        float a = std::fabs(s);
        if (a > peak) peak = a;
    }
    return peak;
}

}  // namespace assetgen
