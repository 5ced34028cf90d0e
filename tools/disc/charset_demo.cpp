#include "tools/disc/charset_demo.h"

namespace disc {

namespace {

// A fighter set with the standing loop, one attack frame and row 0 of
// every table: every demo fighter's set, placeholders the fight items
// complete. Its four sprites show the standing posture and the boxes.
// Box x is never 0, since several readers take x 0 as no box.
const char* const kStanding = R"(picture +0 stand 0 hit=1
picture +1 stand 1 hit=1
picture +2 stand 2 hit=1
picture +3 stand 3 hit=1
table 0
anim stand 4
label loop
frame ctr=8 cg=+0 hit=1
frame ctr=8 cg=+1 hit=1
frame ctr=8 cg=+2 hit=1
frame ctr=8 cg=+3 hit=1
cmd comm_end 0 0 loop
table 4
anim punch 6
frame ctr=2 cg=+0 hit=1
cmd comm_end 0 0 1
table 8
anim idle 2 entries=0-36
frame ctr=1 cg=+0
cmd comm_end 0 0 1
anim spare 2
frame ctr=1 cg=+0
cmd comm_end 0 0 1
table stxy
row 0 0 0
table mvxy
row 0
table sernd
row 0 1 2 3
table ovct
row 0
table ovix
row 0
table rict
row 0
table hiit
row 0
row 1 1 0 0 0 0 1 0 1
table boda
row 0-1 -24 48 0 100
table hana
row 0
table cata
row 0
table caua
row 0-1 -24 48 0 100
table atta
row 0
table hosa
row 0-1 -18 36 0 90
table atit
row 0
table prot
row 0
)";

// The built-in sets of slots 11 and 17: animation table 0 with the
// Part's counts of 4- and 2-word animations, step and motion rows and the
// box and attack tables, each with row 0; every other word 0.
#define KOVAL_BUILTIN_SET(N4, N2)                                                                     \
    "table 0\nanim four 4 repeat=" #N4 "\nframe ctr=1 hit=1\ncmd comm_end 0 0 1\n"                 \
    "anim two 2 repeat=" #N2 "\nframe ctr=1\ncmd comm_end 0 0 1\n"                                   \
    "table stxy\nrow 0 0 0\ntable mvxy\nrow 0\n"                                                    \
    "table hiit\nrow 0\nrow 1 1 0 0 0 0 1 0 1\ntable boda\nrow 0-1 -8 16 0 16\ntable hana\nrow 0\n" \
    "table cata\nrow 0\ntable caua\nrow 0-1 -8 16 0 16\ntable atta\nrow 0\n"                        \
    "table hosa\nrow 0-1 -8 16 0 16\ntable atit\nrow 0\n"
const char* const kBuiltinA = KOVAL_BUILTIN_SET(104, 122);
const char* const kBuiltinB = KOVAL_BUILTIN_SET(67, 78);
#undef KOVAL_BUILTIN_SET

}  // namespace

const char* demoCharset(const std::string& name) {
    if (name == "standing") return kStanding;
    if (name == "builtin_a") return kBuiltinA;
    if (name == "builtin_b") return kBuiltinB;
    return nullptr;
}

}  // namespace disc
