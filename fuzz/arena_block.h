#pragma once
// Bytes in console memory as a loaded file lies there: an arena block of the
// data's length, the bytes past it poisoned, so a read or write past the
// data is caught although the arena is one array to the sanitizer.
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

class ArenaBlock {
public:
    static constexpr size_t kGuard = 64;

    explicit ArenaBlock(size_t len, u8 fill = 0) : len_(len) {
        p_ = static_cast<u8*>(eeMemalign(16, len + kGuard));
        require(p_ != nullptr);
        std::memset(p_, fill, len);
        ASAN_POISON_MEMORY_REGION(p_ + len, kGuard);
    }
    ArenaBlock(const void* data, size_t len) : ArenaBlock(len) {
        if (len) std::memcpy(p_, data, len);
    }
    ArenaBlock(const ArenaBlock&) = delete;
    ArenaBlock& operator=(const ArenaBlock&) = delete;
    ~ArenaBlock() {
        ASAN_UNPOISON_MEMORY_REGION(p_ + len_, kGuard);
        eeFree(p_);
    }
    u8* data() const { return p_; }
    size_t size() const { return len_; }

private:
    u8* p_ = nullptr;
    size_t len_ = 0;
};

}  // namespace fuzz
