// A song's score: header, instruments built from synth layers, patterns of steps, an order.
//
//   title STEEL MARCH          the caption shows "TITLE - BAND", at most 53 characters
//   band ROTORFRONT BAND
//   tempo 124                  beats per minute
//   steps 4                    steps per beat (4: each token is a sixteenth)
//   swing 0.1                  odd steps come this share of a step late
//   level 0.85   seed 3        peak after normalising; the noise's sequence
//
//   instrument bass            then: volume V, pan -1..1, echo SECONDS FEEDBACK MIX,
//     layer saw                and layers as in a sound recipe; a tonal layer without
//     lowpass 900 q 2          'freq' plays the note's pitch; without one it is a drum
//
//   pattern verse              one line (or several, joined) per instrument:
//     bass  C2 - . C2 | G1 - - .       C2 note (C#2, Db2; C3+E3+G3 a chord), '-' holds,
//     kick  x . . . | x! . x' .        '.' rests, x a drum hit, '!' accent, ''' soft, '|' ignored,
//     pad   A3+C4+E4 -*15              TOKEN*N the token N times
//
//   order intro verse*2 verse+fill     '*N' repeats; 'a+b' plays b (looped) under a
#ifndef ASSETGEN_SCORE_H
#define ASSETGEN_SCORE_H

#include <string>
#include <vector>

#include "common.h"
#include "synth.h"

namespace assetgen {

struct cInstrument {
    std::string name;
    float volume = 0.5f;
    float pan = 0.0f;
    float echoTime = 0.0f, echoFeedback = 0.0f, echoMix = 0.0f;
    bool drum = false;  // no layer follows the note's pitch
    std::vector<cLayerSpec> layers;
};

struct cNote {
    int instrument = 0;
    int step = 0;
    int steps = 1;               // held for this many steps
    std::vector<float> pitches;  // Hz; empty for a drum hit
    float velocity = 0.8f;
};

struct cPattern {
    std::string name;
    int steps = 0;
    std::vector<cNote> notes;
};

// The first pattern of an entry sets its length; the others loop under it.
struct cOrderEntry {
    std::vector<int> patterns;
};

struct cScore {
    std::string title, band;
    float tempo = 0.0f;
    int stepsPerBeat = 4;
    float swing = 0.0f;
    float level = 0.85f;
    uint32_t seed = 1;
    std::vector<cInstrument> instruments;
    std::vector<cPattern> patterns;
    std::vector<cOrderEntry> order;
};

bool ParseScore(const std::string& file, const std::string& text, cScore& out, Diagnostic& diag);

float StepSeconds(const cScore& score);
int64_t OrderSteps(const cScore& score);  // wide: a long enough order overflows an int
float ScoreSeconds(const cScore& score);  // without the last notes' ring-out

}  // namespace assetgen

#endif
