#pragma once
// A started console with an empty texture table and fresh picture and
// inflate heaps, for the picture-container and quad-writer tests.
#include "Source/Common/PPGFile.h"
#include "Source/Compress/zlibApp.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "started_console.h"

class PpgConsoleTest : public StartedConsoleTest {
public:
    PpgConsoleTest() { reads_pixels_ = true; }

protected:
    void SetUp() override {
        StartedConsoleTest::SetUp();
        // Texture numbers start empty: the debug font gives its number back.
        flReleaseTextureHandle(flhDebugStr);
        flhDebugStr = 0;
        ppg_Initialize(eeMemalign(16, 0x60000), 0x60000);
        zlib_Initialize(eeMemalign(16, 0x10000), 0x10000);
        ppg_w.cur = nullptr;
        ppg_w.hanPal = ppg_w.hanTex = 0;
    }
};
