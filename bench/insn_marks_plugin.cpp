// A QEMU user-mode plugin that counts the guest's executed instructions and notes the running
// count each time the guest enters one of a few named functions, so that instructions per frame
// can be read off exactly (scripts/cross-armel.sh marks the battle's update and render calls).
//
//   qemu-arm -plugin ./insn_marks.so,out=marks.txt,mark=_ZN7cBattle6UpdateEi,mark=... program
//
// Each line of the output file is "MARK COUNT": the index of the function entered (in the order
// of the mark arguments) and the instructions executed before that entry; the last line,
// "end COUNT", is the total at exit. Marks take mangled names, as `nm` shows them.
//
// With profile=FILE it also writes a flat profile: instructions per function of the program (by
// the function each translated block starts in), busiest first; code outside the program's own
// symbols is summed per shared library ("[libSDL-1.2.so.0.11.4]": the blits), and the compiler's
// helpers linked into the program (`__addsf3`, `__aeabi_f2iz`, ...: the soft-float arithmetic)
// each under its own name; both are also charged to the program function that called them,
// which is where a soft-float cost can be mended. span=I:J (repeatable) limits the profile to the stretches from an entry of mark I to
// the next entry of mark J, and frame=K (repeatable) to the K-th stretch of each span (1-based),
// so that the busiest frames can be profiled alone.
//
// Debian's qemu-user supports plugins but ships neither qemu-plugin.h nor its sample plugins, so
// the few calls used here are declared below as the plugin interface (version 1) defines them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

extern "C" {
typedef uint64_t qemu_plugin_id_t;
struct qemu_info_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;
enum qemu_plugin_cb_flags { QEMU_PLUGIN_CB_NO_REGS, QEMU_PLUGIN_CB_R_REGS, QEMU_PLUGIN_CB_RW_REGS };
enum qemu_plugin_op { QEMU_PLUGIN_INLINE_ADD_U64 };
typedef void (*qemu_plugin_udata_cb_t)(qemu_plugin_id_t id, void* userdata);
typedef void (*qemu_plugin_vcpu_udata_cb_t)(unsigned int vcpu_index, void* userdata);
typedef void (*qemu_plugin_vcpu_tb_trans_cb_t)(qemu_plugin_id_t id, struct qemu_plugin_tb* tb);

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id, qemu_plugin_vcpu_tb_trans_cb_t cb);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb* tb, enum qemu_plugin_op op,
                                              void* ptr, uint64_t imm);
void qemu_plugin_register_vcpu_tb_exec_cb(struct qemu_plugin_tb* tb, qemu_plugin_vcpu_udata_cb_t cb,
                                          enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_vcpu_insn_exec_cb(struct qemu_plugin_insn* insn, qemu_plugin_vcpu_udata_cb_t cb,
                                            enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, qemu_plugin_udata_cb_t cb, void* userdata);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb* tb, size_t idx);
uint64_t qemu_plugin_insn_vaddr(const struct qemu_plugin_insn* insn);
const char* qemu_plugin_insn_symbol(const struct qemu_plugin_insn* insn);
void* qemu_plugin_insn_haddr(const struct qemu_plugin_insn* insn);
void qemu_plugin_outs(const char* string);

__attribute__((visibility("default"))) extern const int qemu_plugin_version;
__attribute__((visibility("default"))) int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t* info,
                                                               int argc, char** argv);
}

const int qemu_plugin_version = 1;

