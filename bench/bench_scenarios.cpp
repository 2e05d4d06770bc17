#include "bench_scenarios.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "battle/forces/infantry.h"
#include "battle/forces/team.h"
#include "battle/forces/vehicles.h"
#include "battle/world/battle.h"
#include "battle/world/projectile.h"
#include "frame/app.h"
#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

const int kFieldWidth = 4000;
const float kScreen = 320.0f;
const float kCentre = 0.5f * (kFieldWidth - kScreen);  // the held camera's left edge
const int kStressUnitsPerSide = 150;
const int kShrapnelBurst = 20;
const float kClusterSpan = 40.0f;
const int kCrazyShrapnel = 1;
// High enough that a burst's pieces fly for about half a second before they come down among the
// units: bursts at their height would land at once, each in a spray of splats, and the splats
// would outnumber everything else a hundred to one.
const float kBurstLow = 40.0f, kBurstHigh = 120.0f;

}  // namespace

std::vector<cScenario> DefaultScenarios(int warmup, int frames) {
    auto w = [warmup](int d) { return warmup > 0 ? warmup : d; };
    auto f = [frames](int d) { return frames > 0 ? frames : d; };
    std::vector<cScenario> list = {
        {"floor", ScenarioFloor, 0, 0, 1, w(60), f(3600)},
        {"menu", ScenarioMenu, 0, 0, 1, w(60), f(3600)},
        {"pan", ScenarioPan, BenchFieldMap, 0, 1, w(60), f(1840)},
    };
    for (int map = 0; map < 5; ++map) {
        char name[16];
        std::snprintf(name, sizeof name, "demo%d", map);
        list.push_back({name, ScenarioDemo, map, 0, 1, w(1800), f(3600)});
    }
    for (int scale : {1, 2, 4}) {
        char name[32];
        std::snprintf(name, sizeof name, "stress%dx", scale);
        list.push_back({name, ScenarioStress, BenchFieldMap, kStressUnitsPerSide * scale, 1, w(300), f(1200)});
        std::snprintf(name, sizeof name, "stress%dx-wide", scale);
        list.push_back({name, ScenarioStress, BenchFieldMap, kStressUnitsPerSide * scale, scale, w(300), f(1200)});
    }
    // The most a battle can field: both sides at the most they may hold, on one screen.
    list.push_back({"limit", ScenarioStress, BenchFieldMap, cTeam::MaxUnits, 1, w(300), f(1200)});
    list.push_back({"cluster", ScenarioCluster, BenchFieldMap, cTeam::MaxUnits, 1, w(300), f(1200)});
    for (int effects : {0, 1, 4, 8}) {
        char name[16];
        std::snprintf(name, sizeof name, "mixer%d", effects);
        list.push_back({name, ScenarioMixer, 0, 0, 1, w(60), f(600), effects, true});
    }
    list.push_back({"mixer8-flat", ScenarioMixer, 0, 0, 1, w(60), f(600), 8, false});
    return list;
}

bool WriteBenchField(const char* mapsFolder) {
    char path[512];
    std::snprintf(path, sizeof path, "%s/map%02d.map", mapsFolder, BenchFieldMap);
    FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f, "BENCH FIELD\n0\n%d\n-1000000\n0\n", kFieldWidth);
    return std::fclose(f) == 0;
}

cScenarioRunner::cScenarioRunner(cApp& app_) : app(app_) {}

cScenarioRunner::~cScenarioRunner() { delete burst; }

// As the main loop starts and leaves a battle: the menus' screens go while it runs.
bool cScenarioRunner::Begin(const cScenario& s) {
    scenario = s;
    seed = 12345;
    placed = 0;
    if (s.kind == ScenarioMixer) return mixer.Begin(s.effects, s.positioned);
    inBattle = s.kind != ScenarioFloor && s.kind != ScenarioMenu;
    if (!inBattle) return true;
    if (s.kind == ScenarioStress && !burst) {
        burst = new cRenderable(LayerOverlay, ImageShrapnel, 0.0f, 0.0f, 0);
        burst->visible = false;
    }
    cSettings* settings = cSettings::Instance();
    settings->map = s.map;
    settings->userTeam = 0;
    settings->demoMode = s.kind == ScenarioPan ? 0 : 1;  // the pan's field keeps one side still
    settings->difficulty = 0;
    settings->startLives = 3;
    settings->shrapnel = s.kind == ScenarioStress ? kCrazyShrapnel : 0;
    app.frontend.DestroyScreens();
    SeedRandom(1);
    app.battle.Start();
    app.inBattle = 1;
    return true;
}

void cScenarioRunner::End() {
    if (scenario.kind == ScenarioMixer) mixer.End();
    if (!inBattle) return;
    if (app.inBattle) app.battle.End();
    app.inBattle = 0;
    app.frontend.Start();
    inBattle = false;
}

bool cScenarioRunner::Pass(int dt) {
    if (scenario.kind == ScenarioMixer) {
        mixer.Pass();
        return true;
    }
    app.Pass(dt);
    return !inBattle || app.inBattle;
}

