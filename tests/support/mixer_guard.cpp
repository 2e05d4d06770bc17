// The mixer's thread is what the ThreadSanitizer run is for, and that run takes the mixer's own
// test binary (every file whose name ends in _mixer_test.cpp) whole and no other. The other game
// test binaries are linked with Mix_OpenAudio wrapped, so every opening there, through the audio
// system or directly, passes here: the test fails and gets no mixer instead of quietly falling
// outside that run.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

extern "C" int __wrap_Mix_OpenAudio(int, Uint16, int, int) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    ADD_FAILURE() << (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test"))
                  << " opens the mixer: name its file *_mixer_test.cpp, for the binary that the ThreadSanitizer"
                     " run takes";
    SDL_SetError("the mixer is for the tests in *_mixer_test.cpp files only");
    return -1;
}
