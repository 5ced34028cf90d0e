#pragma once
// printf-style formatting of the short lines the disc descriptions are
// written in.
#include <cstdarg>
#include <cstdio>
#include <string>

namespace disc {

inline std::string text(const char* f, ...) __attribute__((format(printf, 1, 2)));
inline std::string text(const char* f, ...) {
    char buf[160];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

}  // namespace disc
