#include "Source/Game/flow/boot_charsets.h"

#include <cstdio>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texgroup.h"

namespace {

s16 g_character;
bool g_queued;

std::string summaryLine(const std::string& name, u32 slot) {
    const CharsetSummary& s = charset_summary[slot];
    if (!s.accepted) return "charset " + name + " slot " + std::to_string(slot) + ": refused";
    u32 tables = 0, animations = 0, records = 0;
    for (u32 w = 0; w < kCharsetHeaderWords; ++w) tables += s.offset[w] != 0;
    for (u32 t = 0; t < kAnimTables; ++t) {
        animations += static_cast<u32>(s.records[t].size());
        for (u32 r : s.records[t]) records += r;
    }
    char line[160];
    std::snprintf(line, sizeof line, "charset %s slot %u: accepted, %u tables, %u animations, %u records, %u box sets",
                  name.c_str(), slot, tables, animations, records, s.rows[16]);
    return line;
}

}  // namespace

// Loads the twenty main groups one by one through the load queue, stepping
// it itself, and prints each slot's result, then the two built-in sets'.
void Charsets_Test_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        g_character = 0;
        g_queued = false;
        // The probe stands in for the boot's start-up step.
        copy_char_base_data();
    }
    if (g_character >= 20) return;
    if (!g_queued) {
        Push_LDREQ_Queue_Player(0, g_character);
        g_queued = true;
    }
    Check_LDREQ_Queue();
    if (!Check_LDREQ_Clear()) return;
    hostTestOutput(summaryLine(std::to_string(g_character), static_cast<u32>(plid_data[g_character])));
    purge_player_texture(0);
    g_queued = false;
    if (++g_character < 20) return;
    hostTestOutput(summaryLine("A", 11));
    hostTestOutput(summaryLine("B", 17));
    hostRequestEnd();
}
