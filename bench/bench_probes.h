// What the battle benchmark counts inside its own process: heap allocations on the main thread
// (by call site), blits and fills, the split of each main-loop pass into update and render, and
// the marks a callgrind run reads. Only the benchmark binaries link this; the game never does.
#ifndef ROTORFRONT_BENCH_BENCH_PROBES_H
#define ROTORFRONT_BENCH_BENCH_PROBES_H

#include <cstdint>
#include <string>
#include <vector>

// How a callgrind run is marked: not at all, one dump per scenario, or two dumps per frame
// (at the start of the render, named "<scenario> <frame> update", and at the end of the pass,
// "<scenario> <frame> render").
enum CallgrindMode { CallgrindOff = 0, CallgrindWindow, CallgrindFrames };

struct cFrameCounts {
    int64_t allocations = 0;  // malloc, calloc, realloc and every operator new, main thread only
    int64_t blits = 0;        // SDL_UpperBlit, which SDL_BlitSurface is
    int64_t fills = 0;        // SDL_FillRect
};

struct cAllocationSite {
    std::string name;  // the function that asked, demangled where the binary exports it
    int64_t count;
};

namespace probes {

int64_t NowNs();
// Counting runs only between Start and Stop, on the thread that called Start.
void StartCounting();
void StopCounting();
const cFrameCounts& Counts();
void ResetCounts();

// The render's start and end within the last pass, from the wrapped cDisplay::Render.
int64_t RenderStartNs();
int64_t RenderEndNs();

// Allocation sites seen since the last ResetSites, the busiest first.
std::vector<cAllocationSite> Sites();
void ResetSites();

void SetCallgrind(CallgrindMode mode);
// Names the pass about to run for its dumps; in frames mode the counts start again from here.
void SetFrameName(const char* scenario, int frame);
void CallgrindBeginWindow();
void CallgrindEndWindow(const char* scenario);
void CallgrindEndPass();  // the render's dump in frames mode
// Around the benchmark's own work between passes (placing objects), left out of a window's dump.
void CallgrindPauseCollect();
void CallgrindResumeCollect();
bool RunningOnValgrind();
// Outside valgrind: a line on standard error at the same three points of every measured pass,
// "mark <scenario> <frame> update|render|end", for an instruction counter that cuts its count
// by them (qemu's, say). Written with write(2), so that the marks allocate nothing.
void SetMarks(bool on);

// The peak resident set since the last ResetPeakMemory, in kB (VmHWM); false when the kernel
// cannot reset it, in which case the peak is the process's whole life.
bool ResetPeakMemory();
long PeakMemoryKb();

}  // namespace probes

#endif
