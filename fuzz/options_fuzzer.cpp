// "options.opt", read by the game's own reader from a buffer: whatever the bytes, the fields that
// index tables and the two volume levels stay in the ranges the game needs, and the file the
// game writes back reads as the same settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frame/settings.h"
#include "fuzz_check.h"
#include "settings_folder.h"

namespace {

struct cOptions {
    int userTeam, difficulty, shrapnel, startLives, map, mapCount, sfxVolume, musicVolume;
};

cOptions Take(const cSettings& s) {
    return {s.userTeam, s.difficulty, s.shrapnel, s.startLives, s.map, s.mapCount, s.sfxVolume, s.musicVolume};
}

bool Same(const cOptions& a, const cOptions& b) {
    return a.userTeam == b.userTeam && a.difficulty == b.difficulty && a.shrapnel == b.shrapnel &&
           a.startLives == b.startLives && a.map == b.map && a.mapCount == b.mapCount &&
           a.sfxVolume == b.sfxVolume && a.musicVolume == b.musicVolume;
}

// The state the settings start a run in, before any file is read.
void Reset(cSettings& s) {
    s.userTeam = s.difficulty = s.shrapnel = s.map = 0;
    s.startLives = 3;
    s.mapCount = 5;
    s.SetSfxVolume(8);
    s.SetMusicVolume(8);
}

// The eight lines WriteOptions writes.
std::string Written(const cOptions& o) {
    std::ostringstream out;
    for (int v : {o.userTeam, o.difficulty, o.shrapnel, o.startLives, o.map, o.mapCount, o.sfxVolume, o.musicVolume})
        out << v << '\n';
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartSettingsInEmptyFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cSettings& s = *cSettings::Instance();
    Reset(s);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    s.LoadOptions(in);
    FUZZ_CHECK(s.userTeam == 0 || s.userTeam == 1);
    FUZZ_CHECK(s.difficulty >= 0 && s.difficulty <= 2);
    FUZZ_CHECK(s.shrapnel == 0 || s.shrapnel == 1);
    FUZZ_CHECK(s.sfxVolume >= 0 && s.sfxVolume <= 15);
    FUZZ_CHECK(s.musicVolume >= 0 && s.musicVolume <= 15);
    cOptions read = Take(s);
    Reset(s);
    std::istringstream again(Written(read));
    s.LoadOptions(again);
    FUZZ_CHECK(Same(Take(s), read));
    return 0;
}
