// The game's tests start with fresh process-wide services (display, input, settings, audio,
// image bank, battle) only because CTest runs every test in a process of its own. A second test
// in one process would inherit the first one's state and could pass or fail by accident, so it
// is refused outright: run one test per process (ctest does; by hand, use --gtest_filter).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class cOneTestPerProcess : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override {
        if (++started == 1) return;
        std::fprintf(stderr,
                     "%s.%s is the second test in this process: the game's services are process-wide, so run "
                     "one test per process (ctest, or --gtest_filter)\n",
                     info.test_suite_name(), info.name());
        std::exit(3);
    }

private:
    int started = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new cOneTestPerProcess());
    return RUN_ALL_TESTS();
}
