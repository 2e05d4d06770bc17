/*
 * Renders a score instrument by instrument. RenderBus places each of one instrument's notes at its
 * swung time across the whole order, renders its layers into a mono bus and then applies that
 * instrument's echo. RenderScore pans each bus into an interleaved stereo mix, normalises the mix
 * to the score's level and fades its end.
 */
#include "score_render.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kRingOut = 1.5f;  // seconds after the last step, for release tails and echoes

float StepTime(const cScore& s, int step) {
    float t = static_cast<float>(step) * StepSeconds(s);
    // With swing 0.1, step 3 starts at 3.1 steps, so a one-step note on step 2 lasts 1.1 steps and
    // one on step 3 lasts 0.9.
    if (step & 1) t += s.swing * StepSeconds(s);
    return t;
}

// Each instrument plays into its own bus so that its echo and pan apply to it alone.
void RenderBus(const cScore& s, int inst, std::vector<float>& bus) {
    const cInstrument& ins = s.instruments[inst];
    const int total = static_cast<int>(bus.size());
    uint32_t noteSeed = s.seed * 2654435761u + static_cast<uint32_t>(inst) * 97u;
    int offset = 0;
    for (const cOrderEntry& e : s.order) {
        const int entrySteps = s.patterns[e.patterns[0]].steps;
        for (int part : e.patterns) {
            const cPattern& p = s.patterns[part];
            // A part shorter than the entry repeats: a 4-step part under a 16-step entry plays at
            // offsets 0, 4, 8 and 12.
            for (int rep = 0; rep * p.steps < entrySteps; ++rep) {
                for (const cNote& n : p.notes) {
                    if (n.instrument != inst) continue;
                    const int step = offset + rep * p.steps + n.step;
                    const float t0 = StepTime(s, step);
                    const float gate = StepTime(s, step + n.steps) - t0;
                    const int first = static_cast<int>(t0 * kSampleRate);
                    std::vector<float> pitches = n.pitches;
                    if (pitches.empty()) pitches.push_back(0.0f);
                    for (float hz : pitches)
                        for (const cLayerSpec& l : ins.layers) {
                            // The seed advances for every layer and pitch, even those skipped
                            // below, so cutting one note short does not change the noise of the
                            // notes after it.
                            noteSeed = noteSeed * 1664525u + 1013904223u;
                            int count = LayerSamples(l, gate);
                            if (first + count > total) count = total - first;
                            if (count > 0) RenderLayer(l, hz, gate, n.velocity, noteSeed, bus.data() + first, count);
                        }
                }
            }
        }
        offset += entrySteps;
    }
    if (ins.echoMix > 0.0f) {
        // line carries the dry bus plus echoFeedback times its own value d samples back; only
        // echoMix times that delayed line is added to the bus.
        const int d = static_cast<int>(ins.echoTime * kSampleRate);
        std::vector<float> line(bus.size(), 0.0f);
        for (int i = 0; i < total; ++i) {
            float back = i >= d ? line[i - d] : 0.0f;
            line[i] = bus[i] + ins.echoFeedback * back;
            bus[i] += ins.echoMix * back;
        }
    }
}

}  // namespace

std::vector<float> RenderScore(const cScore& s) {
    const int frames = static_cast<int>((ScoreSeconds(s) + kRingOut) * kSampleRate);
    std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
    std::vector<float> bus(frames);
    for (size_t i = 0; i < s.instruments.size(); ++i) {
        const cInstrument& ins = s.instruments[i];
        std::fill(bus.begin(), bus.end(), 0.0f);
        RenderBus(s, static_cast<int>(i), bus);
        // Pan -1 gives angle 0, all left; pan 0 gives 45 degrees, about 0.707 of volume on each
        // side.
        const double angle = (ins.pan + 1.0) * 0.785398163397448;  // equal power
        const float left = static_cast<float>(std::cos(angle)) * ins.volume;
        const float right = static_cast<float>(std::sin(angle)) * ins.volume;
        for (int f = 0; f < frames; ++f) {
            mix[2 * f] += bus[f] * left;
            mix[2 * f + 1] += bus[f] * right;
        }
    }
    float peak = PeakOf(mix);
    float gain = peak > 0.0f ? s.level / peak : 1.0f;
    const int fade = static_cast<int>(0.5f * kSampleRate);
    for (int f = 0; f < frames; ++f) {
        float g = gain;
        // Linear fade over the last half second: a quarter second before the end, each frame keeps
        // half the gain.
        if (frames - f < fade) g *= static_cast<float>(frames - f) / static_cast<float>(fade);
        mix[2 * f] *= g;
        mix[2 * f + 1] *= g;
    }
    return mix;
}

}  // namespace assetgen
