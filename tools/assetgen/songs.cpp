// The music: every score under assets/songs/ becomes audio/NAME.wav, and songs.opt lists them
// in file-name order with the band and the title the caption shows.
#include "common.h"
#include "score.h"
#include "score_render.h"
#include "wav_writer.h"

namespace assetgen {

namespace {
const size_t kMinSongs = 3;
}

bool GenerateSongs(const std::string& assetsDir, const std::string& outDir, Diagnostic& diag) {
    const std::string dir = assetsDir + "/songs";
    std::vector<std::string> names = ListFiles(dir, ".txt");
    if (names.size() < kMinSongs) return Fail(diag, dir, 0, "needs at least three scores (*.txt)");
    std::string list = std::to_string(names.size()) + "\n";
    for (const std::string& name : names) {
        const std::string file = dir + "/" + name;
        std::string text;
        if (!ReadTextFile(file, text)) return Fail(diag, file, 0, "cannot read");
        cScore score;
        if (!ParseScore(file, text, score, diag)) return false;
        const std::string wav = name.substr(0, name.size() - 4) + ".wav";
        const std::string path = outDir + "/audio/" + wav;
        if (!WriteFile(path, EncodeWav(RenderScore(score), 2, kSampleRate, 1.0f)))
            return Fail(diag, path, 0, "cannot write");
        list += wav + "\n" + score.band + "\n" + score.title + "\n";
    }
    if (!WriteTextFile(outDir + "/songs.opt", list)) return Fail(diag, outDir + "/songs.opt", 0, "cannot write");
    return true;
}

}  // namespace assetgen
