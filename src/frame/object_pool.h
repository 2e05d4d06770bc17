// Blocks of one size for the objects a battle makes by the hundred in a busy frame (splats,
// shrapnel, bullets, ...): a block is taken from the front of a free list and given back to it,
// so the block freed last is the next one used, and the list grows by a chunk of blocks only when
// it runs dry. A frame of a steady battle then never calls the C library's allocator, whose
// consolidation of hundreds of small freed blocks is a large share of the handheld's busiest
// frames. Nothing the game does depends on where an object lives: blocks are only ever compared
// for identity.
#ifndef ROTORFRONT_FRAME_OBJECT_POOL_H
#define ROTORFRONT_FRAME_OBJECT_POOL_H

#include <cstddef>

class cObjectPool {
public:
    // Blocks of blockSize bytes (rounded up to keep every block aligned for any object), first
    // made firstChunk at a time; each later chunk is as large as all before it, so that a pool
    // that keeps running dry is grown a few times rather than hundreds.
    constexpr cObjectPool(size_t blockSize, size_t firstChunk)
        : blockSize((blockSize + kAlign - 1) / kAlign * kAlign), firstChunk(firstChunk) {}

    // The pool is never destroyed (its owners are process-wide), so no pool has a destructor to
    // run at exit after a battle's objects; Release gives its memory back.
    void* Take();
    void Give(void* block);
    // Grows the pool, if need be, so that `blocks` blocks in all can be out without growing again.
    void Reserve(size_t blocks);
    // Frees every chunk once no block is out, and answers 0; while any block is out, keeps them
    // all and answers 1.
    int Release();

    size_t BlockSize() const { return blockSize; }
    size_t FirstChunk() const { return firstChunk; }
    size_t Out() const { return out; }
    size_t Capacity() const { return capacity; }

private:
    static constexpr size_t kAlign = alignof(std::max_align_t);
    struct cFreeBlock {
        cFreeBlock* next;
    };
    // A chunk's header, kAlign bytes, before its blocks.
    struct cChunk {
        cChunk* next;
        size_t blocks;
    };
    static_assert(sizeof(cChunk) <= kAlign, "a chunk's header fits before its first block");

    void Grow(size_t blocks);

    size_t blockSize;
    size_t firstChunk;
    cFreeBlock* free = nullptr;
    cChunk* chunks = nullptr;
    size_t out = 0;
    size_t capacity = 0;
};

// Gives a class (one that nothing derives from in the game) operator new and delete from a pool
// of its own, which owners release once their last object is gone. An object of another size,
// a class derived from it elsewhere, is left to the C library.
template <typename T, size_t FirstChunk>
class cPooled {
public:
    static void* operator new(size_t size) { return size == sizeof(T) ? Pool().Take() : ::operator new(size); }
    static void operator delete(void* block, size_t size) {
        if (size == sizeof(T))
            Pool().Give(block);
        else
            ::operator delete(block);
    }
    // Made before the program runs (its constructor is a constant expression), so reaching it
    // costs no test of whether it exists yet.
    static cObjectPool& Pool() {
        static cObjectPool pool(sizeof(T), FirstChunk);
        return pool;
    }
};

// The pools an owner serves, named once so that what it reserves and what it releases cannot
// part: Reserve makes each class's first chunk, when a battle starts, so that the frames after it
// find their blocks ready; Release gives back the memory of each pool whose objects are all gone.
template <typename... Classes>
struct cPoolSet {
    static void Reserve() { (Classes::Pool().Reserve(Classes::Pool().FirstChunk()), ...); }
    static void Release() { (Classes::Pool().Release(), ...); }
};

#endif
