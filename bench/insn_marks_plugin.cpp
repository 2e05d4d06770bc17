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
// With model=arm920t it also models the handheld's ARM920T (arm920t_model.h): each mark line
// and the end line then carry two more figures, "MARK COUNT BASE UNITS", from which the cycles
// at a line fill of F cycles are BASE + UNITS * F / 8; the profile gives each function's cycles
// at each fill=F given (default 20 and 40) and, for the last of them, what they are made of.
// screen=SYMBOL names the function that reads the framebuffer's first and last byte (the
// battle runner's), whose range the model takes for the handheld's uncached framebuffer.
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

#include "arm920t_model.h"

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
typedef uint32_t qemu_plugin_meminfo_t;
enum qemu_plugin_mem_rw { QEMU_PLUGIN_MEM_R = 1, QEMU_PLUGIN_MEM_W, QEMU_PLUGIN_MEM_RW };
typedef void (*qemu_plugin_vcpu_mem_cb_t)(unsigned int vcpu_index, qemu_plugin_meminfo_t info, uint64_t vaddr,
                                          void* userdata);

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id, qemu_plugin_vcpu_tb_trans_cb_t cb);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb* tb, enum qemu_plugin_op op,
                                              void* ptr, uint64_t imm);
void qemu_plugin_register_vcpu_tb_exec_cb(struct qemu_plugin_tb* tb, qemu_plugin_vcpu_udata_cb_t cb,
                                          enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_vcpu_insn_exec_cb(struct qemu_plugin_insn* insn, qemu_plugin_vcpu_udata_cb_t cb,
                                            enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_vcpu_mem_cb(struct qemu_plugin_insn* insn, qemu_plugin_vcpu_mem_cb_t cb,
                                      enum qemu_plugin_cb_flags flags, enum qemu_plugin_mem_rw rw, void* userdata);
bool qemu_plugin_mem_is_store(qemu_plugin_meminfo_t info);
unsigned int qemu_plugin_mem_size_shift(qemu_plugin_meminfo_t info);
const void* qemu_plugin_insn_data(const struct qemu_plugin_insn* insn);
size_t qemu_plugin_insn_size(const struct qemu_plugin_insn* insn);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, qemu_plugin_udata_cb_t cb, void* userdata);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb* tb, size_t idx);
uint64_t qemu_plugin_insn_vaddr(const struct qemu_plugin_insn* insn);
const char* qemu_plugin_insn_symbol(const struct qemu_plugin_insn* insn);
void* qemu_plugin_insn_haddr(const struct qemu_plugin_insn* insn);

__attribute__((visibility("default"))) extern const int qemu_plugin_version;
__attribute__((visibility("default"))) int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t* info,
                                                               int argc, char** argv);
}

const int qemu_plugin_version = 1;

