// Prints the colour of pixels of a PNG as RRGGBB, one line each:
// png_probe FILE X Y [X Y ...]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: png_probe FILE X Y [X Y ...]\n");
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
    for (int i = 2; i + 1 < argc; i += 2) {
        unsigned x = static_cast<unsigned>(std::atoi(argv[i])), y = static_cast<unsigned>(std::atoi(argv[i + 1]));
        if (x >= img.width || y >= img.height) return 1;
        const png_byte* p = &px[(y * img.width + x) * 3];
        std::printf("%02x%02x%02x\n", p[0], p[1], p[2]);
    }
    return 0;
}
