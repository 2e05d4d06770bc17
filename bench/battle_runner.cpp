// Plays one battle headless, as fast as the machine allows, and prints what happened in it: a
// line per purchase, capture, lost helicopter, helicopter serviced to full on its pad, fallen
// van, van at the enemy pad and outcome, then a summary with a digest of the final state. The
// same arguments always give the same battle.
//
//   build/bench/battle_runner --map 0 --seed 1 --minutes 5
#include <SDL.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "battle/world/battle.h"
#include "battle_watch.h"
#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "support/battle_digest.h"

namespace {

struct cOptions {
    int map = 0;
    unsigned seed = 1;
    double minutes = 5.0;
    int dt = 0;  // 0: the 60 Hz pattern
    int difficulty = 0;
    bool user = false;
    const char* data = ROTORFRONT_DATA_DIR;
};

// 1000 / 60 ms in whole milliseconds, as a paced main loop sees it.
const int kPattern[3] = {16, 17, 17};

void Usage(FILE* to) {
    std::fprintf(to,
                 "usage: battle_runner [--map N] [--seed S] [--minutes M] [--dt MS] [--difficulty 0-2]\n"
                 "                     [--user] [--data DIR]\n"
                 "  --map N         map index, maps/mapNN.map (default 0)\n"
                 "  --seed S        random seed (default 1)\n"
                 "  --minutes M     game time to play, fractions allowed (default 5)\n"
                 "  --dt MS         fixed frame time (default 16, 17, 17 in turn: 60 frames a second)\n"
                 "  --difficulty D  0 easy, 1 medium, 2 hard (default 0)\n"
                 "  --user          side 0 is a player's side that nobody steers (default: demonstration)\n"
                 "  --data DIR      folder with images/ and maps/ (default %s)\n",
                 ROTORFRONT_DATA_DIR);
}

bool ParseInt(const char* text, int lo, int hi, int& value) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

// 0 to go on, otherwise the exit status.
int ParseOptions(int argc, char** argv, cOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        int n = 0;
        bool ok = true;
        if (!std::strcmp(a, "--help")) {
            Usage(stdout);
            return -1;
        } else if (!std::strcmp(a, "--user")) {
            o.user = true;
            continue;
        } else if (!v) {
            ok = false;
        } else if (!std::strcmp(a, "--map")) {
            ok = ParseInt(v, 0, 999, o.map);
        } else if (!std::strcmp(a, "--seed")) {
            ok = ParseInt(v, 0, 2147483647, n);
            o.seed = static_cast<unsigned>(n);
        } else if (!std::strcmp(a, "--minutes")) {
            char* end = nullptr;
            o.minutes = std::strtod(v, &end);
            ok = *v && !*end && o.minutes > 0.0 && o.minutes <= 100000.0;
        } else if (!std::strcmp(a, "--dt")) {
            ok = ParseInt(v, 1, 1000, o.dt);
        } else if (!std::strcmp(a, "--difficulty")) {
            ok = ParseInt(v, 0, 2, o.difficulty);
        } else if (!std::strcmp(a, "--data")) {
            o.data = v;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "battle_runner: bad argument: %s%s%s\n", a, v ? " " : "", v ? v : "");
            Usage(stderr);
            return 2;
        }
        ++i;
    }
    return 0;
}

// SDL's dummy driver unless the caller names one; no audio device: effects play nothing and
// draw no random numbers, so the run repeats exactly.
SDL_Surface* OpenScreen() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "battle_runner: SDL_Init: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, 0);
    if (!screen) std::fprintf(stderr, "battle_runner: SDL_SetVideoMode: %s\n", SDL_GetError());
    return screen;
}

// The battle as the main loop runs it, less the clock and the pad.
int Play(const cOptions& o, SDL_Surface* screen) {
    cSettings* settings = cSettings::Instance();
    settings->demoMode = o.user ? 0 : 1;
    settings->userTeam = 0;
    settings->map = o.map;
    settings->difficulty = o.difficulty;
    settings->shrapnel = 0;
    settings->startLives = 3;
    cInput::Instance()->buttons = 0;

    cBattle battle;
    std::srand(o.seed);
    battle.Start();
    const long long limitMs = static_cast<long long>(o.minutes * 60000.0);
    long long ms = 0;
    int frame = 0;
    bool left = false;
    {
        cBattleWatch watch(battle, stdout);
        while (ms < limitMs && !left) {
            int dt = o.dt > 0 ? o.dt : kPattern[frame % 3];
            ++frame;
            ms += dt;
            watch.BeforeFrame(frame, ms);
            left = battle.Update(dt) == FlowQuit;
            watch.AfterFrame();
            if (!left) cDisplay::Instance()->Render(battle.GetCameraX(screen), battle.GetCameraY(screen));
        }
        if (left) std::printf("%7d %6lld.%03lld  battle left\n", frame, ms / 1000, ms % 1000);
        std::printf("summary: map %d \"%s\" seed %u %s dt %s, %d frames, %lld.%03lld s\n", o.map,
                    battle.GetMap().name.c_str(), o.seed, o.user ? "user side 0" : "demonstration",
                    o.dt > 0 ? std::to_string(o.dt).c_str() : "16/17/17", frame, ms / 1000, ms % 1000);
        watch.PrintSummary();
    }
    std::printf("digest %016" PRIx64 "\n", BattleDigest(battle));
    battle.End();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    cOptions options;
    int status = ParseOptions(argc, argv, options);
    if (status != 0) return status < 0 ? 0 : status;
    if (chdir(options.data) != 0) {
        std::fprintf(stderr, "battle_runner: cannot enter the data folder %s\n", options.data);
        return 1;
    }
    // The battle would start on an empty field without its map; a tool had better say so.
    char mapPath[100];
    std::snprintf(mapPath, sizeof mapPath, "maps/map%02d.map", options.map);
    if (access(mapPath, R_OK) != 0) {
        std::fprintf(stderr, "battle_runner: no %s in %s\n", mapPath, options.data);
        return 1;
    }
    SDL_Surface* screen = OpenScreen();
    if (!screen) return 1;
    cDisplay::Instance()->Init(screen);
    if (cImageBank::Instance()->LoadAll(screen) != 0) {
        std::fprintf(stderr, "battle_runner: cannot load the images of %s\n", options.data);
        return 1;
    }
    status = Play(options, screen);
    cDisplay::Instance()->ClearLayers();
    cImageBank::Instance()->FreeAll();
    SDL_Quit();
    return status;
}
