#include "bench_probes.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace {

// The benchmark's own counters: plain statics of this program, never of the game.
bool counting = false;
pthread_t countingThread;
thread_local int insideNew = 0;  // operator new's own malloc is not counted twice
cFrameCounts counts;
int64_t renderStart = 0, renderEnd = 0;

struct cSiteSlot {
    void* address;
    int64_t count;
};
const int kSiteSlots = 1024;
cSiteSlot sites[kSiteSlots];

CallgrindMode callgrind = CallgrindOff;
bool windowOpen = false;
bool marks = false;
char frameName[160];

// The frame name with its last word replaced by `phase`, as a line on standard error.
void Mark(const char* phase) {
    if (!marks || !windowOpen) return;
    char line[200];
    const char* tail = std::strrchr(frameName, ' ');
    int stem = tail ? static_cast<int>(tail - frameName) : static_cast<int>(std::strlen(frameName));
    int n = std::snprintf(line, sizeof line, "mark %.*s %s\n", stem, frameName, phase);
    if (n > 0 && write(2, line, static_cast<size_t>(n)) < 0) marks = false;
}

bool Counting() { return counting && pthread_equal(pthread_self(), countingThread); }

// SDL_mixer drops a channel's effects whenever its sound ends or is halted, so the game puts its
// position effect on each sound it starts (or, on a device of another format, has the library
// build its own anew), on the heap, inside the library, where the caller's address names no game
// function. The two markers stand in for the caller as the sites' addresses, telling the blocks
// of starting a sound from those of any other setting.
int startingChannel = -1;  // started by Mix_PlayChannelTimed, its position not yet set
void* mixerEffectSite = nullptr;
__attribute__((noinline, noipa)) void MixerEffectOfStartingSound() { asm volatile(""); }
__attribute__((noinline, noipa)) void MixerEffectOfPlayingSound() { asm volatile("nop"); }
// A site's address is a return address, named from the byte before it.
void* SiteOf(void (*marker)()) { return reinterpret_cast<char*>(reinterpret_cast<void*>(marker)) + 1; }

void NoteAllocation(void* caller) {
    if (mixerEffectSite) caller = mixerEffectSite;
    ++counts.allocations;
    size_t slot = (reinterpret_cast<uintptr_t>(caller) >> 2) % kSiteSlots;
    for (int probe = 0; probe < kSiteSlots; ++probe, slot = (slot + 1) % kSiteSlots) {
        if (sites[slot].address == caller || !sites[slot].address) {
            sites[slot].address = caller;
            ++sites[slot].count;
            return;
        }
    }
}

void* CountedNew(size_t n, void* caller) {
    if (Counting()) NoteAllocation(caller);
    ++insideNew;
    void* p = std::malloc(n ? n : 1);
    --insideNew;
    return p;
}

std::string Demangled(const char* symbol) {
    if (!symbol) return "?";
    int status = 0;
    char* d = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : symbol;
    std::free(d);
    return name;
}

// Functions of the benchmark binary itself are named by addr2line, which also knows the ones
// that are not exported and the calls inlined into them; the libraries' by the dynamic linker.
std::string NameOf(void* address) {
    Dl_info info;
    if (!dladdr(address, &info)) return "?";
    Dl_info self;
    if (dladdr(reinterpret_cast<void*>(&NameOf), &self) && info.dli_fbase == self.dli_fbase) {
        char command[200];
        std::snprintf(command, sizeof command, "addr2line -f -i -C -e /proc/%d/exe 0x%lx 2>/dev/null", getpid(),
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address) -
                                                 reinterpret_cast<uintptr_t>(info.dli_fbase) - 1));
        std::string chain;
        if (FILE* p = popen(command, "r")) {
            char line[600];
            // Function names and file:line pairs alternate.
            for (bool name = true; std::fgets(line, sizeof line, p); name = !name) {
                line[std::strcspn(line, "\n")] = 0;
                if (!name || std::strcmp(line, "??") == 0) continue;
                if (!chain.empty()) chain += " < ";
                chain += line;
            }
            pclose(p);
        }
        if (!chain.empty()) return chain;
    }
    return Demangled(info.dli_sname);
}

}  // namespace

extern "C" {

void* malloc(size_t n) {
    if (!insideNew && Counting()) NoteAllocation(__builtin_return_address(0));
    return __libc_malloc(n);
}

void* calloc(size_t n, size_t size) {
    if (!insideNew && Counting()) NoteAllocation(__builtin_return_address(0));
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t n) {
    if (!insideNew && Counting()) NoteAllocation(__builtin_return_address(0));
    return __libc_realloc(p, n);
}

int __real_SDL_UpperBlit(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to);
int __wrap_SDL_UpperBlit(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to) {
    if (Counting()) ++counts.blits;
    return __real_SDL_UpperBlit(src, from, dst, to);
}

int __real_SDL_FillRect(SDL_Surface* dst, SDL_Rect* rect, Uint32 colour);
int __wrap_SDL_FillRect(SDL_Surface* dst, SDL_Rect* rect, Uint32 colour) {
    if (Counting()) ++counts.fills;
    return __real_SDL_FillRect(dst, rect, colour);
}

int __real_Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks);
int __wrap_Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    int played = __real_Mix_PlayChannelTimed(channel, chunk, loops, ticks);
    if (Counting()) startingChannel = played;
    return played;
}

