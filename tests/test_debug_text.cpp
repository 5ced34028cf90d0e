/*
 * Checks on a started console how debug text is queued: flPrintL turns column and row into 8-pixel
 * cells held in the flDebugStrHan buffer, flPrintColor sets the current colour, and flFlip empties
 * the queue.
 */
#include <string>

#include "UlmSDK/ps2/flps2debug.h"
#include "started_console.h"

namespace {

using DebugTextTest = StartedConsoleTest;

const flDebugStrCell* cells() { return static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan)); }

TEST_F(DebugTextTest, StartUpLeavesTheSystemPageOn) {
    EXPECT_EQ(flDebugFlag, 3u);
    EXPECT_NE(flhDebugStr, 0u);
    EXPECT_EQ(flDebugStrCol, 0x807F7F7Fu);  // white text
}

// Alpha rounds up and the colour channels round down: 0xFF gives 0x80 and 0x7F.
TEST_F(DebugTextTest, ColourIsHalvedPerChannel) {
    flPrintColor(0xFFFFFFFF);
    EXPECT_EQ(flDebugStrCol, 0x807F7F7Fu);
    flPrintColor(0x40FF8000);
    EXPECT_EQ(flDebugStrCol, 0x207F4000u);
}

TEST_F(DebugTextTest, SpacesTakeAColumnButNoCell) {
    flPS2DebugStrClear();
    flPrintL(3, 5, "A B");
    ASSERT_EQ(flDebugStrCtr, 2u);
    EXPECT_EQ(cells()[0].x, 24);
    EXPECT_EQ(cells()[0].y, 40);
    EXPECT_EQ(cells()[0].code, static_cast<u32>('A'));
    EXPECT_EQ(cells()[1].x, 40);
    EXPECT_EQ(cells()[1].code, static_cast<u32>('B'));
}

// 48 rows of 100 make exactly 4800, so the single x printed after them must be dropped.
TEST_F(DebugTextTest, CellsStopAt4800AndTheFlipEmptiesThem) {
    flPS2DebugStrClear();
    std::string line(100, 'x');
    for (int row = 0; row < 48; ++row) flPrintL(0, row, "%s", line.c_str());
    flPrintL(0, 48, "x");
    EXPECT_EQ(flDebugStrCtr, 4800u);
    flSetDebugMode(0);
    flFlip(0);
    EXPECT_EQ(flDebugStrCtr, 0u);
}

}  // namespace
