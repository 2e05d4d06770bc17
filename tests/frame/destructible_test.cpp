#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/destructible.h"
#include "frame/display.h"
#include "frame/renderable.h"

namespace {

struct RecordingListener : cDestructionListener {
    explicit RecordingListener(std::vector<int>& log_, int id_) : log(log_), id(id_) {}
    void OnDestroyed() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

}  // namespace

TEST(DestructibleTest, ListenersAreToldInOrderAndOnlyOnce) {
    std::vector<int> log;
    RecordingListener a(log, 1), b(log, 2), removed(log, 3);
    {
        cDestructible object;
        object.AddListener(&a);
        object.AddListener(&removed);
        object.AddListener(&b);
        object.AddListener(&a);  // twice: told twice
        object.RemoveListener(&removed);
        object.NotifyDestroyed();
        EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));
        EXPECT_TRUE(object.listeners.empty());
    }
    // The destructor notifies again, but nobody is left to tell.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));
}

TEST(DestructibleTest, RemoveTakesEveryEntry) {
    std::vector<int> log;
    RecordingListener a(log, 1);
    {
        cDestructible object;
        object.AddListener(&a);
        object.AddListener(&a);
        object.RemoveListener(&a);
        object.RemoveListener(&a);  // nothing left: no effect
    }
    EXPECT_TRUE(log.empty());
}

// Watchers learn of a real destruction, not only of an explicit notice: the battle's pointers
// to missiles' targets, balloons' strings and bought units rest on it.
TEST(DestructibleTest, DestroyingAnObjectTellsItsWatchers) {
    std::vector<int> log;
    RecordingListener a(log, 1), b(log, 2);
    cDestructible* object = new cDestructible();
    object->AddListener(&a);
    object->AddListener(&b);
    delete object;
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// A drawn object is told to its watchers last, once it has left its layer, so a watcher that
// reacts by drawing or walking the layers never meets it.
TEST(DestructibleTest, ADeletedRenderableLeavesItsLayerBeforeItsWatchersHear) {
    struct LayerCheck : cDestructionListener {
        void OnDestroyed() override {
            told = true;
            const auto& layer = cDisplay::Instance()->layers[LayerVehicles];
            stillDrawn = std::find(layer.begin(), layer.end(), watched) != layer.end();
        }
        cRenderable* watched = nullptr;
        bool told = false;
        bool stillDrawn = true;
    } check;
    cRenderable* object = new cRenderable(LayerVehicles, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0);
    check.watched = object;
    object->AddListener(&check);
    delete object;
    EXPECT_TRUE(check.told);
    EXPECT_FALSE(check.stillDrawn);
}