void cScenarioRunner::HoldCamera(float x) {
    cBattle& b = app.battle;
    b.cameraLocked = true;
    b.leaveWhenUnlocked = false;
    b.lockTime = INT_MAX / 2;
    b.cameraX = x;
    b.cameraY = 0.0f;
}

void cScenarioRunner::BeforePass(int frame) {
    const cScenario& s = scenario;
    if (s.kind == ScenarioMixer) {
        const int pattern[3] = {16, 17, 17};
        mixer.BeforePass(pattern[frame % 3]);
    } else if (s.kind == ScenarioPan) {
        float across = static_cast<float>(kFieldWidth) - kScreen;
        int measured = frame - s.warmup;
        HoldCamera(measured <= 0 ? 0.0f : across * static_cast<float>(measured) / static_cast<float>(s.frames - 1));
    } else if (s.kind == ScenarioStress) {
        HoldCamera(kCentre);
        float half = 0.5f * kScreen * static_cast<float>(s.spread);
        float mid = kCentre + 0.5f * kScreen;
        float lo = mid - half, hi = mid + half;
        // Each side in its own half, facing the other across the middle (a tank placed on an
        // enemy soldier crushes him at once), and healed before every pass.
        for (int side = 0; side < 2; ++side) {
            cTeam* team = app.battle.GetTeam(side);
            Heal(team);
            TopUpUnits(team, s.units, side == 0 ? lo : mid, side == 0 ? mid : hi);
        }
        TopUpProjectiles(2 * s.units, lo, hi);
        TopUpEffects(2 * s.units, lo, hi);
    } else if (s.kind == ScenarioCluster) {
        HoldCamera(kCentre);
        float mid = kCentre + 0.5f * kScreen;
        // Healed and disarmed like the stress, or the heap blows itself up in its first second.
        Disarm();
        for (int side = 0; side < 2; ++side) {
            Heal(app.battle.GetTeam(side));
            TopUpUnits(app.battle.GetTeam(side), s.units, mid - 0.5f * kClusterSpan, mid + 0.5f * kClusterSpan);
        }
    }
}

// Every shot harmless: at this density one vehicle's end sends its crazy shrapnel through the
// whole side, each death blows up more vehicles, and the side is gone in a few frames, sprayed
// into tens of thousands of splats. The shots still fly, test the units' pixels and splat where
// they hit.
void cScenarioRunner::Disarm() {
    for (cProjectile* p : app.battle.GetProjectiles().list) p->damage = 0;
}

void cScenarioRunner::Heal(cTeam* team) {
    for (cUnit* u : team->units)
        if (u->health > 0) u->health = u->maxHealth;
}

float cScenarioRunner::Random(float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

// Units that left the band go as if into a bunker; new ones of every kind take their places,
// five soldiers to each vehicle of a kind.
void cScenarioRunner::TopUpUnits(cTeam* team, int target, float lo, float hi) {
    int inside = 0;
    for (cUnit* u : team->units) {
        if (u->absorbed) continue;
        if (u->position.x < lo - 32.0f || u->position.x > hi)
            u->Absorb();
        else
            ++inside;
    }
    for (; inside < target; ++inside, ++placed) {
        float x = Random(lo, hi - 32.0f);
        int kind = placed % 8;
        cUnit* u = nullptr;
        if (kind == 5)
            u = new cTank(x, team->index);
        else if (kind == 6)
            u = new cTruck(x, team->index);
        else if (kind == 7)
            u = new cVan(x, team->index);
        else
            u = new cInfantry(x, team->index, kind == 4);
        team->units.push_back(u);
    }
}

void cScenarioRunner::TopUpProjectiles(int target, float lo, float hi) {
    cProjectiles& list = app.battle.GetProjectiles();
    while (static_cast<int>(list.list.size()) < target) {
        burst->SetPosition(Random(lo, hi), Random(kBurstLow, kBurstHigh));
        list.AddShrapnel(burst, kShrapnelBurst);
    }
    Disarm();
}

void cScenarioRunner::TopUpEffects(int target, float lo, float hi) {
    cEffects& effects = app.battle.GetEffects();
    cTeam* team = app.battle.GetTeam(0);
    for (int n = 0; static_cast<int>(effects.list.size()) < target; ++n) {
        if (n % 3 == 0 || team->units.empty()) {
            effects.AddSmoke(Random(lo, hi), Random(40.0f, 220.0f));
        } else {
            cUnit* source = team->units[static_cast<size_t>(Random(0.0f, static_cast<float>(team->units.size()) - 0.01f))];
            if (n % 3 == 1)
                effects.AddFireworksShell(source);
            else
                effects.AddSplats(source);
        }
    }
}

int cScenarioRunner::Units() const {
    if (!inBattle || !app.inBattle) return 0;
    cBattle& b = app.battle;
    return static_cast<int>(b.GetTeam(0)->units.size() + b.GetTeam(1)->units.size());
}

int cScenarioRunner::Projectiles() const {
    return inBattle && app.inBattle ? static_cast<int>(app.battle.GetProjectiles().list.size()) : 0;
}

int cScenarioRunner::Effects() const {
    if (scenario.kind == ScenarioMixer) return mixer.Playing();
    return inBattle && app.inBattle ? static_cast<int>(app.battle.GetEffects().list.size()) : 0;
}
