#include <gtest/gtest.h>

#include <vector>

#include "frame/destructible.h"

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
