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

// A watcher's pointer moves its registration with it: the object it leaves forgets it, the one
// it takes gains it once, and a pointer its object cleared on the way out is left alone.
TEST(DestructibleTest, WatchMovesTheListenerWithThePointer) {
    struct Watcher : cDestructionListener {
        void OnDestroyed() override { watched = nullptr; }
        void Point(cDestructible* object) { Watch(watched, object); }
        void Stop() { StopWatching(watched); }
        cDestructible* watched = nullptr;
    } watcher;
    cDestructible first, second;
    watcher.Point(&first);
    watcher.Point(&second);
    EXPECT_TRUE(first.listeners.empty());
    ASSERT_EQ(second.listeners.size(), 1u);
    watcher.Point(&second);  // the same again: still once
    EXPECT_EQ(second.listeners.size(), 1u);
    watcher.Stop();
    EXPECT_EQ(watcher.watched, nullptr);
    EXPECT_TRUE(second.listeners.empty());

    cDestructible* doomed = new cDestructible();
    watcher.Point(doomed);
    delete doomed;  // clears the pointer through OnDestroyed
    EXPECT_EQ(watcher.watched, nullptr);
    watcher.Point(&first);  // touches nothing of the deleted object
    EXPECT_EQ(first.listeners.size(), 1u);
    watcher.Stop();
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

// The first listeners live inside the object and the rest beyond it; a crowd of watchers (many
// missiles on one target) must keep its order across that seam through removals and re-adds.
TEST(DestructibleTest, ACrowdOfListenersKeepsItsOrderThroughRemovals) {
    struct Case {
        int added;
        std::vector<int> removed;
        std::vector<int> told;
    };
    const Case cases[] = {
        {11, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {11, {1}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // the seam moves back over a kept entry
        {11, {0, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 10}},  // one each side of it
        {10, {8, 9}, {0, 1, 2, 3, 4, 5, 6, 7}},      // everything beyond it
        {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
    };
    const int kLast = 11;
    for (const Case& c : cases) {
        std::vector<int> log;
        std::vector<RecordingListener> listeners;
        for (int i = 0; i <= kLast; ++i) listeners.emplace_back(log, i);
        cDestructible object;
        for (int i = 0; i < c.added; ++i) object.AddListener(&listeners[i]);
        for (int i : c.removed) object.RemoveListener(&listeners[i]);
        EXPECT_EQ(object.listeners.size(), c.told.size());
        object.AddListener(&listeners[kLast]);  // an entry added after the removals comes last
        object.NotifyDestroyed();
        std::vector<int> expected = c.told;
        expected.push_back(kLast);
        EXPECT_EQ(log, expected) << c.added << " added, " << c.removed.size() << " removed";
        EXPECT_TRUE(object.listeners.empty());
    }
}