namespace {

using arm920t::cCache;
using arm920t::cInstruction;
using arm920t::V5Kinds;

struct cMark {
    std::string symbol;
    uint64_t entry = 0;  // found on the first translation inside the function
    bool found = false;
};

// What a stretch of execution cost, per block and, in the profile, per function. Cycles at a fill
// of F: execute + branch + v5 + F * (instruction and data fills) + F / 8 * (screen and store units).
enum CostField { CostExecute, CostBranch, CostV5, CostInsnFills, CostDataFills, CostScreen, CostStores, CostFields };
const char* const kCostNames[CostFields] = {"execute", "branches", "armv5", "insn-fills", "data-fills",
                                            "screen", "stores"};

struct cCost {
    uint64_t instructions = 0;
    int64_t field[CostFields] = {};  // the ARMv5 charge may be negative (pld)
    void Add(const cCost& o) {
        instructions += o.instructions;
        for (int f = 0; f < CostFields; ++f) field[f] += o.field[f];
    }
};

double FieldCycles(const cCost& c, int f, int fill) {
    double v = static_cast<double>(c.field[f]);
    if (f == CostInsnFills || f == CostDataFills) return v * fill;
    if (f == CostScreen || f == CostStores) return v * fill / arm920t::kFillUnits;
    return v;
}

double Cycles(const cCost& c, int fill) {
    double sum = 0;
    for (int f = 0; f < CostFields; ++f) sum += FieldCycles(c, f, fill);
    return sum;
}

struct cBlock {
    const char* symbol = nullptr;  // qemu's, valid for the whole run; null outside the program
    uintptr_t host = 0;            // where qemu keeps the guest's code: tells the library
    uint64_t instructions = 0;
    bool helper = false;  // the compiler's run-time helpers linked into the program (libgcc's soft-float)
    // The model's: the block's guest addresses, the cache lines its code spans, what its
    // instructions cost on their own and how its last one leaves it.
    uint32_t fallthrough = 0;
    uint32_t start = 0, firstLine = 0, lastLine = 0;
    uint64_t execute = 0;
    int64_t v5Extra = 0;
    bool endsInPcWrite = false, lastConditional = false;
    int takenCycles = 0;
    uint16_t v5[V5Kinds] = {};
    cCost self, called;  // called: library code run on this block's function's behalf
};
std::deque<cBlock> blocks;  // one per translation; a deque keeps their addresses

struct cSite {  // an instruction that may touch memory
    cBlock* block;
    bool screenProbe;  // inside the function that screen= names
};
std::deque<cSite> sites;

// The guest is single-threaded while it is measured (no audio device), so plain counters serve.
uint64_t executed = 0;
uint64_t baseCycles = 0;  // the model's cycles that do not depend on the fill cost
uint64_t memUnits = 0;    // eighths of a line fill
std::vector<cMark> marks;
std::vector<uint64_t> hits;  // quadruples: mark index, count, base cycles, memory units
std::string outPath;
std::string profilePath;
std::string screenSymbol;
std::vector<int> fills;
bool model = false;

struct cSpan {
    size_t from, to;
    uint64_t entered = 0;
};
std::vector<cSpan> spans;
std::set<uint64_t> frames;  // empty: every stretch
bool profiling = true;      // inside a wanted stretch, or no spans given
cBlock* caller = nullptr;   // the program block last run

// The model's state between callbacks.
cCache* insnCache = nullptr;
cCache* dataCache = nullptr;
cBlock* previous = nullptr;        // the block run last, whose last instruction may have branched
cBlock* previousCharge = nullptr;  // and whom its costs went to
cBlock* charged = nullptr;         // whom the running block's costs go to besides itself, if anyone
const cSite* lastSite = nullptr;   // the instruction that touched memory last in this block
bool lastBuffered = false;         // and whether its last word went through the write buffer
uint32_t lastDataLine = 0xFFFFFFFFu;
uint32_t lastInsnLine = 0xFFFFFFFFu;
uint32_t screenStart = 0, screenEnd = 0;
uint64_t v5Run[V5Kinds] = {};

void Charge(cBlock* block, cBlock* also, int field, int64_t amount) {
    if (!profiling) return;
    block->self.field[field] += amount;
    if (also) also->called.field[field] += amount;
}

void OnMark(unsigned int, void* userdata) {
    size_t m = reinterpret_cast<uintptr_t>(userdata);
    hits.insert(hits.end(), {m, executed, baseCycles, memUnits});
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
    block->self.instructions += block->instructions;
    if (library && caller) caller->called.instructions += block->instructions;
}

// The model's block: the branch that led here, the block's own cycles, its instruction fetches.
void OnModelBlock(unsigned int, void* userdata) {
    cBlock* block = static_cast<cBlock*>(userdata);
    if (previous && previous->endsInPcWrite && (!previous->lastConditional || block->start != previous->fallthrough)) {
        baseCycles += static_cast<uint64_t>(previous->takenCycles);
        Charge(previous, previousCharge, CostBranch, previous->takenCycles);
    }
    bool library = !block->symbol || block->helper;
    if (!library) caller = block;
    charged = library ? caller : nullptr;
    executed += block->instructions;
    baseCycles += block->execute + static_cast<uint64_t>(block->v5Extra);
    uint64_t misses = 0;
    if (block->firstLine != lastInsnLine || block->lastLine != lastInsnLine) {
        for (uint32_t line = block->firstLine; line <= block->lastLine; ++line)
            if (!insnCache->Holds(line)) {
                insnCache->Fill(line);
                ++misses;
            }
        lastInsnLine = block->lastLine;
    }
    memUnits += misses * arm920t::kFillUnits;
    lastSite = nullptr;
    previous = block;
    previousCharge = charged;
    if (!profiling) return;
    block->self.instructions += block->instructions;
    if (charged) charged->called.instructions += block->instructions;
    Charge(block, charged, CostExecute, static_cast<int64_t>(block->execute));
    Charge(block, charged, CostV5, block->v5Extra);
    Charge(block, charged, CostInsnFills, static_cast<int64_t>(misses));
    for (int k = 1; k < V5Kinds; ++k) v5Run[k] += block->v5[k];
}

// A word the write buffer takes (a store that misses, anything for the uncached screen): the
// first of an instruction costs its row access, each next one a beat.
uint64_t Buffered(const cSite* site) {
    uint64_t units = site == lastSite && lastBuffered ? arm920t::kNextWordUnits : arm920t::kFirstWordUnits;
    lastSite = site;
    lastBuffered = true;
    memUnits += units;
    return units;
}

// The screen's first and last byte, read by the function that screen= names.
void ShowScreen(qemu_plugin_meminfo_t info, uint32_t address) {
    if (qemu_plugin_mem_is_store(info) || qemu_plugin_mem_size_shift(info) != 0) return;
    if (screenEnd == 0 || address < screenStart) screenStart = address;
    if (address + 1 > screenEnd) screenEnd = address + 1;
}

void OnAccess(unsigned int, qemu_plugin_meminfo_t info, uint64_t vaddr, void* userdata) {
    const cSite* site = static_cast<const cSite*>(userdata);
    uint32_t address = static_cast<uint32_t>(vaddr);
    if (site->screenProbe) ShowScreen(info, address);
    if (address >= screenStart && address < screenEnd) {
        Charge(site->block, charged, CostScreen, static_cast<int64_t>(Buffered(site)));
        return;
    }
    uint32_t line = address >> 5;
    bool held = line == lastDataLine || dataCache->Holds(line);
    if (qemu_plugin_mem_is_store(info) && !held) {  // the data cache allocates on reads only
        Charge(site->block, charged, CostStores, static_cast<int64_t>(Buffered(site)));
        return;
    }
    lastSite = site;
    lastBuffered = false;
    lastDataLine = line;
    if (held) return;
    dataCache->Fill(line);
    memUnits += arm920t::kFillUnits;
    Charge(site->block, charged, CostDataFills, 1);
}

// libgcc linked statically (the armel builds): its soft-float and division helpers are named
// __aeabi_*, __addsf3, __floatsisf, __divsi3 and so on, and are charged to their caller as the
// shared libgcc was.
bool IsRuntimeHelper(const char* symbol) { return symbol && symbol[0] == '_' && symbol[1] == '_'; }

// The model's view of a block: its instructions decoded once, a load-use interlock wherever an
// instruction reads what the one before it loads.
void DecodeBlock(struct qemu_plugin_tb* tb, size_t n, cBlock& block) {
    cInstruction before;
    for (size_t i = 0; i < n; ++i) {
        struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, i);
        uint32_t word = 0;
        size_t size = qemu_plugin_insn_size(insn);
        std::memcpy(&word, qemu_plugin_insn_data(insn), size < 4 ? size : 4);
        uint32_t at = static_cast<uint32_t>(qemu_plugin_insn_vaddr(insn));
        if (i == 0) block.start = at;
        block.fallthrough = at + static_cast<uint32_t>(size);
        cInstruction d = size == 4 ? arm920t::Decode(word) : cInstruction();
        block.execute += static_cast<uint64_t>(d.cycles);
        if (before.loaded != arm920t::kNoRegister && (d.reads >> before.loaded) & 1) ++block.execute;
        block.v5Extra += arm920t::kV5ExtraCycles[d.v5];
        if (d.v5) ++block.v5[d.v5];
        block.endsInPcWrite = d.writesPc;
        block.lastConditional = d.conditional;
        block.takenCycles = d.takenCycles;
        before = d;
        sites.push_back(cSite{&block, !screenSymbol.empty() && block.symbol && screenSymbol == block.symbol});
        qemu_plugin_register_vcpu_mem_cb(insn, OnAccess, QEMU_PLUGIN_CB_NO_REGS, QEMU_PLUGIN_MEM_RW, &sites.back());
    }
    block.firstLine = block.start >> 5;
    block.lastLine = (block.fallthrough - 1) >> 5;
}

