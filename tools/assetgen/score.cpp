/*
 * Parses a song score into a cScore and works out how long it plays. cScoreParser reads one line
 * at a time in one of three modes: after 'instrument', lines set that instrument's volume, pan,
 * echo and layers; after 'pattern', each line is a track of steps for one named instrument;
 * 'order' lists the patterns to play. A section closes when the next 'instrument', 'pattern' or
 * 'order' starts, or when the text ends, and EndPattern then checks what it held. Finish checks
 * the caption, the tempo and that the order lasts 60 to 120 seconds, through StepSeconds and
 * OrderSteps.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

namespace {

// The caption is "title - band", which must fit in this many characters.
constexpr size_t kMaxCaption = 53;
const float kMinSongSeconds = 60.0f, kMaxSongSeconds = 120.0f;

// Line tests the header and section words before it tries a track line, so an instrument named,
// say, tempo could never start a track; these words are refused as names.
bool IsKeyword(const std::string& w) {
    static const char* words[] = {"title", "band", "tempo", "steps", "swing", "level", "seed",
                                  "instrument", "pattern", "order", "layer", "volume", "pan", "echo"};
    for (const char* k : words)
        if (w == k) return true;
    return false;
}

// The text after the first occurrence of key, up to a " #" comment, trimmed of blanks; empty when
// nothing is left.
std::string RestOfLine(const std::string& line, const std::string& key) {
    size_t at = line.find(key) + key.size();
    size_t hash = line.find(" #", at);  // a comment starts a word
    std::string rest = line.substr(at, hash == std::string::npos ? std::string::npos : hash - at);
    size_t b = rest.find_first_not_of(" \t\r");
    size_t e = rest.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : rest.substr(b, e - b + 1);
}

// Note names: C4 is middle C, A4 440 Hz; '#' sharpens and 'b' flattens.
bool ParsePitch(const std::string& s, float& hz) {
    // Semitones above C for each letter. Example: "A4" gives midi (4 + 1) * 12 + 9 = 69, so 440
    // Hz; "C4" gives 60, about 261.6 Hz; "Cb4" gives 59, the same pitch as B3.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
    int semi = semis[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#') ++semi, ++i;
    else if (s[i] == 'b') --semi, ++i;
    // Exactly one digit must end the name, so octaves run 0 to 9, and "C#" or "C10" fail.
    if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    int octave = s[i] - '0';
    int midi = (octave + 1) * 12 + semi;
    hz = static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
    return true;
}

// Limits and lengths go into messages as written, never through an int: the seed's limit and
// the length of an absurdly long order lie outside its range.
std::string Decimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string WholeSeconds(double secs) {
    char buf[64];
    // Rounded down first, so a song of 59.7 s reads 59 s, not 60, beside the 60..120 limit.
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(secs));
    return buf;
}

struct cTrackState {
    int steps = 0;
    int open = -1;  // index in the pattern's notes of the note a '-' would hold
    // 0 while the instrument has no track line in the current pattern; otherwise the line of its
    // first one, for the step mismatch message.
    int firstLine = 0;
};

class cScoreParser {
public:
    cScoreParser(const std::string& f, cScore& s, Diagnostic& d) : file(f), score(s), diag(d) {}

    bool Parse(const std::string& text) {
        auto visit = [this](const std::string& l, const std::vector<std::string>& w) { return Line(l, w); };
        if (!ForEachWordLine(text, line, visit)) return false;
        // The text has ended, so the last open instrument or pattern is closed and checked here,
        // and errors without a line of their own report none.
        line = 0;
        return EndPattern() && Finish();
    }

private:
    bool Error(const std::string& message) { return Fail(diag, file, line, message); }

    // Both bounds are inclusive.
    bool Number(const std::vector<std::string>& w, float lo, float hi, float& out) {
        if (w.size() != 2 || !ParseFloat(w[1], out)) return Error("'" + w[0] + "' takes one number");
        if (out < lo || out > hi) return Error("'" + w[0] + "' must lie in " + Decimal(lo) + ".." + Decimal(hi));
        return true;
    }

    bool Line(const std::string& raw, const std::vector<std::string>& w) {
        const std::string& key = w[0];
        float v = 0.0f;
        if (key == "title" || key == "band") {
            std::string text = RestOfLine(raw, key);
            if (text.empty()) return Error("'" + key + "' needs a text");
            (key == "title" ? score.title : score.band) = text;
            (key == "title" ? titleLine : bandLine) = line;
            return true;
        }
        if (key == "tempo") return Number(w, 40, 240, score.tempo);
        if (key == "steps") {
            if (!Number(w, 1, 8, v)) return false;
            // The value is cut towards zero, so 'steps 2.5' gives 2.
            score.stepsPerBeat = static_cast<int>(v);
            return true;
        }
        if (key == "swing") return Number(w, 0, 0.5f, score.swing);
        if (key == "level") return Number(w, 0.05f, 1, score.level);
        if (key == "seed") {
            // The limit goes through float and Decimal, since 4e9 lies above the int range but
            // within uint32_t.
            if (!Number(w, 1, 4e9f, v)) return false;
            score.seed = static_cast<uint32_t>(v);
            return true;
        }
        if (key == "instrument") return StartInstrument(w);
        // 'pattern' and 'order' first close the section before them, so its checks run before the
        // new one starts.
        if (key == "pattern") return EndPattern() && StartPattern(w);
        if (key == "order") return EndPattern() && Order(w);
        if (mode == kInstrument) return InstrumentLine(w);
        if (mode == kPattern) return TrackLine(w);
        return Error("unknown word '" + key + "'");
    }

    bool StartInstrument(const std::vector<std::string>& w) {
        if (!EndPattern()) return false;
        if (w.size() != 2) return Error("'instrument' takes one name");
        if (IsKeyword(w[1])) return Error("'" + w[1] + "' is a keyword, not a name");
        for (const cInstrument& i : score.instruments)
            if (i.name == w[1]) return Error("instrument '" + w[1] + "' defined twice");
        // Each pattern sizes its track states from the instrument list when it starts, so no
        // instrument may follow a pattern.
        if (!score.patterns.empty()) return Error("instruments come before the patterns");
        cInstrument inst;
        inst.name = w[1];
        score.instruments.push_back(inst);
        instrumentLines.push_back(line);
        mode = kInstrument;
        return true;
    }

    bool InstrumentLine(const std::vector<std::string>& w) {
        cInstrument& inst = score.instruments.back();
        const std::string& key = w[0];
        if (key == "volume") return Number(w, 0, 2, inst.volume);
        if (key == "pan") {
            if (w.size() != 2 || !ParseFloat(w[1], inst.pan) || inst.pan < -1.0f || inst.pan > 1.0f)
                return Error("'pan' takes one number in -1..1");
            return true;
        }
        if (key == "echo") {
            float e[3];
            if (w.size() != 4 || !ParseFloat(w[1], e[0]) || !ParseFloat(w[2], e[1]) || !ParseFloat(w[3], e[2]))
                return Error("'echo' takes SECONDS FEEDBACK MIX");
            if (e[0] < 0.01f || e[0] > 2.0f || e[1] < 0.0f || e[1] > 0.9f || e[2] < 0.0f || e[2] > 1.0f)
                return Error("'echo' wants 0.01..2 s, feedback 0..0.9, mix 0..1");
            inst.echoTime = e[0], inst.echoFeedback = e[1], inst.echoMix = e[2];
            return true;
        }
        if (key == "layer") {
            cLayerSpec layer;
            if (w.size() != 2 || !ParseWave(w[1], layer.wave))
                return Error("'layer' takes one of sine, square, saw, triangle, noise");
            inst.layers.push_back(layer);
            return true;
        }
        // Any other word sets the latest layer through ApplyLayerKey, which answers NotLayerKey
        // for a word it does not know, or Bad with its own message.
        if (inst.layers.empty()) return Error("'" + key + "' before any 'layer'");
        std::string error;
        KeyResult r = ApplyLayerKey(w, inst.layers.back(), error);
        if (r == KeyResult::NotLayerKey) return Error("unknown word '" + key + "'");
        if (r == KeyResult::Bad) return Error(error);
        return true;
    }

    bool StartPattern(const std::vector<std::string>& w) {
        if (w.size() != 2) return Error("'pattern' takes one name");
        if (IsKeyword(w[1])) return Error("'" + w[1] + "' is a keyword, not a name");
        if (FindPattern(w[1]) >= 0) return Error("pattern '" + w[1] + "' defined twice");
        cPattern p;
        p.name = w[1];
        score.patterns.push_back(p);
        // One fresh track state per instrument for each pattern.
        tracks.assign(score.instruments.size(), cTrackState());
        patternLine = line;
        mode = kPattern;
        return true;
    }

    bool TrackLine(const std::vector<std::string>& w) {
        int inst = -1;
        for (size_t i = 0; i < score.instruments.size(); ++i)
            if (score.instruments[i].name == w[0]) inst = static_cast<int>(i);
        if (inst < 0) return Error("no instrument named '" + w[0] + "'");
        const bool drum = score.instruments[inst].drum;
        cPattern& p = score.patterns.back();
        cTrackState& t = tracks[inst];
        // Several lines for one instrument continue the same track: its step count and open note
        // carry over, so a '-' at the start of the next line holds the last note of the line
        // before.
        if (t.firstLine == 0) t.firstLine = line;
        std::vector<std::string> toks;
        for (size_t k = 1; k < w.size(); ++k) {
            // "W*N" stands for N copies of W, N from 1 to 256: "C4*3" is C4 C4 C4, and "-*4" holds
            // for four more steps.
            size_t star = w[k].find('*');
            if (star == std::string::npos) {
                toks.push_back(w[k]);
                continue;
            }
            if (star == 0) return Error("'" + w[k] + "': nothing before the '*' to repeat");
            char* end = nullptr;
            long n = std::strtol(w[k].c_str() + star + 1, &end, 10);
            if (*end != '\0' || n < 1 || n > 256) return Error("'" + w[k] + "': repeat count must be 1..256");
            for (long r = 0; r < n; ++r) toks.push_back(w[k].substr(0, star));
        }
        for (const std::string& word : toks) {
            std::string tok = word;
            // '|' marks bars for the reader and takes no step.
            if (tok == "|") continue;
            if (tok == "-") {
                if (t.open < 0) return Error("'-' holds nothing: no note before it");
                // A hold lengthens the open note by one step and moves the track on by one.
                p.notes[t.open].steps++;
                t.steps++;
                continue;
            }
            if (tok == ".") {
                // A rest takes a step and closes the note, so a '-' right after it fails.
                t.open = -1;
                t.steps++;
                continue;
            }
            cNote note;
            note.instrument = inst;
            note.step = t.steps;
            // A trailing '!' plays at full velocity and an apostrophe soft at 0.45; without either
            // the note keeps cNote's default.
            if (tok.back() == '!') note.velocity = 1.0f, tok.pop_back();
            else if (tok.back() == '\'') note.velocity = 0.45f, tok.pop_back();
            if (tok == "x") {
                if (!drum) return Error("'x' is a drum hit; '" + w[0] + "' plays notes");
            } else {
                if (drum) return Error("'" + w[0] + "' is a drum: write x, not '" + word + "'");
                // '+' joins pitches into one chord note: "C4+E4+G4" gives three pitches at the
                // same step.
                size_t at = 0;
                while (at <= tok.size()) {
                    size_t plus = tok.find('+', at);
                    std::string name = tok.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
                    float hz = 0.0f;
                    if (!ParsePitch(name, hz)) return Error("'" + word + "' is not a note");
                    note.pitches.push_back(hz);
                    if (plus == std::string::npos) break;
                    at = plus + 1;
                }
            }
            // Each new note becomes the one a following '-' holds, and takes one step.
            t.open = static_cast<int>(p.notes.size());
            p.notes.push_back(note);
            t.steps++;
        }
        return true;
    }

    bool EndPattern() {
        if (mode == kInstrument) {
            cInstrument& inst = score.instruments.back();
            if (inst.layers.empty()) {
                line = instrumentLines.back();
                return Error("instrument '" + inst.name + "' has no layer");
            }
            // A drum has no layer that follows the note's pitch, so its notes are just hits.
            inst.drum = true;
            for (const cLayerSpec& l : inst.layers)
                if (l.wave != Wave::Noise && !l.fixedPitch) inst.drum = false;
        }
        // Outside a pattern only the instrument check above applies.
        if (mode != kPattern) {
            mode = kNone;
            return true;
        }
        mode = kNone;
        cPattern& p = score.patterns.back();
        int steps = -1, first = -1;
        // Every instrument that wrote a track must reach the same step count as the first one that
        // did; instruments with no track in this pattern are left out.
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (tracks[i].firstLine == 0) continue;
            if (steps < 0) {
                steps = tracks[i].steps;
                first = static_cast<int>(i);
            } else if (tracks[i].steps != steps) {
                int keep = line;
                // The mismatch is reported at the first line of the disagreeing track, and line is
                // then restored.
                line = tracks[i].firstLine;
                bool r = Error("'" + score.instruments[i].name + "' has " + std::to_string(tracks[i].steps) +
                               " steps but '" + score.instruments[first].name + "' has " + std::to_string(steps));
                line = keep;
                return r;
            }
        }
        // Also catches a pattern with no track lines at all, where steps stays -1.
        if (steps <= 0) {
            line = patternLine;
            return Error("pattern '" + p.name + "' has no steps");
        }
        p.steps = steps;
        return true;
    }

    int FindPattern(const std::string& name) const {
        for (size_t i = 0; i < score.patterns.size(); ++i)
            if (score.patterns[i].name == name) return static_cast<int>(i);
        return -1;
    }

    bool Order(const std::vector<std::string>& w) {
        // Several order lines append to one order; errors about its length point at the first of
        // them.
        if (orderLine == 0) orderLine = line;
        for (size_t k = 1; k < w.size(); ++k) {
            std::string word = w[k];
            int repeat = 1;
            size_t star = word.find('*');
            if (star != std::string::npos) {
                char* end = nullptr;
                long r = std::strtol(word.c_str() + star + 1, &end, 10);
                // "verse*4" adds the entry four times; the count must lie in 1..64.
                if (*end != '\0' || r < 1 || r > 64) return Error("'" + w[k] + "': repeat count must be 1..64");
                repeat = static_cast<int>(r);
                word = word.substr(0, star);
            }
            cOrderEntry entry;
            size_t at = 0;
            while (true) {
                size_t plus = word.find('+', at);
                std::string name = word.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
                int p = FindPattern(name);
                if (p < 0) return Error("no pattern named '" + name + "'");
                // '+' stacks patterns to play together; the entry lasts as long as its first
                // pattern, and each later one must repeat a whole number of times under it: 32
                // steps over 16 fits, 16 over 32 does not.
                if (!entry.patterns.empty() &&
                    score.patterns[entry.patterns[0]].steps % score.patterns[p].steps != 0)
                    return Error("'" + name + "' does not fit a whole number of times under '" +
                                 score.patterns[entry.patterns[0]].name + "'");
                entry.patterns.push_back(p);
                if (plus == std::string::npos) break;
                at = plus + 1;
            }
            for (int r = 0; r < repeat; ++r) score.order.push_back(entry);
        }
        // After 'order' no section is open, so a following track or layer line is an unknown word.
        mode = kNone;
        return true;
    }

    bool Finish() {
        if (score.title.empty() || score.band.empty()) return Error("a song needs a 'title' and a 'band'");
        std::string caption = score.title + " - " + score.band;
        // The length error points at the later of the title and band lines; each character check
        // below points at its own part's line.
        line = std::max(titleLine, bandLine);
        if (caption.size() > kMaxCaption)
            return Error("caption '" + caption + "' is longer than " + std::to_string(kMaxCaption) + " characters");
        for (int part = 0; part < 2; ++part) {
            line = part == 0 ? titleLine : bandLine;
            for (char c : part == 0 ? score.title : score.band) {
                int u = std::toupper(static_cast<unsigned char>(c));
                if (u < 32 || u > 95) return Error(std::string("caption character '") + c + "' is not in the font");
            }
        }
        line = 0;
        // 'tempo' takes only 40..240, so a value at or below 0 here means no tempo line set it.
        if (score.tempo <= 0.0f) return Error("no 'tempo' line");
        if (score.order.empty()) return Error("no 'order' line");
        float secs = ScoreSeconds(score);
        line = orderLine;
        // Example: tempo 120 at 4 steps per beat makes each step 0.125 s, so an order of 512 steps
        // lasts 64 s and passes.
        if (secs < kMinSongSeconds || secs > kMaxSongSeconds)
            return Error("the order lasts " + WholeSeconds(secs) + " s; songs last 60..120 s");
        return true;
    }

    enum Mode { kNone, kInstrument, kPattern };
    const std::string& file;
    cScore& score;
    Diagnostic& diag;
    int line = 0;
    Mode mode = kNone;
    std::vector<cTrackState> tracks;
    std::vector<int> instrumentLines;
    int patternLine = 0, orderLine = 0, titleLine = 0, bandLine = 0;
};

}  // namespace

bool ParseScore(const std::string& file, const std::string& text, cScore& out, Diagnostic& diag) {
    out = cScore();
    cScoreParser parser(file, out, diag);
    return parser.Parse(text);
}

// One beat lasts 60 / tempo seconds, split into stepsPerBeat steps.
float StepSeconds(const cScore& score) { return 60.0f / (score.tempo * static_cast<float>(score.stepsPerBeat)); }

// Each order entry lasts its first pattern's steps; the sum is 64-bit, so even a very long order
// counts without overflow.
int64_t OrderSteps(const cScore& score) {
    int64_t steps = 0;
    for (const cOrderEntry& e : score.order) steps += score.patterns[e.patterns[0]].steps;
    return steps;
}

float ScoreSeconds(const cScore& score) { return static_cast<float>(OrderSteps(score)) * StepSeconds(score); }

}  // namespace assetgen
