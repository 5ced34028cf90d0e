#pragma once
// Pictures of our own drawing for the disc's files, so a person can tell on
// screen which file and picture is shown and which way up it is. A pixel
// is a colour (0xAARRGGBB) or, for indexed pictures, a palette entry.
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/imagewriters/debug_font.h"

namespace disc {

struct Canvas {
    u32 w, h;
    std::vector<u32> px;
    void fill(u32 x0, u32 y0, u32 x1, u32 y1, u32 c) {
        for (u32 y = y0; y < y1 && y < h; ++y)
            for (u32 x = x0; x < x1 && x < w; ++x) px[y * w + x] = c;
    }
    void frame(u32 t, u32 c) {
        fill(0, 0, w, t, c);
        fill(0, h - t, w, h, c);
        fill(0, 0, t, h, c);
        fill(w - t, 0, w, h, c);
    }
    // Text in the debug font's glyphs, each pixel `scale` wide (smaller when
    // it does not fit), centred on the picture from row y, on a panel of
    // colour `back` unless it is 0.
    void text(const std::string& s, u32 y, u32 scale, u32 c, u32 back = 0) {
        static const std::vector<u8> font = debugFontPixels();
        while (scale > 1 && static_cast<u32>(s.size()) * 8 * scale + 8 > w) --scale;
        const u32 tw = static_cast<u32>(s.size()) * 8 * scale;
        if (tw + 8 > w || y + 8 * scale > h) return;
        const u32 x0 = (w - tw) / 2;
        if (back != 0) fill(x0 - 4, y > 4 ? y - 4 : 0, x0 + tw + 4, y + 8 * scale + 4, back);
        for (size_t i = 0; i < s.size(); ++i) {
            const u32 g = static_cast<u8>(s[i]);
            for (u32 gy = 0; gy < 8; ++gy)
                for (u32 gx = 0; gx < 8; ++gx)
                    if (font[(((g / 16) * 8 + gy) * 128 + (g % 16) * 8 + gx) * 4 + 3])
                        fill(x0 + static_cast<u32>(i) * 8 * scale + gx * scale, y + gy * scale,
                             x0 + static_cast<u32>(i) * 8 * scale + (gx + 1) * scale, y + (gy + 1) * scale, c);
        }
    }
};

}  // namespace disc
