// A song score of the generator: whatever the text, ParseScore either refuses it with a message
// or gives a score the renderer can walk: every order entry, pattern and note within its tables,
// and a song of 60 to 120 seconds. (Rendering a minute of music per input would leave the
// fuzzer no time to parse.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "generator_check.h"
#include "score.h"

using namespace assetgen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "fuzz.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    cScore score;
    Diagnostic diag;
    if (!ParseScore(file, text, score, diag)) {
        CheckRefusal(diag, file, text);
        return 0;
    }
    FUZZ_CHECK(!score.title.empty() && !score.band.empty());
    FUZZ_CHECK(score.title.size() + 3 + score.band.size() <= 53);
    FUZZ_CHECK(score.tempo >= 40.0f && score.tempo <= 240.0f);
    FUZZ_CHECK(score.stepsPerBeat >= 1 && score.stepsPerBeat <= 8);
    FUZZ_CHECK(score.swing >= 0.0f && score.swing <= 0.5f && score.level >= 0.05f && score.level <= 1.0f);
    for (const cInstrument& inst : score.instruments) FUZZ_CHECK(!inst.layers.empty());
    const size_t instruments = score.instruments.size();
    for (const cPattern& p : score.patterns) {
        FUZZ_CHECK(p.steps > 0);
        for (const cNote& n : p.notes) {
            FUZZ_CHECK(n.instrument >= 0 && static_cast<size_t>(n.instrument) < instruments);
            FUZZ_CHECK(n.step >= 0 && n.steps >= 1 && n.step + n.steps <= p.steps);
            FUZZ_CHECK(n.pitches.empty() == score.instruments[n.instrument].drum);
            for (float hz : n.pitches) FUZZ_CHECK(hz > 0.0f && hz < 20000.0f);
        }
    }
    FUZZ_CHECK(!score.order.empty());
    for (const cOrderEntry& e : score.order) {
        FUZZ_CHECK(!e.patterns.empty());
        for (int p : e.patterns) FUZZ_CHECK(p >= 0 && static_cast<size_t>(p) < score.patterns.size());
        const int steps = score.patterns[e.patterns[0]].steps;
        for (int p : e.patterns) FUZZ_CHECK(steps % score.patterns[p].steps == 0);
    }
    float seconds = ScoreSeconds(score);
    FUZZ_CHECK(seconds >= 60.0f && seconds <= 120.0f);
    return 0;
}