// A function is first entered at its entry point, so the first instruction translated inside it
// is the entry; later blocks that start there get the same callback.
void OnTranslate(qemu_plugin_id_t, struct qemu_plugin_tb* tb) {
    size_t n = qemu_plugin_tb_n_insns(tb);
    if (n == 0) return;
    struct qemu_plugin_insn* first = qemu_plugin_tb_get_insn(tb, 0);
    const char* blockSymbol = qemu_plugin_insn_symbol(first);
    if (!model) qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &executed, n);
    if (model || !profilePath.empty()) {
        blocks.emplace_back();
        cBlock& block = blocks.back();
        block.symbol = blockSymbol;
        block.host = reinterpret_cast<uintptr_t>(qemu_plugin_insn_haddr(first));
        block.instructions = n;
        block.helper = IsRuntimeHelper(blockSymbol);
        if (model) DecodeBlock(tb, n, block);
        qemu_plugin_register_vcpu_tb_exec_cb(tb, model ? OnModelBlock : OnBlock, QEMU_PLUGIN_CB_NO_REGS, &block);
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

double Share(double part, double all) { return all > 0 ? 100.0 * part / all : 0.0; }

// Busiest first: by the cycles at the last fill with the model, by instructions without.
void WriteProfile() {
    std::vector<cMapping> mappings = ReadMappings();
    struct cTotal {
        cCost self, called;
        cCost Whole() const {
            cCost whole = self;
            whole.Add(called);
            return whole;
        }
    };
    std::map<std::string, cTotal> perSymbol;
    cCost all;
    for (const cBlock& b : blocks) {
        if (!b.self.instructions && !b.called.instructions) continue;
        cTotal& t = perSymbol[b.symbol ? b.symbol : LibraryOf(mappings, b.host)];
        t.self.Add(b.self);
        t.called.Add(b.called);
        all.Add(b.self);
    }
    const int fill = fills.back();
    auto rank = [&](const cCost& c) { return model ? Cycles(c, fill) : static_cast<double>(c.instructions); };
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& entry : perSymbol) sorted.emplace_back(rank(entry.second.Whole()), entry.first);
    std::sort(sorted.rbegin(), sorted.rend());
    FILE* out = std::fopen(profilePath.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "insn_marks: cannot write the profile %s\n", profilePath.c_str());
        return;
    }
    std::fprintf(out, "# %llu instructions profiled", static_cast<unsigned long long>(all.instructions));
    if (model) {
        for (int f : fills) std::fprintf(out, ", %.0f cycles at a %d-cycle fill", Cycles(all, f), f);
        std::fprintf(out, "\n# ARMv5-only instructions run (each charged its ARMv4T form's extra cycles):");
        for (int k = 1; k < V5Kinds; ++k)
            std::fprintf(out, " %s %llu (%+d)", arm920t::kV5Names[k], static_cast<unsigned long long>(v5Run[k]),
                         arm920t::kV5ExtraCycles[k]);
        std::fprintf(out, "\n# all, cycles at a %d-cycle fill:", fill);
        for (int f = 0; f < CostFields; ++f) std::fprintf(out, " %s %.0f", kCostNames[f], FieldCycles(all, f, fill));
        std::fprintf(out, "\n# per function, with the library code it called: ");
        for (int f : fills) std::fprintf(out, "cycles at fill %d, ", f);
        std::fprintf(out, "%% of all at fill %d, instructions, %% of all; its own cycles at fill %d:", fill, fill);
        for (int f = 0; f < CostFields; ++f) std::fprintf(out, " %s", kCostNames[f]);
        std::fprintf(out, "; name\n");
    } else {
        std::fprintf(out, "; per function: with the library code it called, %% of all, its own, name\n");
    }
    for (const auto& entry : sorted) {
        const cTotal& t = perSymbol[entry.second];
        cCost whole = t.Whole();
        if (model) {
            for (int f : fills) std::fprintf(out, "%.0f ", Cycles(whole, f));
            std::fprintf(out, "%.2f%% %llu %.2f%%", Share(Cycles(whole, fill), Cycles(all, fill)),
                         static_cast<unsigned long long>(whole.instructions),
                         Share(static_cast<double>(whole.instructions), static_cast<double>(all.instructions)));
            for (int f = 0; f < CostFields; ++f) std::fprintf(out, " %.0f", FieldCycles(t.self, f, fill));
            std::fprintf(out, " %s\n", entry.second.c_str());
        } else {
            std::fprintf(out, "%llu %.2f%% %llu %s\n", static_cast<unsigned long long>(whole.instructions),
                         Share(static_cast<double>(whole.instructions), static_cast<double>(all.instructions)),
                         static_cast<unsigned long long>(t.self.instructions), entry.second.c_str());
        }
    }
    std::fclose(out);
}

