// Which test suites may open the mixer: those the ThreadSanitizer run picks by name.
#ifndef ROTORFRONT_TESTS_MIXER_GUARD_H
#define ROTORFRONT_TESTS_MIXER_GUARD_H

#include <string>

// "AudioX" or "Name/AudioX" (a parameterised suite's instantiation comes first).
bool SuiteMayOpenTheMixer(const std::string& suite);

#endif
