#include "frame/object_pool.h"

#include <new>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under AddressSanitizer a free block is poisoned, so that a use of an object after its delete
// is still found, though its memory stays with the pool.
void Poison(void* block, size_t size) {
#ifdef __SANITIZE_ADDRESS__
    __asan_poison_memory_region(block, size);
#else
    (void)block;
    (void)size;
#endif
}

void Unpoison(void* block, size_t size) {
#ifdef __SANITIZE_ADDRESS__
    __asan_unpoison_memory_region(block, size);
#else
    (void)block;
    (void)size;
#endif
}

}  // namespace

void* cObjectPool::Take() {
    if (!free) Grow(capacity > 0 ? capacity : (firstChunk > 0 ? firstChunk : 1));
    cFreeBlock* block = free;
    Unpoison(block, blockSize);
    free = block->next;
    ++out;
    return block;
}

void cObjectPool::Give(void* block) {
    if (!block) return;
    cFreeBlock* b = static_cast<cFreeBlock*>(block);
    b->next = free;
    free = b;
    --out;
    Poison(b, blockSize);
}

void cObjectPool::Reserve(size_t blocks) {
    if (capacity < blocks) Grow(blocks - capacity);
}

int cObjectPool::Release() {
    if (out > 0) return 1;
    while (chunks) {
        cChunk* next = chunks->next;
        Unpoison(chunks, kAlign + chunks->blocks * blockSize);
        ::operator delete(chunks);
        chunks = next;
    }
    free = nullptr;
    capacity = 0;
    return 0;
}

// The new blocks go to the front of the free list in the order they lie in memory, so that the
// objects made next stand side by side.
void cObjectPool::Grow(size_t blocks) {
    char* memory = static_cast<char*>(::operator new(kAlign + blocks * blockSize));
    cChunk* chunk = reinterpret_cast<cChunk*>(memory);
    chunk->next = chunks;
    chunk->blocks = blocks;
    chunks = chunk;
    char* first = memory + kAlign;
    for (size_t i = blocks; i-- > 0;) {
        cFreeBlock* b = reinterpret_cast<cFreeBlock*>(first + i * blockSize);
        b->next = free;
        free = b;
        Poison(b, blockSize);
    }
    capacity += blocks;
}
