// Plays one battle headless, as fast as the machine allows, and prints what happened in it: a
// line per purchase, capture, lost helicopter, helicopter serviced to full on its pad, fallen
// van, van at the enemy pad and outcome, then a summary with a digest of the final state. The
// same arguments always give the same battle, unless --audio opens the sound device: then which
// effect variant plays depends on which channels the mixer thread has freed, in real time, and
// the digest need not repeat.
//
//   build/bench/battle_runner --map 0 --seed 1 --minutes 5
#include <SDL.h>
#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "audio/audio_system.h"
#include "battle/world/battle.h"
#include "battle_watch.h"
#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/numeric.h"
#include "frame/settings.h"
#include "players.h"
#include "support/battle_digest.h"

namespace {

struct cOptions {
    int map = 0;
    unsigned seed = 1;
    double minutes = 5.0;
    int dt = 0;  // 0: the 60 Hz pattern
    int difficulty = 0;
    bool user = false;
    const char* player = nullptr;  // a scripted player's name
    PlayerPolicy policy = nullptr;
    int team = 0;
    int lives = 3;  // START LIVES as the game's options screen sets them
    bool audio = false;
    bool again = false;
    const char* data = ROTORFRONT_DATA_DIR;
};

// SIGTERM or SIGINT, once caught: the frame loop ends the run there, with its summary. SDL would
// turn them into a quit event, which nothing here reads, and a time limit around a long run
// could never end it cleanly.
volatile std::sig_atomic_t stopSignal = 0;

void CatchStop(int signal) { stopSignal = signal; }

// Before SDL_Init, which leaves a handler it finds in place. A signal the runner was started
// ignoring (SIGINT in a shell's background job) stays ignored, as SDL keeps it.
void CatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = CatchStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction old = {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

// 1000 / 60 ms in whole milliseconds, as a paced main loop sees it.
const int kPattern[3] = {16, 17, 17};

// With --audio the runner presses the next-song button this often, in game time: a song lasts
// over a minute of real time, and the game runs far faster than that.
const long long kNextSongMs = 20000;

void Usage(FILE* to) {
    std::fprintf(to,
                 "usage: battle_runner [--map N] [--seed S] [--minutes M] [--dt MS] [--difficulty 0-2]\n"
                 "                     [--user | --player NAME] [--team green|blue] [--lives N]\n"
                 "                     [--audio] [--again] [--data DIR]\n"
                 "  --map N         map index, maps/mapNN.map (default 0)\n"
                 "  --seed S        random seed (default 1)\n"
                 "  --minutes M     game time to play, fractions allowed (default 5)\n"
                 "  --dt MS         fixed frame time (default 16, 17, 17 in turn: 60 frames a second)\n"
                 "  --difficulty D  0 easy, 1 medium, 2 hard (default 0)\n"
                 "  --user          the user's side is a player's side that nobody steers (default:\n"
                 "                  the demonstration)\n"
                 "  --player NAME   a scripted player plays the user's side through the pad: %s\n"
                 "  --team T        the user's team, green (side 0, the default) or blue (side 1)\n"
                 "  --lives N       START LIVES, 1 to 20 (default 3)\n"
                 "  --audio         open the sound device (SDL_AUDIODRIVER chooses the driver) and ask\n"
                 "                  for the next song every %lld s; effects then draw their variants\n"
                 "                  as channels free up in real time, so the digest need not repeat\n"
                 "  --again         when a battle ends before the time is up, the next starts on the same\n"
                 "                  map, as DEMO MODE chosen again, so that the whole time is played\n"
                 "  --data DIR      folder with images/ and maps/ (default %s)\n",
                 PlayerNames(), kNextSongMs / 1000, ROTORFRONT_DATA_DIR);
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
        } else if (!std::strcmp(a, "--audio")) {
            o.audio = true;
            continue;
        } else if (!std::strcmp(a, "--again")) {
            o.again = true;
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
        } else if (!std::strcmp(a, "--player")) {
            o.player = v;
            o.policy = FindPlayer(v);
            ok = o.policy != nullptr;
        } else if (!std::strcmp(a, "--team")) {
            ok = !std::strcmp(v, "green") || !std::strcmp(v, "blue");
            o.team = std::strcmp(v, "blue") ? 0 : 1;
        } else if (!std::strcmp(a, "--lives")) {
            ok = ParseInt(v, 1, 20, o.lives);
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

// The sound device in a run with --audio, driven as the main loop drives it, and what it did:
// the songs started (the first included) and how busy the effect channels were.
class cAudioRun {
public:
    explicit cAudioRun(bool enabled) : on(enabled) {}

    // Once the battle is made: the audio system reaches it through its instance, and opening
    // starts the first song.
    bool Open() {
        if (!on) return true;
        if (cAudioSystem::Instance()->Open() != 0) {
            std::fprintf(stderr, "battle_runner: cannot open the audio device: %s%s\n", SDL_GetError(),
                         std::getenv("SDL_AUDIODRIVER") ? "" : " (SDL_AUDIODRIVER=dummy needs no sound card)");
            return false;
        }
        CountSong();
        return true;
    }
    void Close() {
        if (on) cAudioSystem::Instance()->Close();
    }
    // Before the battle's frame; endMs is the game time at its end.
    void BeforeFrame(int dt, long long endMs) {
        if (!on) return;
        cAudioSystem* audio = cAudioSystem::Instance();
        if (endMs >= nextSongMs) {
            audio->nextSongRequested = true;  // what the next-song button does
            nextSongMs += kNextSongMs;
        }
        audio->Update(dt);
        CountSong();
    }
    void AfterFrame() {
        if (!on) return;
        int busy = 0;
        for (const cAudioEvent* event : cAudioSystem::Instance()->channelEvents) busy += event ? 1 : 0;
        if (busy > 0) ++framesWithEffects;
        if (busy > mostChannels) mostChannels = busy;
        ++frames;
    }
    void PrintSummary() const {
        if (!on) return;
        std::printf("audio: %d songs started, effects playing in %d of %d frames, up to %d at once\n", songs,
                    framesWithEffects, frames, mostChannels);
    }

private:
    void CountSong() {
        const cAudioSystem* audio = cAudioSystem::Instance();
        if (audio->music && audio->currentSong != lastSong) {
            ++songs;
            lastSong = audio->currentSong;
        }
    }

    bool on;
    long long nextSongMs = kNextSongMs;
    int lastSong = -1;
    int songs = 0;
    int frames = 0;
    int framesWithEffects = 0;
    int mostChannels = 0;
};

// Who plays the user's side, for the summary: today's words for side 0 at 3 lives.
std::string Sides(const cOptions& o) {
    std::string who = o.policy ? std::string("player ") + o.player + " side " : std::string("user side ");
    if (!o.user && !o.policy) return o.team == 0 ? "demonstration" : "demonstration side 1";
    who += std::to_string(o.team);
    if (o.lives != 3) who += " lives " + std::to_string(o.lives);
    return who;
}

// The battle as the main loop runs it, less the clock; the pad is a scripted player's or nobody's.
int Play(const cOptions& o, SDL_Surface* screen) {
    cSettings* settings = cSettings::Instance();
    settings->demoMode = o.user || o.policy ? 0 : 1;
    settings->userTeam = o.team;
    settings->map = o.map;
    settings->difficulty = o.difficulty;
    settings->shrapnel = 0;
    settings->startLives = o.lives;
    cInput::Instance()->buttons = 0;

    cBattle battle;
    cAudioRun audio(o.audio);
    if (!audio.Open()) return 1;
    SeedRandom(o.seed);
    const long long limitMs = static_cast<long long>(o.minutes * 60000.0);
    long long ms = 0;
    int frame = 0;
    for (bool more = true; more;) {
        battle.Start();
        bool left = false;
        {
            cBattleWatch watch(battle, stdout);
            std::unique_ptr<cScriptedPlayer> player;
            if (o.policy) player.reset(new cScriptedPlayer(o.policy, o.team));
            while (ms < limitMs && !left && !stopSignal) {
                int dt = o.dt > 0 ? o.dt : kPattern[frame % 3];
                ++frame;
                ms += dt;
                if (player) player->BeforeFrame(ms);
                watch.BeforeFrame(frame, ms);
                audio.BeforeFrame(dt, ms);
                left = battle.Update(dt) == FlowQuit;
                watch.AfterFrame();
                audio.AfterFrame();
                if (left) break;
                float camX = battle.GetCameraX(screen), camY = battle.GetCameraY(screen);
                cDisplay::Instance()->Render(camX, camY);
                if (player) player->AfterDraw(battle, camX, ms);
            }
            if (left) std::printf("%7d %6lld.%03lld  battle left\n", frame, ms / 1000, ms % 1000);
            if (stopSignal)
                std::printf("%7d %6lld.%03lld  stopped by %s\n", frame, ms / 1000, ms % 1000,
                            stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
            std::printf("summary: map %d \"%s\" seed %u %s dt %s, %d frames, %lld.%03lld s\n", o.map,
                        battle.GetMap().name.c_str(), o.seed, Sides(o).c_str(),
                        o.dt > 0 ? std::to_string(o.dt).c_str() : "16/17/17", frame, ms / 1000, ms % 1000);
            watch.PrintSummary();
        }
        // The random sequence runs on into the next battle, as it does in the game.
        more = o.again && left && ms < limitMs && !stopSignal;
        if (more) battle.End();
    }
    audio.PrintSummary();
    std::printf("digest %016" PRIx64 "\n", BattleDigest(battle));
    battle.End();
    audio.Close();
    // A stopped run says so, as a shell reports a process the signal ended.
    return stopSignal ? 128 + stopSignal : 0;
}

}  // namespace

// Reads the screen's first and last byte and nothing else, so that an instruction counter that
// watches this function's loads learns where the framebuffer lies: the count's cycle model takes
// the handheld's framebuffer for uncached memory (bench/README.md).
__attribute__((noinline)) void ShowScreenToCounter(const volatile uint8_t* first, const volatile uint8_t* last) {
    (void)*first;
    (void)*last;
}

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
    CatchStopSignals();
    SDL_Surface* screen = OpenScreen();
    if (!screen) return 1;
    const uint8_t* pixels = static_cast<const uint8_t*>(screen->pixels);
    ShowScreenToCounter(pixels, pixels + screen->pitch * screen->h - 1);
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
