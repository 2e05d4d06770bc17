// The hit test every projectile ends its update with, and the list that owns them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/world/missile.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"
#include "world_fixture.h"

using ProjectileTest = cWorldTest;

namespace {

// The number of splats one burst throws, when it is the next thing to draw from `seed`.
int BurstAfter(unsigned seed) {
    SeedRandom(seed);
    return 15 + RandomInt(15);
}

}  // namespace

TEST_F(ProjectileTest, AHitTakesFullDamageFromEveryHostileTargetAndEndsOnceWithOneBurst) {
    // Two units and the helicopter of each side all cover the pixel where a still shot sits.
    const float x = kClearX, y = 100.0f;
    cUnit* units[2][2] = {{AddUnit(0, x - 5, y - 5), AddUnit(0, x - 10, y - 10)},
                          {AddUnit(1, x - 5, y - 5), AddUnit(1, x - 10, y - 10)}};
    for (int t = 0; t < 2; ++t) {
        Chopper(t)->SetImageGroup(&solid);
        Chopper(t)->frame = 0;
        Chopper(t)->SetPosition(x - 8, y - 8);
    }
    units[1][1]->health = 0;  // already dying: still stops the shot

    struct Case {
        const char* what;
        int team;  // 2: shrapnel
        bool hitsTeam[2];
    };
    const Case cases[] = {
        {"team 0 bullet", 0, {false, true}},
        {"team 1 bullet", 1, {true, false}},
        {"shrapnel", 2, {true, true}},
    };
    cRenderable* still = Source(x, y);
    for (const Case& c : cases) {
        if (c.team == 2)
            Projectiles().AddShrapnel(still, 1);  // a 0 x 0 source: it starts on the source's corner
        else
            Projectiles().AddAimedBullet(c.team, still, cVector2(), cVector2(), -1);
        cProjectile* p = Projectiles().list.back();
        p->SetVelocity(0.0f, 0.0f);
        int before[2][3];
        for (int t = 0; t < 2; ++t) {
            before[t][0] = units[t][0]->health;
            before[t][1] = units[t][1]->health;
            before[t][2] = Chopper(t)->health;
        }
        int damage = p->damage;
        Effects().Clear();
        int splats = BurstAfter(11);
        SeedRandom(11);
        EXPECT_EQ(Projectiles().Update(20), 0);

        EXPECT_TRUE(Projectiles().list.empty()) << c.what;
        EXPECT_EQ(static_cast<int>(Effects().list.size()), splats) << c.what;
        for (int t = 0; t < 2; ++t) {
            int taken = c.hitsTeam[t] ? damage : 0;
            EXPECT_EQ(units[t][0]->health, before[t][0] - taken) << c.what << " team " << t;
            EXPECT_EQ(units[t][1]->health, before[t][1] - taken) << c.what << " team " << t;
            EXPECT_EQ(Chopper(t)->health, before[t][2] - taken) << c.what << " team " << t;
        }
    }
}

