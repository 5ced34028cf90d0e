#pragma once
// The character-set builder: a text description in, the stored bytes of the
// set out (header offsets from its first byte, little-endian). It resolves
// names, labels and sprite numbers but does not judge the result; the game
// checks the set when it installs it.
//
//   table N | table NAME      a header word: animation table N (0-9) or a
//                             table by header name (stxy, hiit, ...)
//   anim [A-B] WORDS [status=.. kind=.. range=.. paring=.. attset=.. tech=..]
//                             an animation (entries A-B share it)
//   label NAME                the step of the next record
//   frame field=value ...     a frame record, other fields 0
//   cmd NAME p ...            a command record by opcode name
//   row N[-M] v ...           row N (to M) of the current table
//   raw v ...                 32-bit words appended as they stand
//   picture +k POSE PHASE hit=R [slot=N | pose=N | in=N]
//                             the drawing of sprite +k: a phase of a posture
//                             (fighter_poses.h) and the body, attack and
//                             catch boxes of box-set row R; slot=N (a
//                             command slot, 0-55) writes N in small digits
//                             in the corner above and behind the figure;
//                             pose=N (a pose animation, 0-99) the same way;
//                             in=N (an entrance animation, 0-99) as "IN N",
//                             and under a picture budget its pattern comes
//                             after the copies (below)
// Sprites `+k` count from `sprite_base`; targets are labels, `+n`/`-n`
// relative records or `@name` special actions; addresses are table,
// animation name or index, label or step.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

// A sprite's drawing: the posture and the boxes {x, w, y, h} it shows.
struct CharsetPicture {
    u32 sprite = 0;  // pattern number
    std::string pose;
    u32 phase = 0;
    u32 hit_row = 0;  // the box-set row whose boxes it shows
    s32 slot = -1;    // the command slot or pose it shows, -1 none
    bool entrance = false;  // slot is an entrance animation's number
    std::vector<std::array<s16, 4>> boxes;  // the body's
    std::vector<std::array<s16, 4>> attack, catches;
    // The first frame that shows the sprite, in build order: its
    // animation table, entry and step (from 1); -1 when no frame does.
    s32 table = -1, entry = -1, step = -1;
    int line = 0;
};

struct CharsetBuild {
    std::vector<u8> bytes;
    std::vector<CharsetPicture> pictures;
    std::map<std::string, u32> table_offset;  // "table 0", "hiit", ...
    std::map<std::string, u32> anim_offset;   // "table.name" -> first record
    // By animation table 0-9: the entries a reader finds, up to the first
    // one that no animation fills; and the motion rows.
    u32 entries[10] = {};
    u32 motion_rows = 0;
    // By animation table 0-9 and entry: the pattern of the first frame
    // record of the animation there.
    std::map<u32, u32> first_pattern[10];
};

// Where frames that show a sprite an earlier frame showed first may take
// a pattern of their own: a copy of its picture labelled with the frame.
struct PictureBudget {
    u32 patterns = 0;         // the group's, from sprite_base
    std::set<u32> reserved;   // pattern indices of the group no copy takes
    // Animations {table, entry} whose first frame keeps its sprite (a
    // pattern the game also names itself).
    std::set<std::pair<u32, u32>> keep_first;
    u64 bytes = 0;            // room for every picture's chip list
    std::function<u64(const CharsetPicture&)> cost;  // a picture's chip-list bytes
};

// False with `error` naming the line when the text cannot be built. With
// a budget, frames take patterns of their own in build order while
// patterns and room last, less what the entrance pictures need; the rest
// share. The entrance pictures then take the next free patterns, and their
// frames no copies: adding entrances leaves every other frame's pattern.
bool buildCharset(const std::string& text, u32 sprite_base, CharsetBuild* out, std::string* error,
                  const PictureBudget* budget = nullptr);

// The report of offsets, one line per table and animation.
std::string charsetReport(const CharsetBuild& b);

}  // namespace disc
