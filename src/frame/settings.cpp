#include "frame/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <istream>
#include <limits>
#include <string>

#include "audio/audio_volume.h"
#include "frame/numeric.h"

namespace {
const char* kOptionsFile = "options.opt";
const char* kOptionsTemp = "options.opt.tmp";
const char* kSongsFile = "songs.opt";

// The new file takes the old one's permission bits, so that a player who made it private
// keeps it private; a first file gets the usual creation mode.
FILE* OpenOptionsTemp() {
    struct stat old;
    bool keepMode = stat(kOptionsFile, &old) == 0;
    int fd = open(kOptionsTemp, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return nullptr;
    // A card formatted FAT cannot hold every mode: when the bits cannot be copied the options
    // are still worth saving.
    if (keepMode) (void)fchmod(fd, old.st_mode & 0777);
    FILE* f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        std::remove(kOptionsTemp);
    }
    return f;
}

// One line as std::getline reads it (a missing line reads as empty), keeping at most
// cSettings::MaxSongLineBytes of it: the rest is read past, so that it does not become the
// following line.
void ReadSongsLine(std::istream& in, std::string& line) {
    line.clear();
    char c;
    while (line.size() < cSettings::MaxSongLineBytes && in.get(c)) {
        if (c == '\n') return;
        line.push_back(c);
    }
    if (line.size() == cSettings::MaxSongLineBytes) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}
}  // namespace

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cSettings* cSettings::Instance() {
    static cSettings* instance = nullptr;
    if (!instance) instance = new cSettings();
    return instance;
}

cSettings::cSettings()
    : demoMode(0), userTeam(0), difficulty(0), startLives(3), map(0), mapCount(5), sfxVolume(8),
      musicVolume(8), songCount(0), shrapnel(0) {
    SetSfxVolume(8);
    SetMusicVolume(8);
    Load();
}

void cSettings::SetSfxVolume(int level) {
    sfxVolume = Clamp(0, level, 15);
    AudioSetSfxVolume(sfxVolume * 8);
}

void cSettings::SetMusicVolume(int level) {
    musicVolume = Clamp(0, level, 15);
    AudioSetMusicVolume(musicVolume * 8);
}

int cSettings::Load() {
    std::ifstream options(kOptionsFile);
    if (!options) return 1;
    LoadOptions(options);
    options.close();
    std::ifstream songs(kSongsFile);
    LoadSongs(songs);
    return 0;
}

// Each value lands only when it was read: the first value that fails leaves it and every later
// field at its default. The fields that index tables take their default when out of range.
void cSettings::LoadOptions(std::istream& in) {
    int v = 0;
    if (!(in >> v)) return;
    userTeam = (v == 0 || v == 1) ? v : 0;
    if (!(in >> v)) return;
    difficulty = (v >= 0 && v <= 2) ? v : 0;
    if (!(in >> v)) return;
    shrapnel = (v == 0 || v == 1) ? v : 0;
    if (!(in >> v)) return;
    startLives = v;
    if (!(in >> v)) return;
    map = v;
    if (!(in >> v)) return;
    mapCount = v;
    if (!(in >> v)) return;
    SetSfxVolume(v);
    if (!(in >> v)) return;
    SetMusicVolume(v);
}

void cSettings::LoadSongs(std::istream& in) {
    int count = 0;
    if (!(in >> count)) return;
    songCount = count > MaxSongs ? MaxSongs : count;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    for (int i = 0; i < songCount; ++i) {
        cSong song;
        ReadSongsLine(in, song.file);
        while (!song.file.empty() && song.file.back() == '\r') song.file.pop_back();
        ReadSongsLine(in, song.text2);
        ReadSongsLine(in, song.text3);
        songs.push_back(song);
    }
}

// Written beside the old file and renamed over it, so a failed write never leaves a player
// with an empty or half-written options file. The bytes are forced onto the card before the
// rename: otherwise a power cut just after it can leave the new name on an empty file.
int cSettings::WriteOptions() {
    FILE* f = OpenOptionsTemp();
    if (!f) return 1;
    const int values[] = {userTeam, difficulty, shrapnel, startLives, map, mapCount, sfxVolume, musicVolume};
    bool ok = true;
    for (int value : values) {
        if (std::fprintf(f, "%d\n", value) < 0 || std::fflush(f) != 0) ok = false;
    }
    if (ok && fsync(fileno(f)) != 0) ok = false;
    if (std::fclose(f) != 0) ok = false;
    if (!ok || std::rename(kOptionsTemp, kOptionsFile) != 0) {
        std::remove(kOptionsTemp);
        return 1;
    }
    return 0;
}