namespace {

struct cMark {
    std::string symbol;
    uint64_t entry = 0;  // found on the first translation inside the function
    bool found = false;
};

// The guest is single-threaded while it is measured (no audio device), so one plain counter
// serves; the inline add puts a block's instruction count on it as the block starts.
uint64_t executed = 0;
std::vector<cMark> marks;
std::vector<uint64_t> hits;  // pairs: mark index, count
std::string outPath;
std::string profilePath;

struct cBlock {
    const char* symbol;  // qemu's, valid for the whole run; null outside the program
    uintptr_t host;      // where qemu keeps the guest's code: tells the library
    uint64_t instructions;
    bool helper;  // the compiler's run-time helpers linked into the program (libgcc's soft-float)
    uint64_t executed = 0;
    uint64_t called = 0;  // library instructions run on this block's function's behalf
};
std::deque<cBlock> blocks;  // one per translation; a deque keeps their addresses

struct cSpan {
    size_t from, to;
    uint64_t entered = 0;
};
std::vector<cSpan> spans;
std::set<uint64_t> frames;  // empty: every stretch
bool profiling = true;      // inside a wanted stretch, or no spans given
cBlock* caller = nullptr;   // the program block last run

void OnMark(unsigned int, void* userdata) {
    size_t m = reinterpret_cast<uintptr_t>(userdata);
    hits.push_back(m);
    hits.push_back(executed);
    for (cSpan& span : spans) {
        if (span.to == m) profiling = false;
        if (span.from == m) {
            ++span.entered;
            profiling = frames.empty() || frames.count(span.entered) > 0;
        }
    }
}

void OnBlock(unsigned int, void* userdata) {
    cBlock* block = static_cast<cBlock*>(userdata);
    bool library = !block->symbol || block->helper;
    if (!library) caller = block;
    if (!profiling) return;
    block->executed += block->instructions;
    if (library && caller) caller->called += block->instructions;
}

// libgcc linked statically (the armel builds): its soft-float and division helpers are named
// __aeabi_*, __addsf3, __floatsisf, __divsi3 and so on, and are charged to their caller as the
// shared libgcc was.
bool IsRuntimeHelper(const char* symbol) { return symbol && symbol[0] == '_' && symbol[1] == '_'; }

// A function is first entered at its entry point, so the first instruction translated inside it
// is the entry; later blocks that start there get the same callback.
void OnTranslate(qemu_plugin_id_t, struct qemu_plugin_tb* tb) {
    size_t n = qemu_plugin_tb_n_insns(tb);
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &executed, n);
    if (!profilePath.empty() && n > 0) {
        struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, 0);
        const char* symbol = qemu_plugin_insn_symbol(insn);
        blocks.push_back(cBlock{symbol, reinterpret_cast<uintptr_t>(qemu_plugin_insn_haddr(insn)), n,
                                IsRuntimeHelper(symbol)});
        qemu_plugin_register_vcpu_tb_exec_cb(tb, OnBlock, QEMU_PLUGIN_CB_NO_REGS, &blocks.back());
    }
    for (size_t i = 0; i < n; ++i) {
        struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, i);
        uint64_t vaddr = qemu_plugin_insn_vaddr(insn);
        const char* symbol = nullptr;
        for (size_t m = 0; m < marks.size(); ++m) {
            cMark& mark = marks[m];
            if (!mark.found) {
                if (!symbol) symbol = qemu_plugin_insn_symbol(insn);
                if (!symbol || mark.symbol != symbol) continue;
                mark.found = true;
                mark.entry = vaddr;
            }
            if (mark.entry == vaddr)
                qemu_plugin_register_vcpu_insn_exec_cb(insn, OnMark, QEMU_PLUGIN_CB_NO_REGS,
                                                       reinterpret_cast<void*>(static_cast<uintptr_t>(m)));
        }
    }
}

// The guest's libraries are mapped into qemu's own address space, so qemu's memory map names them.
struct cMapping {
    uintptr_t start, end;
    std::string name;
};

std::vector<cMapping> ReadMappings() {
    std::vector<cMapping> mappings;
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return mappings;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0, end = 0;
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &pathAt) < 2 || !pathAt) continue;
        std::string path = line + pathAt;
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
        size_t slash = path.rfind('/');
        mappings.push_back(cMapping{start, end, "[" + path.substr(slash == std::string::npos ? 0 : slash + 1) + "]"});
    }
    std::fclose(maps);
    return mappings;
}

std::string LibraryOf(const std::vector<cMapping>& mappings, uintptr_t host) {
    for (const cMapping& m : mappings)
        if (host >= m.start && host < m.end) return m.name;
    return "[unknown]";
}