void OnExit(qemu_plugin_id_t, void*) {
    if (!profilePath.empty()) WriteProfile();
    FILE* out = std::fopen(outPath.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "insn_marks: cannot write the output file %s\n", outPath.c_str());
        return;
    }
    auto line = [&](const char* mark, uint64_t count, uint64_t base, uint64_t units) {
        std::fprintf(out, "%s %llu", mark, static_cast<unsigned long long>(count));
        if (model) std::fprintf(out, " %llu %llu", static_cast<unsigned long long>(base), static_cast<unsigned long long>(units));
        std::fprintf(out, "\n");
    };
    for (size_t i = 0; i + 3 < hits.size(); i += 4) line(std::to_string(hits[i]).c_str(), hits[i + 1], hits[i + 2], hits[i + 3]);
    line("end", executed, baseCycles, memUnits);
    std::fclose(out);
    for (const cMark& mark : marks)
        if (!mark.found) {
            std::fprintf(stderr, "insn_marks: never entered: %s\n", mark.symbol.c_str());
        }
    if (!screenSymbol.empty() && screenEnd == 0) std::fprintf(stderr, "insn_marks: the screen was never shown\n");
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
        } else if (!std::strcmp(argv[i], "model=arm920t")) {
            model = true;
        } else if (!std::strncmp(argv[i], "fill=", 5)) {
            int fill = std::atoi(argv[i] + 5);
            if (fill <= 0) {
                std::fprintf(stderr, "insn_marks: fill=CYCLES, not %s\n", argv[i]);
                return 1;
            }
            fills.push_back(fill);
        } else if (!std::strncmp(argv[i], "screen=", 7)) {
            screenSymbol = argv[i] + 7;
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
    if (fills.empty()) fills = {20, 40};
    if (model) {
        insnCache = new cCache();
        dataCache = new cCache();
    }
    profiling = spans.empty();
    hits.reserve(1 << 22);
    qemu_plugin_register_vcpu_tb_trans_cb(id, OnTranslate);
    qemu_plugin_register_atexit_cb(id, OnExit, nullptr);
    return 0;
}