TEST_F(ProjectileTest, MapObjectsAreHitByTheProjectilesTheyAreHostileTo) {
    const float x = kClearX, y = 100.0f;
    struct Case {
        int objectTeam;
        bool hitByProjectiles;
        int projectileTeam;
        bool hit;
    };
    const Case cases[] = {
        {1, true, 0, true},  {0, true, 0, false}, {0, true, 1, true},  {2, true, 0, true},
        {2, true, 1, true},  {0, true, 2, true},  {1, true, 2, true},  {1, false, 0, false},
        {2, false, 2, false},
    };
    cRenderable* still = Source(x, y);
    for (const Case& c : cases) {
        cMapObject* o = AddObject(c.objectTeam, c.hitByProjectiles, x - 5, y - 5);
        if (c.projectileTeam == 2)
            Projectiles().AddShrapnel(still, 1);
        else
            Projectiles().AddAimedBullet(c.projectileTeam, still, cVector2(), cVector2(), -1);
        cProjectile* p = Projectiles().list.back();
        p->SetVelocity(0.0f, 0.0f);
        int damage = p->damage;
        Projectiles().Update(20);
        EXPECT_EQ(o->hitPoints, c.hit ? 1000 - damage : 1000) << c.objectTeam << " by " << c.projectileTeam;
        EXPECT_EQ(Projectiles().list.empty(), c.hit) << c.objectTeam << " by " << c.projectileTeam;
        o->hitByProjectiles = false;  // out of the way of the next case
        Projectiles().Clear();
    }

    // Two enemy units and a hostile bunker in one frame: all three take it, one burst.
    cUnit* a = AddUnit(1, x - 5, y - 5);
    cUnit* b = AddUnit(1, x - 10, y - 10);
    cMapObject* bunker = AddObject(1, true, x - 8, y - 8);
    Projectiles().AddAimedBullet(0, still, cVector2(), cVector2(), -1);
    int damage = Projectiles().list.back()->damage;
    Effects().Clear();
    int splats = BurstAfter(5);
    SeedRandom(5);
    Projectiles().Update(20);
    EXPECT_EQ(a->health, 100 - damage);
    EXPECT_EQ(b->health, 100 - damage);
    EXPECT_EQ(bunker->hitPoints, 1000 - damage);
    EXPECT_EQ(static_cast<int>(Effects().list.size()), splats);
}

TEST_F(ProjectileTest, TheTopEdgeEndsTheShotOnlyBeyondTheGroundLine) {
    struct Case {
        float y;
        bool ends;
    };
    const Case cases[] = {{236.0f, false}, {std::nextafter(236.0f, 300.0f), true}, {240.0f, true}};
    for (const Case& c : cases) {
        Projectiles().AddAimedBullet(0, Source(kClearX, c.y), cVector2(), cVector2(), -1);
        Effects().Clear();
        Projectiles().Update(20);
        EXPECT_EQ(Projectiles().list.empty(), c.ends) << c.y;
        EXPECT_EQ(Effects().list.empty(), !c.ends) << c.y;  // splats only when it ends
        Projectiles().Clear();
    }
}

TEST_F(ProjectileTest, AMissileOutlivingItsTargetForgetsItAndTheOtherWayRound) {
    cRenderable* target = new cRenderable(LayerVehicles, ImageRocket, kClearX, 50.0f, 0);
    Projectiles().AddMissile(0, Source(kClearX, 100.0f), target, 0.0f, 0.0f);
    cProjectile* first = Projectiles().list.back();
    ASSERT_EQ(target->listeners.size(), 1u);
    delete target;  // tells the missile, which lets go
    EXPECT_EQ(first->target, nullptr);
    EXPECT_EQ(Projectiles().FindMissileTargeting(target), nullptr);
    Projectiles().Clear();  // deleting it now touches nothing of the target

    cRenderable* other = Source(kClearX, 50.0f, 0.0f, 0.0f, &solid);
    Projectiles().AddMissile(0, Source(kClearX, 100.0f), other, 0.0f, 0.0f);
    Projectiles().Clear();
    EXPECT_TRUE(other->listeners.empty());  // the missile stopped watching when it went
}

TEST_F(ProjectileTest, FindMissileTargetingAnswersTheOldestHomingOnTheObject) {
    cRenderable* launcher = Source(kClearX, 100.0f);
    cRenderable* prey = Source(kClearX + 100.0f, 100.0f, 0.0f, 0.0f, &solid);
    cRenderable* bystander = Source(kClearX + 200.0f, 100.0f, 0.0f, 0.0f, &solid);
    Projectiles().AddBullet(0, launcher, true, 0.0f, 0.0f);
    Projectiles().AddMissile(0, launcher, bystander, 0.0f, 0.0f);
    Projectiles().AddMissile(0, launcher, prey, 0.0f, 0.0f);
    Projectiles().AddMissile(0, launcher, prey, 0.0f, 0.0f);
    EXPECT_EQ(Projectiles().FindMissileTargeting(prey), Projectiles().list[2]);
    EXPECT_EQ(Projectiles().FindMissileTargeting(bystander), Projectiles().list[1]);
    EXPECT_EQ(Projectiles().FindMissileTargeting(launcher), nullptr);
}

