// The situations the battle benchmark measures, and the game state it runs them in: the real
// main loop's pass (cApp::Pass) over the menus or a battle, with the benchmark placing objects
// and holding the camera between passes where a scenario asks for it.
#ifndef ROTORFRONT_BENCH_BENCH_SCENARIOS_H
#define ROTORFRONT_BENCH_BENCH_SCENARIOS_H

#include <cstdint>
#include <string>
#include <vector>

#include "bench_mixer.h"

class cApp;
class cRenderable;
class cTeam;

enum ScenarioKind {
    ScenarioFloor = 0,  // a bare clear and flip of the screen
    ScenarioMenu,       // the main menu of the real front end
    ScenarioPan,        // the camera across the whole width of a field without map objects
    ScenarioDemo,       // a demonstration battle on one of the game's maps
    ScenarioStress,     // both sides' units, as many pieces of crazy shrapnel, at least as many effects
    ScenarioCluster,    // both sides' full 50 units heaped on one spot
    ScenarioMixer,      // the mixer's callback alone, over a held device (bench_mixer.h)
};

struct cScenario {
    std::string name;
    ScenarioKind kind;
    int map;      // the map a demonstration plays
    int units;    // the stress's and the cluster's units per side
    int spread;   // the stress's band of objects, in screen widths around the camera
    int warmup;   // passes before the measured ones
    int frames;   // measured passes
    int effects = 0;          // the mixer's effects playing
    bool positioned = true;   // ... each with the game's position effect
};

// The scenarios in the order they run; `frames` and `warmup` of 0 keep each one's defaults.
std::vector<cScenario> DefaultScenarios(int warmup, int frames);

// The field the pan, the stress and the clusters play on: 4000 px wide, no map objects, and a
// debt the computer's purchases never pay off, so that only the benchmark places units.
const int BenchFieldMap = 90;
bool WriteBenchField(const char* mapsFolder);

class cScenarioRunner {
public:
    explicit cScenarioRunner(cApp& app);
    ~cScenarioRunner();

    // False when the scenario cannot be played here (the mixer's, without its sounds).
    bool Begin(const cScenario& s);
    // The benchmark's work before pass `frame` (0 is the first warm-up pass).
    void BeforePass(int frame);
    // The main loop's pass; false when the battle left.
    bool Pass(int dt);
    void End();

    int Units() const;
    int Projectiles() const;
    int Effects() const;

private:
    void HoldCamera(float x);
    void Disarm();
    void Heal(cTeam* team);
    void TopUpUnits(cTeam* team, int target, float lo, float hi);
    void TopUpProjectiles(int target, float lo, float hi);
    void TopUpEffects(int target, float lo, float hi);
    float Random(float lo, float hi);

    cApp& app;
    cScenario scenario;
    bool inBattle = false;
    uint32_t seed = 12345;
    int placed = 0;  // units the benchmark placed, which picks the next one's kind
    cRenderable* burst = nullptr;  // where the stress's shrapnel bursts, in the sky; never drawn
    cMixerScenario mixer;
};

#endif
