#include "tools/disc/stage_props.h"

#include <array>
#include <vector>

namespace disc {

namespace {

// dead_f, family, colour code, x, y, priority, animation, sync_suzi.
using PropRecord = std::array<s16, 8>;
enum { kFamily = 1, kX = 3, kY = 4, kAnimation = 6 };

struct PropTable {
    const char* num;
    const char* data;
    u32 effect;
    std::vector<u32> counts;
    // The background whose layers and set each list plays on, -1 none.
    std::vector<s32> users;
};

const PropTable kTables[] = {
    {"scr_obj_num", "scr_obj_data", 5, {0, 2, 0, 0, 0, 2, 1, 0, 3, 1, 0, 1, 1, 1, 1, 2, 2, 0, 2, 4, 1, 4}, {}},
    {"scr_obj_num6", "scr_obj_data6", 6, {1, 6, 4, 0, 3, 1, 0, 2, 8, 3, 0, 4, 3, 0, 1, 1, 4, 0, 1, 1, 0, 0}, {}},
    {"scr_obj_num12", "scr_obj_data12", 12, {1, 1, 2, 3, 3, 2}, {14, 4, 12, 19, 21, 15}},
    {"scr_obj_num44", "scr_obj_data44", 44, {2, 1, 2, 7, 1, 3, 3, 3, 4, 2}, {8, 6, 16, 4, 18, 10, 19, 0, 15, -1}},
};

// Family n draws on layer n - 1: the families each background has layers
// for (a list no background uses stands on family 2).
const std::vector<s16>& families(s32 bg) {
    static const std::vector<s16> k12{1, 2}, k123{1, 2, 3}, k1236{1, 2, 3, 6}, k12367{1, 2, 3, 6, 7}, k2{2};
    static const std::vector<s16>* const by_bg[kStageBackgrounds] = {
        &k12,  &k123, &k1236, &k12,  &k2,   &k123, &k123, &k1236, &k12367, &k12367, &k12,
        &k123, &k12367, &k123, &k123, &k123, &k123, &k123, &k123, &k123, &k123, &k123};
    return bg < 0 ? k2 : *by_bg[bg];
}

// Every record the game does not pin: on one of its background's layers,
// spread over x 352-672 (inside every layer's view while the cameras are on
// their start, x 512), each prop of a list another numbered box.
PropRecord ruleRecord(u32 effect, u32 list, u32 i, u32 n, s32 bg, u32 animations) {
    const std::vector<s16>& fam = families(bg);
    return {0,
            fam[(list + i) % fam.size()],
            static_cast<s16>((effect + list + i) % 2 ? 8492 : 300),
            static_cast<s16>(352 + 320 * (2 * i + 1) / (2 * n)),
            static_cast<s16>(16 + (effect * 13 + list * 29 + i * 41) % 145),
            static_cast<s16>(70 + (effect * 3 + list * 7 + i * 11) % 30),
            static_cast<s16>((effect + list * 3 + i * 5) % animations),
            0};
}

// The rows the game pins.
void pinRows(u32 effect, u32 list, std::vector<PropRecord>& r) {
    if (effect == 5 && list == 1) {
        r[0] = {0, 1, 300, 568, 48, 86, 0, 0};
        r[1] = {0, 2, 8492, 528, 47, 68, 19, 0};
    } else if (effect == 6 && list == 8) {
        const s16 fam[8] = {7, 7, 7, 2, 2, 2, 6, 6};
        for (u32 i = 0; i < r.size(); ++i) r[i][kFamily] = fam[i];
        r[0] = {0, 7, 8492, 256, 43, 88, 10, 0};
    } else if (effect == 12 && list == 3) {
        r[1][kX] = 607;  // record 2 stands on record 1's spot
        r[1][kY] = 96;
        r[2] = {0, 2, 8492, 607, 96, 83, 26, 0};
    } else if (effect == 44 && list == 3) {
        for (u32 i = 0; i < r.size(); ++i) r[i][kX] = static_cast<s16>(159 + 650 * i / 6);
    }
}

std::string arrayName(const PropTable& t, u32 list) {
    return std::string(t.effect < 10 ? "kProps0" : "kProps") + std::to_string(t.effect) + "_" + std::to_string(list);
}

}  // namespace

std::vector<DrawnAnimation> stagePropAnimations() {
    const std::vector<BuiltinFrame> lamp = {{0, 8}, {0, 8}};
    const std::vector<BuiltinFrame> machine = {{0, 12}, {0, 12}};
    // Twelve steps of the rise, the fall from step 13, its last frame held.
    std::vector<BuiltinFrame> jump(12, BuiltinFrame{0, 2});
    jump.push_back({0, 4});
    jump.push_back({255, 1});
    // A roll of eight steps, the fall restarting at step 7.
    const std::vector<BuiltinFrame> tumble(8, BuiltinFrame{0, 3});
    return {
        {"_bg00_char_table", 2, lamp},     {"_bg06_char_table", 1, lamp},    {"_bg06_char_table", 2, lamp},
        {"_bg01_char_table", 4, machine},  {"_bg01_char_table", 5, machine}, {"_bg01_char_table", 7, jump},
        {"_bg01_char_table", 9, tumble},   {"_bg01_char_table", 13, jump},   {"_bg01_char_table", 15, tumble},
    };
}

bool stagePropListsSource(const Manifest& m, std::string* source, std::string* error) {
    const BuiltinTableRow* set_of[kStageBackgrounds] = {};
    const BuiltinTableRow* smallest = nullptr;
    for (const BuiltinTableRow& t : m.builtins) {
        for (u32 bg : t.backgrounds) set_of[bg] = &t;
        if (!t.backgrounds.empty() && (!smallest || t.animations < smallest->animations)) smallest = &t;
    }
    // A list no background uses holds animations every set has.
    auto setOf = [&](s32 bg) -> const BuiltinTableRow& { return bg < 0 ? *smallest : *set_of[bg]; };
    std::string links = "\nu32** const char_add[kPropBackgrounds] = {\n";
    for (u32 bg = 0; bg < kStageBackgrounds; ++bg) {
        if (!set_of[bg]) {
            *error = "background " + std::to_string(bg) + " has no prop animation set";
            return false;
        }
        links += "    &" + set_of[bg]->name + ",  // " + std::to_string(bg) + "\n";
    }
    links += "};\n";
    std::string arrays, tables;
    for (const PropTable& t : kTables) {
        std::string counts, pointers;
        for (u32 list = 0; list < t.counts.size(); ++list) {
            const u32 n = t.counts[list];
            const s32 bg = t.users.empty() ? static_cast<s32>(list) : t.users[list];
            // Background 11's still props are the first of background 1's;
            // background 12's lists are background 9's.
            const bool shares = t.effect == 5 && list == 11;
            const u32 from = shares ? 1 : list == 12 && t.users.empty() ? 9 : list;
            const s32 from_bg = t.users.empty() ? static_cast<s32>(from) : t.users[from];
            const BuiltinTableRow& set = setOf(bg);
            counts += std::to_string(n) + (list + 1 < t.counts.size() ? ", " : "");
            pointers += "    " + (n == 0 ? std::string("nullptr") : arrayName(t, shares ? from : list)) + ",\n";
            if (n == 0) continue;
            std::vector<PropRecord> records;
            for (u32 i = 0; i < t.counts[from]; ++i)
                records.push_back(ruleRecord(t.effect, from, i, t.counts[from], from_bg, setOf(from_bg).animations));
            pinRows(t.effect, from, records);
            for (u32 i = 0; i < n; ++i) {
                if (static_cast<u32>(records[i][kAnimation]) >= set.animations) {
                    *error = std::string(t.data) + "[" + std::to_string(list) + "] record " + std::to_string(i) +
                             ": animation " + std::to_string(records[i][kAnimation]) + " is not below the " +
                             std::to_string(set.animations) + " animations of " + set.name;
                    return false;
                }
            }
            if (shares) continue;
            arrays += "const s16 " + arrayName(t, list) + "[] = {\n";
            for (const PropRecord& r : records) {
                arrays += "   ";
                for (s16 v : r) arrays += " " + std::to_string(v) + ",";
                arrays += "\n";
            }
            arrays += "};\n";
        }
        tables += "\nconst s16 " + std::string(t.num) + "[" + std::to_string(t.counts.size()) + "] = {" + counts +
                  "};\nconst s16* const " + t.data + "[" + std::to_string(t.counts.size()) + "] = {\n" + pointers +
                  "};\n";
    }
    *source = "\n// The stage props' records: dead_f, family, colour, x, y, priority,\n"
              "// animation, sync_suzi.\nnamespace {\n\n" +
              arrays + "\n}  // namespace\n" + tables + links;
    return true;
}

}  // namespace disc
