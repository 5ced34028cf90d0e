#pragma once
// Globals a test changes, copied when kept and put back by restore().
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

class KeptGlobals {
public:
    template <typename T>
    void keep(T& global) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&global);
        kept_.push_back({&global, {p, p + sizeof global}});
    }
    // Puts every kept global back, the last kept first, and forgets them.
    void restore() {
        for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) std::memcpy(k->at, k->bytes.data(), k->bytes.size());
        kept_.clear();
    }

private:
    struct Kept {
        void* at;
        std::vector<unsigned char> bytes;
    };
    std::vector<Kept> kept_;
};
