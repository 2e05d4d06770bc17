// The battle benchmark: the menus, a camera pan, a demonstration battle on every map, stress
// battles and clustered units, each from fixed seeds and the handheld's 16, 17, 17 ms frames,
// measured through the game's own main-loop pass, with the audio device closed and then open.
// See bench/README.md, "The battle benchmark".
//
//   build/bench/battle_bench [--scenario NAME[,NAME...]] [--audio closed|open|both]
//                            [--warmup N] [--frames N] [--callgrind window|frames] [--marks]
//                            [--startup N]
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/audio_system.h"
#include "bench_probes.h"
#include "bench_report.h"
#include "bench_scenarios.h"
#include "bench_startup.h"
#include "frame/app.h"
#include "frame/display.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/platform.h"
#include "frame/settings.h"

namespace {

const int kPattern[3] = {16, 17, 17};

struct cOptions {
    std::string only;  // comma-separated names, empty for all
    bool closed = true, open = true;
    int warmup = 0, frames = 0;
    CallgrindMode callgrind = CallgrindOff;
    bool marks = false;
    int startupRuns = 10;
    // The fixture maps: the demonstrations measured stay the battles they were, whatever becomes
    // of the shipped maps.
    const char* data = ROTORFRONT_FIXTURE_DIR;
};

int Usage(FILE* to, int status) {
    std::fprintf(to,
                 "usage: battle_bench [--scenario NAME[,NAME...]] [--audio closed|open|both] [--warmup N]\n"
                 "                    [--frames N] [--callgrind window|frames] [--marks] [--startup N]\n"
                 "                    [--data DIR] [--list]\n");
    return status;
}

bool Selected(const cOptions& o, const std::string& name) {
    if (o.only.empty() || name == "floor") return true;  // every ratio is quoted against the floor
    std::string list = "," + o.only + ",";
    return list.find("," + name + ",") != std::string::npos;
}

// 0 to go on, otherwise the exit status (-1: exit 0).
int ParseOptions(int argc, char** argv, cOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--marks") {
            o.marks = true;
            continue;
        }
        if (a == "--list") {
            for (const cScenario& s : DefaultScenarios(0, 0))
                std::printf("%-15s warm-up %5d, measured %5d\n", s.name.c_str(), s.warmup, s.frames);
            return -1;
        }
        if (a == "--help") return Usage(stdout, 0) == 0 ? -1 : 0;
        if (!v) return Usage(stderr, 2);
        ++i;
        if (a == "--scenario") {
            o.only = v;
        } else if (a == "--audio") {
            o.closed = !std::strcmp(v, "closed") || !std::strcmp(v, "both");
            o.open = !std::strcmp(v, "open") || !std::strcmp(v, "both");
            if (!o.closed && !o.open) return Usage(stderr, 2);
        } else if (a == "--warmup" || a == "--frames") {
            int n = std::atoi(v);
            if (n <= 0) return Usage(stderr, 2);
            (a == "--warmup" ? o.warmup : o.frames) = n;
        } else if (a == "--callgrind") {
            if (!std::strcmp(v, "window"))
                o.callgrind = CallgrindWindow;
            else if (!std::strcmp(v, "frames"))
                o.callgrind = CallgrindFrames;
            else
                return Usage(stderr, 2);
        } else if (a == "--startup") {
            o.startupRuns = std::atoi(v);
            if (o.startupRuns < 0) return Usage(stderr, 2);
        } else if (a == "--data") {
            o.data = v;
        } else {
            return Usage(stderr, 2);
        }
    }
    return 0;
}

// A working folder of links to the data, with the benchmark's own field beside the maps.
std::string MakeFolder(const char* data) {
    // The links are read from the working folder, so a relative data folder must not stay relative.
    char* resolved = realpath(data, nullptr);
    if (!resolved) return "";
    std::string d = resolved;
    std::free(resolved);
    char pattern[] = "/tmp/rotorfront-bench-XXXXXX";
    if (!mkdtemp(pattern)) return "";
    std::string folder = pattern;
    bool ok = true;
    for (const char* name : {"images", "audio", "options.opt", "songs.opt"})
        ok = ok && symlink((d + "/" + name).c_str(), (folder + "/" + name).c_str()) == 0;
    ok = ok && mkdir((folder + "/maps").c_str(), 0755) == 0;
    for (int map = 0; map < 5 && ok; ++map) {
        char name[32];
        std::snprintf(name, sizeof name, "/maps/map%02d.map", map);
        ok = symlink((d + name).c_str(), (folder + name).c_str()) == 0;
    }
    ok = ok && WriteBenchField((folder + "/maps").c_str());
    return ok ? folder : "";
}

// The start-up of cApp::Init, with the audio device left to the run.
int OpenGame(cApp& app) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) return 1;
    app.screen = cPlatform::Instance()->OpenScreen();
    if (!app.screen) return 1;
    cDisplay::Instance()->Init(app.screen);
    if (cImageBank::Instance()->LoadAll(app.screen) != 0) return 1;
    cInput::Instance()->Init();
    cSettings::Instance();
    return 0;
}

