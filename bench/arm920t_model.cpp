#include "arm920t_model.h"

#include <cstdlib>

namespace arm920t {

const char* const kV5Names[V5Kinds] = {"", "clz", "blx-register", "blx-immediate", "ldrd", "strd", "pld", "dsp", "other"};

// Measured with bench/cycle_model/armv4t_forms.S under this model (bench/cycle_model_test.sh
// checks them): each ARMv4T form's cycles less the ARMv5 instruction's. clz: libgcc's ARMv4T
// count (three halvings and a table of 16); blx rm: mov lr, pc then bx rm; blx label: bl to a
// veneer that loads the Thumb address and bx's to it; ldrd, strd: two ldr or str, no dearer
// here; pld: nothing (its own cycle saved); the DSP multiplies and saturating sums: smulbb's
// form, two sign extensions and a mul. Anything else ARMv5 only is charged as the DSP form.
const int kV5ExtraCycles[V5Kinds] = {0, 14, 1, 5, 0, 0, -1, 5, 5};

namespace {

uint32_t Bit(uint32_t r) { return 1u << r; }
uint32_t Field(uint32_t word, int at) { return (word >> at) & 0xFu; }

int Registers(uint32_t list) {
    int n = 0;
    for (; list; list &= list - 1) ++n;
    return n;
}

int Highest(uint32_t list) {
    int top = -1;
    for (int r = 0; r < 16; ++r)
        if (list & Bit(static_cast<uint32_t>(r))) top = r;
    return top;
}

// Loads and stores of a word or byte (bits 27-26 = 01).
void WordTransfer(uint32_t w, cInstruction& d) {
    bool load = (w >> 20) & 1, registerOffset = (w >> 25) & 1;
    uint32_t rd = Field(w, 12);
    if (registerOffset && ((w >> 4) & 1)) {  // the media space: ARMv6
        d.v5 = V5Other;
        return;
    }
    d.reads = Bit(Field(w, 16)) | (registerOffset ? Bit(Field(w, 0)) : 0) | (load ? 0 : Bit(rd));
    if (load) {
        d.loaded = rd;
        if (rd == 15) {
            d.writesPc = true;
            d.takenCycles = 4;
        }
    }
}

// Multiple loads and stores: a cycle a register.
void BlockTransfer(uint32_t w, cInstruction& d) {
    uint32_t list = w & 0xFFFFu;
    bool load = (w >> 20) & 1;
    int n = Registers(list);
    d.cycles = n > 1 ? n : 1;
    d.reads = Bit(Field(w, 16)) | (load ? 0 : list);
    if (load && n > 0) {
        d.loaded = static_cast<uint32_t>(Highest(list));
        if (list & Bit(15)) {
            d.writesPc = true;
            d.takenCycles = 4;
            d.loaded = kNoRegister;
        }
    }
}

// Bits 27-25 = 000: data processing with a register operand, multiplies, the halfword and
// doubleword transfers and the miscellaneous instructions.
void RegisterSpace(uint32_t w, cInstruction& d) {
    uint32_t rd = Field(w, 12), rn = Field(w, 16), rm = Field(w, 0), rs = Field(w, 8);
    if ((w & 0x0FFFFFF0u) == 0x012FFF10u) {  // bx
        d.reads = Bit(rm);
        d.writesPc = true;
        d.takenCycles = 2;
    } else if ((w & 0x0FFFFFF0u) == 0x012FFF30u) {  // blx rm
        d.reads = Bit(rm);
        d.writesPc = true;
        d.takenCycles = 2;
        d.v5 = V5BlxRegister;
    } else if ((w & 0x0FFF0FF0u) == 0x016F0F10u) {
        d.reads = Bit(rm);
        d.v5 = V5Clz;
    } else if ((w & 0x0F9000F0u) == 0x01000050u || (w & 0x0F900090u) == 0x01000080u) {
        d.reads = Bit(rm) | Bit(rn) | Bit(rs);  // qadd and friends, smulxy and friends
        d.v5 = V5Dsp;
    } else if ((w & 0x0FC000F0u) == 0x00000090u) {  // mul, mla
        bool accumulate = (w >> 21) & 1;
        d.reads = Bit(rm) | Bit(rs) | (accumulate ? Bit(rd) : 0);
        d.cycles = accumulate ? 3 : 2;
    } else if ((w & 0x0F8000F0u) == 0x00800090u) {  // umull, umlal, smull, smlal
        bool accumulate = (w >> 21) & 1;
        d.reads = Bit(rm) | Bit(rs) | (accumulate ? Bit(rd) | Bit(rn) : 0);
        d.cycles = accumulate ? 4 : 3;
    } else if ((w & 0x0FB00FF0u) == 0x01000090u) {  // swp, swpb
        d.reads = Bit(rm) | Bit(rn);
        d.loaded = rd;
        d.cycles = 2;
    } else if ((w & 0x00000090u) == 0x00000090u && (w & 0x00000060u)) {
        bool load = (w >> 20) & 1, immediate = (w >> 22) & 1;
        uint32_t sh = (w >> 5) & 3;
        d.reads = Bit(rn) | (immediate ? 0 : Bit(rm));
        if (!load && sh >= 2) {  // ldrd (sh 2) and strd (sh 3)
            d.cycles = 2;
            if (sh == 2) {
                d.v5 = V5Ldrd;
                d.loaded = rd + 1;
            } else {
                d.v5 = V5Strd;
                d.reads |= Bit(rd) | Bit(rd + 1);
            }
        } else if (load) {
            d.loaded = rd;
        } else {
            d.reads |= Bit(rd);
        }
    } else if ((w & 0x0F900000u) == 0x01000000u) {  // mrs, msr and the rest with the S bit clear
        if ((w & 0x0FF000F0u) == 0x01200070u) d.v5 = V5Other;  // bkpt
        d.reads = Bit(rm);
    } else {
        uint32_t op = Field(w, 21);
        bool move = op == 13 || op == 15, compare = op >= 8 && op <= 11;
        d.reads = (move ? 0 : Bit(rn)) | Bit(rm);
        if ((w >> 4) & 1) {  // a shift by a register
            d.reads |= Bit(rs);
            d.cycles = 2;
        }
        if (rd == 15 && !compare) {
            d.writesPc = true;
            d.takenCycles = 2;
        }
    }
}

}  // namespace

cInstruction Decode(uint32_t w) {
    cInstruction d;
    uint32_t cond = w >> 28;
    if (cond == 0xF) {  // the unconditional space: ARMv5 and later only
        if ((w & 0x0E000000u) == 0x0A000000u) {
            d.writesPc = true;
            d.takenCycles = 2;
            d.v5 = V5BlxImmediate;
        } else if ((w & 0x0D70F000u) == 0x0550F000u) {
            d.v5 = V5Pld;
        } else {
            d.v5 = V5Other;
        }
        return d;
    }
    d.conditional = cond != 0xE;
    switch ((w >> 25) & 7) {
        case 0: RegisterSpace(w, d); break;
        case 1: {
            uint32_t op = Field(w, 21), rd = Field(w, 12);
            bool setsFlags = (w >> 20) & 1, compare = op >= 8 && op <= 11;
            if (compare && !setsFlags) {  // movw, movt (ARMv6T2) or msr
                if (!(op & 1)) d.v5 = V5Other;
                break;
            }
            d.reads = op == 13 || op == 15 ? 0 : Bit(Field(w, 16));
            if (rd == 15 && !compare) {
                d.writesPc = true;
                d.takenCycles = 2;
            }
            break;
        }
        case 2:
        case 3: WordTransfer(w, d); break;
        case 4: BlockTransfer(w, d); break;
        case 5:
            d.writesPc = true;
            d.takenCycles = 2;
            break;
        default:
            // A software interrupt costs its cycle here (the kernel is not the game's); a
            // coprocessor instruction would be a floating-point one, which the core lacks.
            if ((w & 0x0F000000u) != 0x0F000000u) d.v5 = V5Other;
            break;
    }
    return d;
}

cCache::cCache() : present(static_cast<uint64_t*>(std::calloc(size_t(1) << 21, sizeof(uint64_t)))) {
    if (!present) std::abort();
}

cCache::~cCache() { std::free(present); }

void cCache::Fill(uint32_t line) {
    int set = static_cast<int>(line & (kSets - 1));
    int way = used[set];
    if (way < kWays) {
        ++used[set];
    } else {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        way = static_cast<int>(random % kWays);
        uint32_t old = ways[set][way];
        present[old >> 6] &= ~(uint64_t(1) << (old & 63));
    }
    ways[set][way] = line;
    present[line >> 6] |= uint64_t(1) << (line & 63);
}

}  // namespace arm920t
