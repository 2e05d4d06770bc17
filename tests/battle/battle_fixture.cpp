#include "battle/battle_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "battle/forces/unit.h"
#include "battle/world/map_object.h"
#include "battle/world/projectile.h"
#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/image_bank.h"
#include "frame/input.h"
#include "frame/settings.h"

namespace {

void LinkDataFolder(const char* name) {
    std::string target = std::string(ROTORFRONT_DATA_DIR) + "/" + name;
    rmdir(name);  // the fixture's empty folder
    ASSERT_EQ(symlink(target.c_str(), name), 0) << target;
}

void CopyMaps() {
    std::string cmd = std::string("cp '") + ROTORFRONT_DATA_DIR + "'/maps/*.map maps/";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

struct cDigest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Int(int v) { Bytes(&v, sizeof v); }
    void Float(float v) { Bytes(&v, sizeof v); }
    void Object(const cRenderable& r) {
        Float(r.position.x);
        Float(r.position.y);
        Float(r.velocity.x);
        Float(r.velocity.y);
        Int(r.frame);
        Int(r.visible ? 1 : 0);
    }
};

}  // namespace

void cBattleTest::SetUp() {
    cSdlTest::SetUp();
    LinkDataFolder("images");
    CopyMaps();
    ASSERT_EQ(cImageBank::Instance()->LoadAll(screen), 0);
    cInput::Instance()->buttons = 0;
    battle = cBattle::Instance();
}

void cBattleTest::TearDown() {
    if (battle) battle->End();
    cImageBank::Instance()->FreeAll();
    cSdlTest::TearDown();
}

void cBattleTest::StartBattle(int map, unsigned seed) {
    cSettings::Instance()->map = map;
    std::srand(seed);
    battle->Start();
}

void cBattleTest::WriteMap(int index, const std::string& text) {
    char path[100];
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

uint64_t cBattleTest::Digest() {
    cDigest d;
    for (int t = 0; t < 2; ++t) {
        cTeam* team = Team(t);
        d.Int(team->cash);
        d.Int(static_cast<int>(team->units.size()));
        for (cUnit* u : team->units) {
            d.Object(*u);
            d.Int(u->health);
            d.Int(u->GetType());
        }
        cChopper* c = team->chopper;
        d.Object(*c);
        d.Int(c->health);
        d.Float(c->fuel);
        d.Int(c->ammo);
        d.Int(c->bombs);
        d.Int(c->rockets);
        d.Int(static_cast<int>(c->passengers.size()));
    }
    for (cMapObject* o : battle->GetMap().objects) {
        d.Object(*o);
        d.Int(o->team);
        d.Int(o->hitPoints);
    }
    for (cProjectile* p : battle->GetProjectiles().list) d.Object(*p);
    for (cRenderable* e : battle->GetEffects().list) d.Object(*e);
    return d.h;
}
