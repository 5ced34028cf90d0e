// Prints the colour of pixels of a PNG as RRGGBB, one line each:
// png_probe FILE X Y [X Y ...]
// or the x positions where runs of a colour start along row Y, on one line
// (empty when there is none):
// png_probe FILE --find-row Y RRGGBB
// or how many pixels of the picture have a colour:
// png_probe FILE --count RRGGBB
// or the first x from X0 on along row Y with a channel of at least MIN
// (0-255; empty when there is none):
// png_probe FILE --first-lit Y X0 MIN
// Each mode prints the picture's size line (WIDTHxHEIGHT) first.
#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A colour argument RRGGBB, or false.
bool colourOf(const char* arg, unsigned long* rgb) {
    if (std::strlen(arg) != 6) return false;
    for (int i = 0; i < 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(arg[i]))) return false;
    *rgb = std::strtoul(arg, nullptr, 16);
    return true;
}

unsigned long colourAt(const std::vector<png_byte>& px, unsigned width, unsigned x, unsigned y) {
    const png_byte* p = &px[(y * width + x) * 3];
    return static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2];
}

}  // namespace

int main(int argc, char** argv) {
    const bool find = argc == 5 && std::strcmp(argv[2], "--find-row") == 0;
    const bool count = argc == 4 && std::strcmp(argv[2], "--count") == 0;
    const bool lit = argc == 6 && std::strcmp(argv[2], "--first-lit") == 0;
    if (!find && !count && !lit && (argc < 4 || argc % 2 != 0)) {
        std::fprintf(stderr,
                     "usage: png_probe FILE X Y [X Y ...] | png_probe FILE --find-row Y RRGGBB | "
                     "png_probe FILE --count RRGGBB | png_probe FILE --first-lit Y X0 MIN\n");
        return 2;
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, argv[1])) {
        std::fprintf(stderr, "png_probe: %s: %s\n", argv[1], img.message);
        return 1;
    }
    img.format = PNG_FORMAT_RGB;
    std::vector<png_byte> px(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
        std::fprintf(stderr, "png_probe: %s: %s\n", argv[1], img.message);
        return 1;
    }
    std::printf("%ux%u\n", img.width, img.height);
    if (count) {
        unsigned long rgb = 0;
        if (!colourOf(argv[3], &rgb)) return 1;
        unsigned long n = 0;
        for (unsigned y = 0; y < img.height; ++y)
            for (unsigned x = 0; x < img.width; ++x) n += colourAt(px, img.width, x, y) == rgb;
        std::printf("%lu\n", n);
        return 0;
    }
    if (lit) {
        const unsigned y = static_cast<unsigned>(std::atoi(argv[3]));
        const int min = std::atoi(argv[5]);
        if (y >= img.height) return 1;
        for (unsigned x = static_cast<unsigned>(std::atoi(argv[4])); x < img.width; ++x) {
            const png_byte* p = &px[(y * img.width + x) * 3];
            if (p[0] >= min || p[1] >= min || p[2] >= min) {
                std::printf("%u", x);
                break;
            }
        }
        std::printf("\n");
        return 0;
    }
    if (find) {
        const unsigned y = static_cast<unsigned>(std::atoi(argv[3]));
        unsigned long rgb = 0;
        if (y >= img.height || !colourOf(argv[4], &rgb)) return 1;
        bool in_run = false, first = true;
        for (unsigned x = 0; x < img.width; ++x) {
            const bool hit = colourAt(px, img.width, x, y) == rgb;
            if (hit && !in_run) {
                std::printf(first ? "%u" : " %u", x);
                first = false;
            }
            in_run = hit;
        }
        std::printf("\n");
        return 0;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        unsigned x = static_cast<unsigned>(std::atoi(argv[i])), y = static_cast<unsigned>(std::atoi(argv[i + 1]));
        if (x >= img.width || y >= img.height) return 1;
        std::printf("%06lx\n", colourAt(px, img.width, x, y));
    }
    return 0;
}
