/*
 * Implements the shared helpers: diagnostics, the xorshift generator, the little-endian writer,
 * file access through stat, mkdir and opendir, and the line and word splitting that
 * ForEachWordLine feeds to source parsers.
 */
#include "common.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace assetgen {

bool Fail(Diagnostic& diag, const std::string& file, int line, const std::string& message) {
    diag.file = file;
    diag.line = line;
    diag.message = message;
    return false;
}

// A nonzero state stays nonzero under these shifts, and the constructor never stores zero, so the
// sequence cannot stick at zero.
uint32_t cRng::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Keeping the top 24 bits and dividing by 2^24 is exact in a float, so the largest result is (2^24
// - 1) / 2^24, below 1.
float cRng::Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

// Low byte first, as little-endian formats such as the bitmap header expect.
void cByteWriter::U16(uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v & 0xff));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
}

void cByteWriter::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

bool ReadTextFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector skips fwrite, and fclose still runs after a failed write, so the handle is
    // always closed and a failure at close also counts.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Builds the path one part at a time, accepting parts that already exist; repeated slashes are
// skipped, so "a//b" makes "a" and then "a/b".
bool MakeDirs(const std::string& path) {
    std::string sofar;
    std::stringstream ss(path);
    std::string part;
    if (!path.empty() && path[0] == '/') sofar = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        sofar += part;
        if (mkdir(sofar.c_str(), 0755) != 0 && errno != EEXIST) return false;
        sofar += "/";
    }
    return true;
}

std::vector<std::string> ListFiles(const std::string& dir, const std::string& suffix) {
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // Names starting with '.' are dropped, which removes "." and ".." even when suffix is
        // empty.
        if (n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            n[0] != '.')
            names.push_back(n);
    }
    closedir(d);
    // Sorting makes the order independent of readdir.
    std::sort(names.begin(), names.end());
    return names;
}

// Empty lines in the middle are kept so that line numbers stay right, and a trailing newline adds
// no empty last line: "a\r\n\nb" gives "a", "", "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

std::string StrayBlankMessage(const std::string& line) {
    const char* what = "a control character";
    // The first character that is not a space or tab picks the wording; the generic wording is the
    // fallback.
    for (char c : line) {
        if (c == ' ' || c == '\t') continue;
        what = c == '\r' ? "a carriage return" : c == '\v' ? "a vertical tab" : c == '\f' ? "a form feed" : what;
        break;
    }
    return std::string("blank line holds ") + what + "; blank lines may hold only spaces and tabs";
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    for (char c : line) {
        // "F#4 # x" gives just "F#4".
        if (c == '#' && cur.empty()) break;  // a comment starts a word; F#4 is a note
        // '\r' separates words here, so a stray carriage return never becomes a word of its own.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

bool WriteDefaultOptions(const std::string& outDir, Diagnostic& diag) {
    std::string path = outDir + "/options.opt";
    if (FileExists(path)) return true;
    // Player's team, difficulty, shrapnel, lives, map, map count, effects and music volume.
    if (!WriteTextFile(path, "0\n0\n0\n3\n0\n5\n8\n8\n")) return Fail(diag, path, 0, "cannot write");
    return true;
}

}  // namespace assetgen