namespace {

// Finishes when told to, and writes down when it is told to go and when it is deleted.
class cProbe : public cProjectile {
public:
    cProbe(char name_, std::string* log_, const cProjectiles* owner_)
        : cProjectile(ImageBullet, kClearX, 100.0f, 0, 0), name(name_), log(log_), owner(owner_) {}
    ~cProbe() override {
        bool listed = std::find(owner->list.begin(), owner->list.end(), this) != owner->list.end();
        *log += std::string("delete ") + name + (listed ? " (still listed) " : " ");
    }
    int Update(int) override { return finishes ? 1 : 0; }
    ProjectileType GetType() const override { return ProjectileBullet; }
    void OnRemove() override { *log += std::string("remove ") + name + " "; }

    bool finishes = false;
    char name;
    std::string* log;
    const cProjectiles* owner;
};

}  // namespace

TEST_F(ProjectileTest, TheListRemovesTheFinishedInOrderAfterTheWalkAndClearsSilently) {
    EXPECT_EQ(Projectiles().Update(20), 0);  // empty: nothing to do
    Projectiles().AddShrapnel(Source(kClearX, 100.0f), 0);
    Projectiles().AddShrapnel(Source(kClearX, 100.0f), -1);
    EXPECT_TRUE(Projectiles().list.empty());

    std::string log;
    cProbe* probes[5];
    for (int i = 0; i < 5; ++i) {
        probes[i] = new cProbe(static_cast<char>('a' + i), &log, &Projectiles());
        Projectiles().list.push_back(probes[i]);
    }
    probes[1]->finishes = probes[2]->finishes = probes[4]->finishes = true;
    EXPECT_EQ(Projectiles().Update(20), 0);
    // Each is told, taken out and deleted before the next is told.
    EXPECT_EQ(log, "remove b delete b remove c delete c remove e delete e ");
    ASSERT_EQ(Projectiles().list.size(), 2u);
    EXPECT_EQ(Projectiles().list[0], probes[0]);
    EXPECT_EQ(Projectiles().list[1], probes[3]);

    log.clear();
    Projectiles().Clear();
    // No OnRemove: a battle ends without explosions.
    EXPECT_EQ(log, "delete a (still listed) delete d (still listed) ");
    EXPECT_TRUE(Projectiles().list.empty());
}

namespace {

// Hears a shot's destruction notice and writes down whether another shot was still listed then.
class cShotWatcher : public cDestructionListener {
public:
    cShotWatcher(const cProjectiles& owner_, const cProjectile* other_) : owner(owner_), other(other_) {}
    void OnDestroyed() override {
        heard = true;
        otherListed = std::find(owner.list.begin(), owner.list.end(), other) != owner.list.end();
    }

    const cProjectiles& owner;
    const cProjectile* other;
    bool heard = false;
    bool otherListed = false;
};

}  // namespace

TEST_F(ProjectileTest, AFinishedShotsNoticesComeBeforeTheNextFinishedShotLeavesTheList) {
    // Below the ground line, still: both end on their first frame.
    cRenderable* below = Source(kClearX, 240.0f);
    Projectiles().AddAimedBullet(0, below, cVector2(), cVector2(), -1);
    Projectiles().AddAimedBullet(1, below, cVector2(), cVector2(), -1);
    cProjectile* first = Projectiles().list[0];
    cProjectile* second = Projectiles().list[1];
    cShotWatcher watchingFirst(Projectiles(), second), watchingSecond(Projectiles(), first);
    first->AddListener(&watchingFirst);
    second->AddListener(&watchingSecond);

    Projectiles().Update(20);
    EXPECT_TRUE(Projectiles().list.empty());
    ASSERT_TRUE(watchingFirst.heard);
    ASSERT_TRUE(watchingSecond.heard);
    EXPECT_TRUE(watchingFirst.otherListed);  // the second is not yet taken out when the first is gone
    EXPECT_FALSE(watchingSecond.otherListed);
}
