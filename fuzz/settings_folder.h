// The settings harnesses' start: the settings' first use in a folder of its own, removed at
// once, so that it finds no file of a real game and no folder is left behind.
#ifndef ROTORFRONT_FUZZ_SETTINGS_FOLDER_H
#define ROTORFRONT_FUZZ_SETTINGS_FOLDER_H

#include <unistd.h>

#include <cstdlib>

#include "frame/settings.h"

inline void StartSettingsInEmptyFolder() {
    char dir[] = "/tmp/rotorfront-fuzz-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0 || rmdir(dir) != 0) std::abort();
    cSettings::Instance();
}

#endif
