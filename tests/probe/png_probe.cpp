// Prints the colour of pixels of a PNG as RRGGBB, one line each:
// png_probe FILE X Y [X Y ...]
// or the x positions where runs of a colour start along row Y, on one line
// (empty when there is none):
// png_probe FILE --find-row Y RRGGBB
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool find = argc == 5 && std::strcmp(argv[2], "--find-row") == 0;
    if (!find && (argc < 4 || argc % 2 != 0)) {
        std::fprintf(stderr, "usage: png_probe FILE X Y [X Y ...] | png_probe FILE --find-row Y RRGGBB\n");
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
    if (find) {
        const unsigned y = static_cast<unsigned>(std::atoi(argv[3]));
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(argv[4], &end, 16);
        if (y >= img.height || std::strlen(argv[4]) != 6 || *end != '\0') return 1;
        bool in_run = false, first = true;
        for (unsigned x = 0; x < img.width; ++x) {
            const png_byte* p = &px[(y * img.width + x) * 3];
            const bool hit = (static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2]) == rgb;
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
        const png_byte* p = &px[(y * img.width + x) * 3];
        std::printf("%02x%02x%02x\n", p[0], p[1], p[2]);
    }
    return 0;
}
