// The battle benchmark's figures for one scenario: the measured passes' samples and counts, and
// the table row and notes printed from them.
#ifndef ROTORFRONT_BENCH_BENCH_REPORT_H
#define ROTORFRONT_BENCH_BENCH_REPORT_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_probes.h"

struct cSpread {
    double median = 0, p99 = 0, max = 0;
    int maxAt = 0;  // the measured pass that took longest
};

cSpread SpreadOf(const std::vector<double>& samples);

struct cScenarioFigures {
    std::string name;
    std::string audio;  // "closed" or "open"
    std::vector<double> updateUs, renderUs, totalUs;
    std::vector<int64_t> allocations, blits, fills;  // per measured pass
    int peakUnits = 0, peakProjectiles = 0, peakEffects = 0;
    long peakKb = -1;
    bool peakOfScenario = false;  // false: the kernel could not reset the peak, it is the process's
    std::vector<cAllocationSite> sites;
    bool mixer = false;  // a pass is 1/60 s of the mixer's callback
};

void PrintHeader(FILE* out);
// One row; floorRender is the bare clear and flip's median render in the same run.
void PrintRow(FILE* out, const cScenarioFigures& f, double floorRender);
// The call sites of the measured passes' allocations, the most frequent first.
void PrintSites(FILE* out, const cScenarioFigures& f);
// The mixer's scenarios' allocations in its callback, which runs on the audio thread in the game.
void PrintMixerAllocations(FILE* out, const std::vector<cScenarioFigures>& all);

#endif
