/*
 * Scans the input once, finding earlier places that may start with the same three bytes through
 * hash chains, and takes the longest match it meets at each position. Bytes without a match wait
 * as a pending run, written just before the next match or at the end. The literal-only encoder
 * shares the run writer, while the zlib one leaves the work to the library.
 */
#include "tools/compress/compress.h"

#include <zlib.h>

#include <stdexcept>

namespace pack {
namespace {

constexpr size_t kShortDistance = 2048, kShortLength = 16;
// The long form has 14 bits for the distance and 7 for the length, so the largest values, 16384
// and 128, are stored as 0.
constexpr size_t kLongDistance = 16384, kLongLength = 128;
constexpr size_t kMinMatch = 3;
constexpr size_t kChainSteps = 64;
constexpr u32 kHashBits = 15;

void putLiterals(std::vector<u8>& out, const u8* p, size_t n) {
    while (n > 0) {
        size_t run = n < 65536 ? n : 65536;
        if (run <= 256) {
            out.push_back(0x81);
            out.push_back(static_cast<u8>(run));  // 256 is stored as 0
        } else {
            out.push_back(0x82);
            out.push_back(static_cast<u8>(run >> 8));  // 65536 is stored as 0
            out.push_back(static_cast<u8>(run));
        }
        out.insert(out.end(), p, p + run);
        p += run;
        n -= run;
    }
}

// Close and short: two bytes; anything else the three-byte long form.
void putMatch(std::vector<u8>& out, size_t distance, size_t length) {
    if (distance <= kShortDistance && length <= kShortLength) {
        // Distance 5 and length 4 give 00 54. The top bit stays clear, which tells this form from
        // the literal codes and the long form.
        u32 w = static_cast<u32>(((distance & 0x7FF) << 4) | (length & 0x0F));
        out.push_back(static_cast<u8>(w >> 8));
        out.push_back(static_cast<u8>(w));
    } else {
        // Distance 3000 and length 20 give CB B8 14.
        out.push_back(static_cast<u8>(0xC0 | ((distance >> 8) & 0x3F)));
        out.push_back(static_cast<u8>(distance));
        out.push_back(static_cast<u8>(length & 0x7F));
    }
}

u32 hash3(const u8* p) {
    u32 v = (static_cast<u32>(p[0]) << 16) | (static_cast<u32>(p[1]) << 8) | p[2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

std::vector<u8> encodeLZ77(const std::vector<u8>& data) {
    const size_t n = data.size();
    const u8* d = data.data();
    std::vector<u8> out;
    // head holds the newest position for each hash and prev the one before it; -1 ends a chain.
    std::vector<s64> head(size_t{1} << kHashBits, -1);
    std::vector<s64> prev(n, -1);
    auto insert = [&](size_t i) {
        if (i + kMinMatch > n) return;
        u32 h = hash3(d + i);
        prev[i] = head[h];
        head[h] = static_cast<s64>(i);
    };

    size_t literalStart = 0;
    size_t i = 0;
    while (i < n) {
        size_t bestLen = 0, bestDist = 0;
        if (i + kMinMatch <= n) {
            size_t limit = n - i < kLongLength ? n - i : kLongLength;
            s64 cand = head[hash3(d + i)];
            // Chains run from newest to oldest, so distances only grow and the first one too far
            // ends the search. Among equal lengths the nearest wins.
            for (size_t step = 0; cand >= 0 && step < kChainSteps; ++step, cand = prev[static_cast<size_t>(cand)]) {
                size_t dist = i - static_cast<size_t>(cand);
                if (dist > kLongDistance) break;
                // The match may run past i into the bytes it is producing: ten equal bytes become
                // one literal and a match of distance 1, length 9.
                size_t len = 0;
                while (len < limit && d[static_cast<size_t>(cand) + len] == d[i + len]) ++len;
                // A long match costs three bytes; a short one only fits close and short.
                bool worth = len >= 4 || (len >= kMinMatch && dist <= kShortDistance);
                if (worth && len > bestLen) {
                    bestLen = len;
                    bestDist = dist;
                    if (len == limit) break;
                }
            }
        }
        if (bestLen == 0) {
            insert(i);
            ++i;
            continue;
        }
        putLiterals(out, d + literalStart, i - literalStart);
        putMatch(out, bestDist, bestLen);
        // Covered positions are entered too, so later matches can start inside this one; entering
        // i only after its search keeps it from finding itself.
        for (size_t k = 0; k < bestLen; ++k) insert(i + k);
        i += bestLen;
        literalStart = i;
    }
    putLiterals(out, d + literalStart, n - literalStart);
    return out;
}

std::vector<u8> encodeLZ77Literal(const std::vector<u8>& data) {
    std::vector<u8> out;
    putLiterals(out, data.data(), data.size());
    return out;
}

std::vector<u8> deflateZlib(const std::vector<u8>& data, int level) {
    // Starts as the worst-case size; compress2 replaces it with the real one, to which the buffer
    // is then cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<u8> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("deflateZlib: compress2 failed");
    out.resize(size);
    return out;
}

}  // namespace pack