int __real_Mix_SetPanning(int channel, Uint8 left, Uint8 right);
int __wrap_Mix_SetPanning(int channel, Uint8 left, Uint8 right) {
    if (Counting())
        mixerEffectSite = SiteOf(channel == startingChannel ? MixerEffectOfStartingSound : MixerEffectOfPlayingSound);
    int r = __real_Mix_SetPanning(channel, left, right);
    mixerEffectSite = nullptr;
    return r;
}

// The game sets the distance after the panning: the started sound's position is then set.
int __real_Mix_SetDistance(int channel, Uint8 distance);
int __wrap_Mix_SetDistance(int channel, Uint8 distance) {
    if (Counting())
        mixerEffectSite = SiteOf(channel == startingChannel ? MixerEffectOfStartingSound : MixerEffectOfPlayingSound);
    int r = __real_Mix_SetDistance(channel, distance);
    mixerEffectSite = nullptr;
    if (channel == startingChannel) startingChannel = -1;
    return r;
}

// The game puts its own position effect on every sound it starts: SDL_mixer's list entry for it
// belongs to starting the sound.
int __real_Mix_RegisterEffect(int channel, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg);
int __wrap_Mix_RegisterEffect(int channel, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    if (Counting()) mixerEffectSite = SiteOf(MixerEffectOfStartingSound);
    int r = __real_Mix_RegisterEffect(channel, f, d, arg);
    mixerEffectSite = nullptr;
    return r;
}

// cDisplay::Render (float, float): the pass's update ends where it begins.
int __real__ZN8cDisplay6RenderEff(void* display, float camX, float camY);
int __wrap__ZN8cDisplay6RenderEff(void* display, float camX, float camY) {
    if (callgrind == CallgrindFrames && windowOpen) CALLGRIND_DUMP_STATS_AT(frameName);
    Mark("render");
    renderStart = probes::NowNs();
    int r = __real__ZN8cDisplay6RenderEff(display, camX, camY);
    renderEnd = probes::NowNs();
    return r;
}

}  // extern "C"

void* operator new(size_t n) { return CountedNew(n, __builtin_return_address(0)); }
void* operator new[](size_t n) { return CountedNew(n, __builtin_return_address(0)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return CountedNew(n, __builtin_return_address(0)); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return CountedNew(n, __builtin_return_address(0)); }

namespace probes {

int64_t NowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void StartCounting() {
    countingThread = pthread_self();
    counting = true;
}

void StopCounting() { counting = false; }

const cFrameCounts& Counts() { return counts; }

void ResetCounts() { counts = cFrameCounts(); }

int64_t RenderStartNs() { return renderStart; }

int64_t RenderEndNs() { return renderEnd; }

std::vector<cAllocationSite> Sites() {
    std::vector<cAllocationSite> out;
    for (const cSiteSlot& s : sites) {
        if (!s.address) continue;
        out.push_back({NameOf(s.address), s.count});
    }
    std::sort(out.begin(), out.end(),
              [](const cAllocationSite& a, const cAllocationSite& b) { return a.count > b.count; });
    return out;
}

void ResetSites() { std::memset(sites, 0, sizeof sites); }

void SetCallgrind(CallgrindMode mode) { callgrind = mode; }

void SetFrameName(const char* scenario, int frame) {
    std::snprintf(frameName, sizeof frameName, "%s %d update", scenario, frame);
    if (callgrind == CallgrindFrames && windowOpen) CALLGRIND_ZERO_STATS;
    Mark("update");
}

void CallgrindPauseCollect() {
    if (callgrind == CallgrindWindow && windowOpen) CALLGRIND_TOGGLE_COLLECT;
}

void CallgrindResumeCollect() {
    if (callgrind == CallgrindWindow && windowOpen) CALLGRIND_TOGGLE_COLLECT;
}

void SetMarks(bool on) { marks = on; }

void CallgrindBeginWindow() {
    windowOpen = callgrind != CallgrindOff || marks;
    if (callgrind == CallgrindOff) return;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    windowOpen = true;
}

void CallgrindEndPass() {
    Mark("end");
    if (callgrind != CallgrindFrames || !windowOpen) return;
    char* tail = std::strrchr(frameName, ' ');
    if (tail) std::strcpy(tail, " render");
    CALLGRIND_DUMP_STATS_AT(frameName);
}

void CallgrindEndWindow(const char* scenario) {
    if (callgrind == CallgrindOff) {
        windowOpen = false;
        return;
    }
    if (callgrind == CallgrindWindow) {
        char name[160];
        std::snprintf(name, sizeof name, "%s window", scenario);
        CALLGRIND_DUMP_STATS_AT(name);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    windowOpen = false;
}

bool RunningOnValgrind() { return RUNNING_ON_VALGRIND != 0; }

bool ResetPeakMemory() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    bool ok = std::fputs("5", f) >= 0;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

long PeakMemoryKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

}  // namespace probes
