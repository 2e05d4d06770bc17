/*
 * Prepares and drives a headless battle for the tests. SetUp links the build's image folder into
 * the test's folder, copies the fixture maps, loads every image and clears the pad buttons before
 * taking the battle singleton; TearDown ends any battle and frees the images. StartBattle sets the
 * map index and the seed before starting, then Step and Run advance the battle one fixed frame at
 * a time.
 */
#include "battle/battle_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/numeric.h"
#include "frame/settings.h"
#include "support/battle_digest.h"

namespace {

void LinkDataFolder(const char* name) {
    std::string target = std::string(ROTORFRONT_DATA_DIR) + "/" + name;
    // symlink fails when the name already exists, so the empty folder has to go first.
    rmdir(name);  // the fixture's empty folder
    ASSERT_EQ(symlink(target.c_str(), name), 0) << target;
}

// The fixture maps, which stay as they were when the tests' expectations were written, whatever
// becomes of the shipped ones.
void CopyMaps() {
    // The glob stays outside the quotes so the shell expands it; a failing cp fails the setup.
    std::string cmd = std::string("cp '") + ROTORFRONT_FIXTURE_DIR + "'/maps/*.map maps/";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace

void cBattleTest::SetUp() {
    cSdlTest::SetUp();
    LinkDataFolder("images");
    CopyMaps();
    ASSERT_EQ(cImageBank::Instance()->LoadAll(screen), 0);
    // The input singleton outlives each test, so buttons left by the last one would reach the
    // first Step.
    cInput::Instance()->buttons = 0;
    battle = cBattle::Instance();
}

void cBattleTest::TearDown() {
    // Null when SetUp stopped before taking the battle.
    if (battle) battle->End();
    cImageBank::Instance()->FreeAll();
    cSdlTest::TearDown();
}

void cBattleTest::StartBattle(int map, unsigned seed) {
    cSettings::Instance()->map = map;
    SeedRandom(seed);
    battle->Start();
}

void cBattleTest::WriteMap(int index, const std::string& text) {
    char path[100];
    // With %02d, index 3 becomes "maps/map03.map".
    std::snprintf(path, sizeof path, "maps/map%02d.map", index);
    WriteTextFile(path, text);
}

int cBattleTest::Step(int dt) {
    cInput::Instance()->Poll();
    int r = battle->Update(dt);
    if (r != FlowQuit) {
        float camX = battle->GetCameraX(screen);
        float camY = battle->GetCameraY(screen);
        cDisplay::Instance()->Render(camX, camY);
    }
    return r;
}

int cBattleTest::Run(int frames, int dt) {
    for (int i = 0; i < frames; ++i) {
        if (Step(dt) == FlowQuit) return FlowQuit;
    }
    return FlowNone;
}

uint64_t cBattleTest::Digest() { return BattleDigest(*battle); }
