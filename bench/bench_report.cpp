/*
 * Turns each scenario's samples into table rows. SpreadOf gives the median, the 99th percentile
 * and the maximum, with the maximum's position. PrintHeader and PrintRow lay out matching columns,
 * and the two helpers below add per-site and mixer allocation lines. Every helper returns zero on
 * empty input, so a scenario with no samples still prints a row.
 */
#include "bench_report.h"

#include <algorithm>

cSpread SpreadOf(const std::vector<double>& samples) {
    cSpread s;
    // With no samples the spread keeps its defaults, so a scenario that ran no passes still prints
    // a row.
    if (samples.empty()) return s;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    // For an even count the two middle values are averaged: {1, 2, 3, 4} gives 2.5.
    s.median = n % 2 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    // The index is floor(0.99 n), clamped to the last sample: n = 50 gives 49, the maximum, and n
    // = 200 gives 198.
    s.p99 = sorted[std::min(n - 1, static_cast<size_t>(0.99 * static_cast<double>(n)))];
    s.max = sorted.back();
    // The position is taken from the unsorted samples, so it is the pass index of the first sample
    // equal to the maximum.
    s.maxAt = static_cast<int>(std::max_element(samples.begin(), samples.end()) - samples.begin());
    return s;
}

namespace {

double Mean(const std::vector<int64_t>& v) {
    if (v.empty()) return 0;
    double sum = 0;
    for (int64_t x : v) sum += static_cast<double>(x);
    return sum / static_cast<double>(v.size());
}

double Median(const std::vector<int64_t>& v) {
    // Reuses SpreadOf, so an empty vector gives a median of 0, the same as Mean gives.
    std::vector<double> d(v.begin(), v.end());
    return SpreadOf(d).median;
}

int64_t Max(const std::vector<int64_t>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

void PrintHeader(FILE* out) {
    std::fprintf(out,
                 "%-15s %-6s %5s | %-22s | %-22s | %-22s | %6s | %-14s | %-15s | %-13s | %-9s | %s\n", "scenario",
                 "audio", "pass", "update us med/p99/max", "render us med/p99/max", "total us med/p99/max (at)",
                 "r/flr", "peak u/p/e", "allocs mean/max", "blits med/max", "fills med", "peak RSS");
}

void PrintRow(FILE* out, const cScenarioFigures& f, double floorRender) {
    cSpread u = SpreadOf(f.updateUs), r = SpreadOf(f.renderUs), t = SpreadOf(f.totalUs);
    char peak[32];
    // An asterisk marks a peak that was not measured for this scenario alone.
    std::snprintf(peak, sizeof peak, "%.1f MB%s", static_cast<double>(f.peakKb) / 1024.0, f.peakOfScenario ? "" : "*");
    std::fprintf(out,
                 "%-15s %-6s %5zu | %6.1f %6.1f %7.1f | %6.1f %6.1f %7.1f | %6.1f %6.1f %7.1f@%-4d | %6.2f | "
                 "%4d %4d %4d | %8.3f %6lld | %5.0f %6lld | %9.0f | %s\n",
                 f.name.c_str(), f.audio.c_str(), f.totalUs.size(), u.median, u.p99, u.max, r.median, r.p99, r.max,
                 t.median, t.p99, t.max, t.maxAt, floorRender > 0 ? r.median / floorRender : 0.0, f.peakUnits,
                 f.peakProjectiles, f.peakEffects, Mean(f.allocations), static_cast<long long>(Max(f.allocations)),
                 Median(f.blits), static_cast<long long>(Max(f.blits)), Median(f.fills), peak);
}

// A site is named by the function its call was inlined into, the last of its chain.
void PrintSites(FILE* out, const cScenarioFigures& f) {
    for (const cAllocationSite& s : f.sites) {
        // The chain runs from inner to outer, joined by " < ", so the text after the last
        // separator is the outermost function.
        size_t last = s.name.rfind(" < ");
        std::string where = last == std::string::npos ? s.name : s.name.substr(last + 3);
        std::fprintf(out, "  %-15s %-6s %8lld allocations in %s\n", f.name.c_str(), f.audio.c_str(),
                     static_cast<long long>(s.count), where.c_str());
    }
}

void PrintMixerAllocations(FILE* out, const std::vector<cScenarioFigures>& all) {
    bool first = true;
    for (const cScenarioFigures& f : all) {
        // Only mixer scenarios with samples are listed, and the heading is printed once, before
        // the first of them.
        if (!f.mixer || f.allocations.empty()) continue;
        if (first) std::fprintf(out, "\nAllocations in the mixer's callback (the audio thread in the game):\n");
        first = false;
        // Each pass is 1/60 s of sound, so 60 times the mean per pass gives allocations per
        // second.
        std::fprintf(out, "  %-15s %8.0f a second\n", f.name.c_str(), 60.0 * Mean(f.allocations));
    }
}
