/*
 * Reads the list of frames to dump, writes a picture as a PNG file and reduces a picture to a hash
 * text. The frame list is read by a small cursor parser; the two picture functions work on the
 * same 32-bit pixel words, but the PNG leaves out the top byte while the hash takes all four.
 */
#include "Host/app/picture.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Host/kernel/host_test_options.h"

bool hostParseFrameList(const std::string& text, std::vector<u64>* out) {
    out->clear();
    size_t i = 0;
    auto number = [&](u64* v) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        u64 n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Tested before each further digit, which keeps n far below the limit of u64 however
            // long the number is.
            if (n > (1ull << 40)) return false;
            n = n * 10 + static_cast<u64>(text[i++] - '0');
        }
        *v = n;
        return true;
    };
    while (true) {
        u64 a, b;
        if (!number(&a)) return false;
        b = a;
        if (i < text.size() && text[i] == '-') {
            ++i;
            // The span limit keeps a short text from filling memory: one range adds at most 100001
            // frames.
            if (!number(&b) || b < a || b - a > 100000) return false;
        }
        for (u64 f = a; f <= b; ++f) out->push_back(f);
        if (i == text.size()) return true;
        // After a comma the loop wants another number, so "3," fails.
        if (text[i++] != ',') return false;
    }
}

bool hostWritePng(const std::string& path, const std::vector<u32>& pixels, u32 width, u32 height,
                  std::string* error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp returns 0 at first; a libpng error in a later call jumps back here with a non-zero
    // value and takes this branch.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        *error = "cannot write " + path;
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(width * 3);
    for (u32 y = 0; y < height; ++y) {
        for (u32 x = 0; x < width; ++x) {
            // Red sits in the lowest byte: 0xFF332211 is written as 11, 22, 33 in hex, without the
            // FF.
            u32 p = pixels[y * width + x];
            row[x * 3] = static_cast<png_byte>(p);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p >> 16);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only now, so a full disk can show up here first.
    bool ok = std::fclose(f) == 0;
    if (!ok) *error = "cannot write " + path;
    return ok;
}

std::string hostPictureHash(const std::vector<u32>& pixels) {
    u64 h = hostFnvStart;
    for (u32 p : pixels) hostFnvStep(h, p, 4);
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}
