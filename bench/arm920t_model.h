// The handheld's ARM920T as the count plugin (insn_marks_plugin.cpp) models it: what each ARM
// instruction costs on its own, read from the instruction word, and its two caches. The plugin
// adds what only the run shows: which branches are taken, which accesses miss, where the stores
// go. bench/README.md says what the model leaves out.
//
// Memory costs are kept in eighths of a line fill, so that one run gives the cycles at any fill
// cost: a 32-byte line filled on a miss costs 8 units, a word written through the write buffer
// or read from uncached memory 2 (a quarter of a fill: the row access and one beat), each
// further word of the same store or load 1 (one more beat of the burst).
#ifndef ROTORFRONT_BENCH_ARM920T_MODEL_H
#define ROTORFRONT_BENCH_ARM920T_MODEL_H

#include <cstdint>
#include <vector>

namespace arm920t {

const int kFillUnits = 8;
const int kFirstWordUnits = 2;
const int kNextWordUnits = 1;
const uint32_t kNoRegister = 0xFF;

// The instructions Debian's ARMv5TE libraries may run that an ARMv4T core lacks.
enum V5Kind { V5None = 0, V5Clz, V5BlxRegister, V5BlxImmediate, V5Ldrd, V5Strd, V5Pld, V5Dsp, V5Other, V5Kinds };
extern const char* const kV5Names[V5Kinds];
// The cycles each costs beyond the model's cost of the instruction itself, when it is replaced by
// its ARMv4T form: measured once by bench/cycle_model/armv4t_forms.S (bench/README.md).
extern const int kV5ExtraCycles[V5Kinds];

struct cInstruction {
    int cycles = 1;           // issue cycles, the memory aside
    uint32_t loaded = kNoRegister;  // the register a load writes last, for a load-use interlock
    uint32_t reads = 0;       // registers the instruction reads, a bit each
    bool writesPc = false;    // a branch, or any other write of the PC
    bool conditional = false;
    int takenCycles = 0;      // what a taken branch or PC write adds (the pipeline's refill)
    V5Kind v5 = V5None;
};

cInstruction Decode(uint32_t word);

// A 16 KB, 64-way cache of 32-byte lines with random replacement (a fixed seed, so that a run
// repeats): 8 sets. Which lines it holds is also kept in a bit per line of the 32-bit address
// space, so that a look-up is one bit test. Lines are addresses >> 5.
class cCache {
public:
    cCache();
    ~cCache();
    cCache(const cCache&) = delete;
    cCache& operator=(const cCache&) = delete;

    bool Holds(uint32_t line) const { return (present[line >> 6] >> (line & 63)) & 1; }
    // Brings the line in, evicting a random way of its set when the set is full.
    void Fill(uint32_t line);

private:
    static const int kSets = 8;
    static const int kWays = 64;
    uint64_t* present;  // 2^27 lines, a bit each: 16 MB, touched only where lines are
    uint32_t ways[kSets][kWays];
    int used[kSets] = {};
    uint32_t random = 0x920u;
};

}  // namespace arm920t

#endif
