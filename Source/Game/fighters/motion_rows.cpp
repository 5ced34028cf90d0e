/*
 * Fills a work's motion record from a six-value table row, widening 1/256-pixel values to 16.16
 * with a shift by 8. The row number is checked against the set's row count first, so a bad one
 * ends in a stopped work and not in a read past the table.
 */
#include "Source/Game/fighters/motion_rows.h"

#include <cstring>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/anim/work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr u32 kMvxyWord = 11;
constexpr u32 kRowValues = 6;

// Shifted as unsigned so that negative speeds are well defined: -256, one pixel backwards, becomes
// -65536.
s32 toFixed(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<s32>(v)) << 8); }

}  // namespace

void setup_mvxy_data(WORK* wk, u32 row) {
    const u32 rows = wk->charset_summary && wk->move_xy_table ? wk->charset_summary->rows[kMvxyWord] : 0;
    if (row >= rows) {
        flLogOut("data error: charset %u: motion row %u past mvxy (%u rows)\n", wk->charset_id, row, rows);
        reset_mvxy_data(wk);
        return;
    }
    // The set's tables carry no alignment promise.
    s16 v[kRowValues];
    std::memcpy(v, wk->move_xy_table + row * kRowValues, sizeof v);
    wk->mvxy.index = static_cast<u16>(row);
    read_adrs_store_mvxy(wk, v);
}

void read_adrs_store_mvxy(WORK* wk, const s16* row) {
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = toFixed(row[0]);
    m.d[0].sp = toFixed(row[1]);
    m.kop[0] = row[2];
    m.a[1].sp = toFixed(row[3]);
    m.d[1].sp = toFixed(row[4]);
    m.kop[1] = row[5];
}

void reset_mvxy_data(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = m.a[1].sp = 0;
    m.d[0].sp = m.d[1].sp = 0;
    m.kop[0] = m.kop[1] = 0;
}