void WriteProfile() {
    std::vector<cMapping> mappings = ReadMappings();
    struct cTotal {
        uint64_t self = 0, called = 0;
    };
    std::map<std::string, cTotal> perSymbol;
    uint64_t all = 0;
    for (const cBlock& b : blocks) {
        if (!b.executed && !b.called) continue;
        cTotal& t = perSymbol[b.symbol ? b.symbol : LibraryOf(mappings, b.host)];
        t.self += b.executed;
        t.called += b.called;
        all += b.executed;
    }
    std::vector<std::pair<uint64_t, std::string>> sorted;
    for (const auto& entry : perSymbol) sorted.emplace_back(entry.second.self + entry.second.called, entry.first);
    std::sort(sorted.rbegin(), sorted.rend());
    FILE* out = std::fopen(profilePath.c_str(), "w");
    if (!out) {
        qemu_plugin_outs("insn_marks: cannot write the profile\n");
        return;
    }
    std::fprintf(out, "# %llu instructions profiled; per function: with the library code it called, %% of all, "
                      "its own, name\n",
                 static_cast<unsigned long long>(all));
    for (const auto& entry : sorted) {
        const cTotal& t = perSymbol[entry.second];
        std::fprintf(out, "%llu %.2f%% %llu %s\n", static_cast<unsigned long long>(entry.first),
                     all ? 100.0 * static_cast<double>(entry.first) / static_cast<double>(all) : 0.0,
                     static_cast<unsigned long long>(t.self), entry.second.c_str());
    }
    std::fclose(out);
}

void OnExit(qemu_plugin_id_t, void*) {
    if (!profilePath.empty()) WriteProfile();
    FILE* out = std::fopen(outPath.c_str(), "w");
    if (!out) {
        qemu_plugin_outs("insn_marks: cannot write the output file\n");
        return;
    }
    for (size_t i = 0; i + 1 < hits.size(); i += 2)
        std::fprintf(out, "%llu %llu\n", static_cast<unsigned long long>(hits[i]),
                     static_cast<unsigned long long>(hits[i + 1]));
    std::fprintf(out, "end %llu\n", static_cast<unsigned long long>(executed));
    std::fclose(out);
    for (const cMark& mark : marks)
        if (!mark.found) {
            std::string text = "insn_marks: never entered: " + mark.symbol + "\n";
            qemu_plugin_outs(text.c_str());
        }
}

}  // namespace

int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t*, int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        if (!std::strncmp(argv[i], "out=", 4)) {
            outPath = argv[i] + 4;
        } else if (!std::strncmp(argv[i], "profile=", 8)) {
            profilePath = argv[i] + 8;
        } else if (!std::strncmp(argv[i], "span=", 5)) {
            unsigned long from = 0, to = 0;
            if (std::sscanf(argv[i] + 5, "%lu:%lu", &from, &to) != 2) {
                std::fprintf(stderr, "insn_marks: span=I:J, not %s\n", argv[i]);
                return 1;
            }
            spans.push_back(cSpan{from, to});
        } else if (!std::strncmp(argv[i], "frame=", 6)) {
            frames.insert(std::strtoull(argv[i] + 6, nullptr, 10));
        } else if (!std::strncmp(argv[i], "mark=", 5)) {
            marks.push_back(cMark());
            marks.back().symbol = argv[i] + 5;
        } else {
            std::fprintf(stderr, "insn_marks: unknown argument %s\n", argv[i]);
            return 1;
        }
    }
    if (outPath.empty()) {
        std::fprintf(stderr, "insn_marks: no out=FILE argument\n");
        return 1;
    }
    for (const cSpan& span : spans)
        if (span.from >= marks.size() || span.to >= marks.size()) {
            std::fprintf(stderr, "insn_marks: span %zu:%zu names a mark not given\n", span.from, span.to);
            return 1;
        }
    profiling = spans.empty();
    hits.reserve(1 << 20);
    qemu_plugin_register_vcpu_tb_trans_cb(id, OnTranslate);
    qemu_plugin_register_atexit_cb(id, OnExit, nullptr);
    return 0;
}
