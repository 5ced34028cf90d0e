#pragma once
// Tables of twenty rows (by character or table row) where most rows are
// one shared row and a few have their own, built when compiled.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "UlmSDK/common/types.h"

template <typename T, size_t N>
struct CpuRows {
    T v[20][N];
};

template <typename T, size_t N>
constexpr CpuRows<T, N> cpu_rows(const std::array<T, N>& shared,
                                 std::initializer_list<std::pair<s32, std::array<T, N>>> own) {
    CpuRows<T, N> t{};
    for (s32 row = 0; row < 20; ++row) {
        const std::array<T, N>* r = &shared;
        for (const auto& [who, values] : own)
            if (who == row) r = &values;
        for (size_t k = 0; k < N; ++k) t.v[row][k] = (*r)[k];
    }
    return t;
}