cScenarioFigures Measure(cApp& app, cScenarioRunner& runner, const cScenario& s, const char* audio) {
    cScenarioFigures f;
    f.name = s.name;
    f.audio = audio;
    f.mixer = s.kind == ScenarioMixer;
    if (!runner.Begin(s)) {
        std::fprintf(stderr, "battle_bench: %s cannot be played: the audio system did not open\n", s.name.c_str());
        return f;
    }
    f.peakOfScenario = probes::ResetPeakMemory();
    SDL_Rect all = {0, 0, static_cast<Uint16>(app.screen->w), static_cast<Uint16>(app.screen->h)};
    for (int i = 0; i < s.warmup; ++i) {
        runner.BeforePass(i);
        if (s.kind != ScenarioFloor && !runner.Pass(kPattern[i % 3])) break;
    }
    probes::ResetCounts();
    probes::ResetSites();
    probes::CallgrindBeginWindow();
    for (int j = 0; j < s.frames; ++j) {
        int i = s.warmup + j;
        probes::CallgrindPauseCollect();
        runner.BeforePass(i);
        probes::CallgrindResumeCollect();
        probes::SetFrameName(s.name.c_str(), j);
        cFrameCounts before = probes::Counts();
        probes::StartCounting();
        int64_t t0 = probes::NowNs(), rs = 0, re = 0;
        bool going = true;
        if (s.kind == ScenarioFloor) {
            rs = probes::NowNs();
            SDL_FillRect(app.screen, &all, 0);
            cPlatform::Instance()->Flip(app.screen);
            re = probes::NowNs();
        } else if (s.kind == ScenarioMixer) {
            // All of the pass is the mixer's: it shows as the render.
            rs = probes::NowNs();
            runner.Pass(kPattern[i % 3]);
            re = probes::NowNs();
        } else {
            going = runner.Pass(kPattern[i % 3]);
            rs = probes::RenderStartNs();
            re = probes::RenderEndNs();
        }
        int64_t t3 = probes::NowNs();
        probes::StopCounting();
        probes::CallgrindEndPass();
        if (rs < t0 || re > t3) rs = re = t3;  // no render this pass (the battle left)
        f.updateUs.push_back(static_cast<double>((rs - t0) + (t3 - re)) / 1000.0);
        f.renderUs.push_back(static_cast<double>(re - rs) / 1000.0);
        f.totalUs.push_back(static_cast<double>(t3 - t0) / 1000.0);
        const cFrameCounts& after = probes::Counts();
        f.allocations.push_back(after.allocations - before.allocations);
        f.blits.push_back(after.blits - before.blits);
        f.fills.push_back(after.fills - before.fills);
        f.peakUnits = std::max(f.peakUnits, runner.Units());
        f.peakProjectiles = std::max(f.peakProjectiles, runner.Projectiles());
        f.peakEffects = std::max(f.peakEffects, runner.Effects());
        if (!going) break;
    }
    probes::CallgrindEndWindow(s.name.c_str());
    f.peakKb = probes::PeakMemoryKb();
    f.sites = probes::Sites();
    runner.End();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    cOptions o;
    int status = ParseOptions(argc, argv, o);
    if (status != 0) return status < 0 ? 0 : status;
    probes::SetCallgrind(o.callgrind);
    probes::SetMarks(o.marks);
    if (o.callgrind != CallgrindOff && !probes::RunningOnValgrind())
        std::fprintf(stderr, "battle_bench: --callgrind marks nothing outside valgrind --tool=callgrind\n");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ROTORFRONT_SCALE", "1", 1);  // the handheld's screen: the game draws on the window itself
    std::string folder = MakeFolder(o.data);
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "battle_bench: cannot prepare a working folder for %s\n", o.data);
        return 1;
    }
    if (o.startupRuns > 0 && !CompareStartUp(stdout, o.startupRuns)) return 1;
    std::fflush(stdout);
    cApp app;
    if (OpenGame(app) != 0) {
        std::fprintf(stderr, "battle_bench: cannot start the game: %s\n", SDL_GetError());
        return 1;
    }
    app.BeginLoop();
    cScenarioRunner runner(app);
    std::vector<cScenario> scenarios = DefaultScenarios(o.warmup, o.frames);
    PrintHeader(stdout);
    std::vector<cScenarioFigures> all;
    for (int pass = 0; pass < 2; ++pass) {
        bool open = pass == 1;
        if (open ? !o.open : !o.closed) continue;
        if (open && cAudioSystem::Instance()->Open() != 0) {
            std::fprintf(stderr, "battle_bench: cannot open the audio device\n");
            break;
        }
        double floorRender = 0;
        for (const cScenario& s : scenarios) {
            if (!Selected(o, s.name)) continue;
            // The mixer's scenarios bring a device of their own, which the open device would be in
            // the way of.
            if (open && s.kind == ScenarioMixer) continue;
            cScenarioFigures f = Measure(app, runner, s, open ? "open" : "closed");
            if (s.kind == ScenarioFloor) floorRender = SpreadOf(f.renderUs).median;
            PrintRow(stdout, f, floorRender);
            std::fflush(stdout);
            all.push_back(f);
        }
        if (open) cAudioSystem::Instance()->Close();
    }
    std::printf("\nAllocation sites in the measured passes:\n");
    for (const cScenarioFigures& f : all) PrintSites(stdout, f);
    PrintMixerAllocations(stdout, all);
    std::printf("(r/flr: median render over the bare clear and flip's; peak u/p/e: live units, projectiles,\n"
                " effects; allocs: every allocation of the main thread per pass; * peak RSS of the whole run)\n");
    app.EndLoop();
    cDisplay::Instance()->ClearLayers();
    cImageBank::Instance()->FreeAll();
    SDL_Quit();
    if (chdir("/") == 0) std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
