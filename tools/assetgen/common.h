// Shared plumbing of the asset generator: error reports that name a source file and line,
// a small deterministic random generator, and explicit little-endian byte output.
#ifndef ASSETGEN_COMMON_H
#define ASSETGEN_COMMON_H

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// The first rule a source breaks; line 0 means the whole file.
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
};

// Fills diag and returns false, so that checks read as `return Fail(diag, file, line, "...")`.
bool Fail(Diagnostic& diag, const std::string& file, int line, const std::string& message);

// xorshift32: the same sequence on every machine, unlike std::rand.
class cRng {
public:
    explicit cRng(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next();
    float Unit();                       // 0 <= x < 1
    float Signed() { return Unit() * 2.0f - 1.0f; }  // -1 <= x < 1
private:
    uint32_t state;
};

class cByteWriter {
public:
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void S16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void Text(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    std::vector<uint8_t> bytes;
};

bool ReadTextFile(const std::string& path, std::string& out);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteTextFile(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
bool MakeDirs(const std::string& path);  // like mkdir -p
// Sorted names (not paths) of the regular files in dir whose names end in suffix.
std::vector<std::string> ListFiles(const std::string& dir, const std::string& suffix);
std::vector<std::string> SplitLines(const std::string& text);  // drops '\r' before '\n'
// The error for a line that holds no words and yet is not blank: a carriage return left by
// CR CR LF line ends, a vertical tab or a form feed.
std::string StrayBlankMessage(const std::string& line);
// Words split at blanks; a word that starts with '#' begins a comment (so F#4 stays a note).
std::vector<std::string> SplitWords(const std::string& line);
// Hands visit(line text, its words) every line that has words, with `line` set to its number
// from 1 so that errors can name it; stops at the first line that visit refuses.
template <typename Visit>
bool ForEachWordLine(const std::string& text, int& line, Visit visit) {
    std::vector<std::string> lines = SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        line = static_cast<int>(n) + 1;
        std::vector<std::string> words = SplitWords(lines[n]);
        if (!words.empty() && !visit(lines[n], words)) return false;
    }
    return true;
}

// Each family writes its files into outDir (the game's run folder) and returns false
// with diag filled at the first broken rule.
bool GenerateImages(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag);
bool WriteContactSheet(const std::string& assetsDir, const std::string& outPath, Diagnostic& diag);
bool GenerateSounds(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag);
bool GenerateSongs(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag);
bool GenerateMaps(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag);
// Only where options.opt is absent: the game rewrites it at every exit.
bool WriteDefaultOptions(const std::string& outDir, Diagnostic& diag);

}  // namespace assetgen

#endif
