#pragma once
// Texture-group files: the cell-list (trans) table with one chip list per
// pattern, the texture table with its packed cells, and for a fighter's
// main group its character set. Every pattern shows an outlined box
// with its own number; patterns that do not fit a pinned size share a box
// without number.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/charset_builder.h"

namespace disc {

struct TrsChip {
    s16 x, y;
    u16 attr, code;
};

struct TexGroupPlan {
    u32 size = 0;      // the file's exact length; 0: as long as its data
    u32 patterns = 1;  // chip lists, one per pattern of the group
    u32 first = 0;     // the pattern number of the first list
    u32 to_tex = 0;    // 0: right after the chip lists
    u32 to_chd = 0;    // 0: right after the cells, when there is a set
    std::vector<u8> charset;  // the character set stored at to_chd, if any
    // Chip lists other than the numbered box, by pattern index, and who
    // drew each.
    std::map<u32, std::vector<TrsChip>> lists;
    std::map<u32, std::string> drawn_by;
};

// Gives pattern `index` of the plan its picture; false, naming both, when
// `who` would replace another's.
bool addPicture(TexGroupPlan* plan, u32 index, std::vector<TrsChip> chips, const std::string& who,
                std::string* error);

struct TexGroupFile {
    std::vector<u8> bytes;
    u32 to_tex = 0;
    u32 to_chd = 0;
};

// The glyphs of the text pictures, in their cells' order.
constexpr char kTextGlyphs[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!?.-";
constexpr u16 kTextGlyphCount = sizeof kTextGlyphs - 1;

// The cells of every group's texture table, by index.
enum TexGroupCell : u16 {
    kCellCornerTL = 0,
    kCellCornerTR,
    kCellCornerBL,
    kCellCornerBR,
    kCellDigit0,  // digits 0 to 9 follow
    kCellMark = kCellDigit0 + 10,
    kCellLarge,  // 24 x 24, size code 2: the game never draws it
    kCellLineH,  // 8 x 8: two rows of outline, a piece of a box's top or bottom
    kCellLineV,  // 8 x 8: two columns of outline, a piece of a box's side
    kCellSlotDigit0,  // 8 x 16: small digits 0 to 9 of a command slot
    kCellFill = kCellSlotDigit0 + 10,  // 8 x 8, solid: a fist or foot
    kCellBigDigit0,                    // 16 x 32: large digits 0 to 9
    kCellSlotDash = kCellBigDigit0 + 10,  // 8 x 16: the dash between a label's numbers
    // The projectiles' pictures, in their own texel value.
    kCellShotFill,   // 8 x 8, solid: a projectile's attack box
    kCellShotLineH,  // 8 x 8: two rows, a piece of its body box's top or bottom
    kCellShotLineV,  // 8 x 8: two columns, a piece of its body box's side
    kCellShotDisc,   // 16 x 16: a flame
    kCellShotRing,   // 16 x 16: a small ring
    kCellShotRingBig,  // 32 x 32: a wide ring
    kCellShotSpark,  // 8 x 8: a spark
    kCellSpark,                           // 8 x 8, rounded, in the hit marks' texel
    // The fighter parts' and attached animations' pictures, in their own texel.
    kCellPartFill,  // 8 x 8, solid
    kCellPartDisc,  // 16 x 16
    kCellPartRing,  // 16 x 16
    // The body marks' pictures, in their own texel value.
    kCellBodyFlame,       // 16 x 16: a flame, tip up
    kCellBodyFlameSmall,  // 8 x 8: a small flame or ember
    kCellBodyBolt,        // 16 x 16: a zigzag bolt
    kCellBodyShard,       // 16 x 16: an ice shard
    kCellBodyStar,        // 8 x 8: a star
    kCellBodyDrop,        // 8 x 8: a drop with its highlight
    kCellBodyPebble,      // 8 x 8: a round stone
    kCellBodyDust,        // 8 x 8: a puff of dust
    // The fighter-timed effects' particles, in their own texel value.
    kCellTimedPuff,  // 8 x 8: a round puff of dust or smoke
    // The super-art and EX signs' pictures, in their own texel value: a bar
    // piece (8 x 8, solid) and the letters S, U, P, E, R, X (32 x 32).
    kCellSignBar,
    kCellSignLetter0,
    // The character special objects' pictures, in their own texel value:
    // a solid piece (8 x 8), a disc and a ring (16 x 16).
    kCellObjectFill = kCellSignLetter0 + 6,
    kCellObjectDisc,
    kCellObjectRing,
    // The suction wind's pictures, in their own texel value: a curling
    // gust (16 x 16) and a wisp (8 x 8).
    kCellWindGust,
    kCellWindWisp,
    // The ball's and the rose's pictures, in their own texel value.
    kCellBallSeamFlat,  // 32 x 32: a ball, its seam across
    kCellBallSeamUp,   // 32 x 32: a ball, its seam upright
    kCellBallSquashed,  // 32 x 32: a ball flattened on the floor
    kCellRoseBloom,     // 16 x 16: a rose's bloom
    kCellRoseStemUp,    // 8 x 8: a piece of stem, upright
    kCellRoseStemFlat,  // 8 x 8: a piece of stem, lying
    kCellRosePetal,     // 8 x 8: a petal
    // The thrown and fallen props' cloth, in its own texel value: a piece
    // (8 x 8, solid) and a hanging corner, pointing left or right.
    kCellClothFill,
    kCellClothTipL,
    kCellClothTipR,
    // The text pictures' glyphs (kTextGlyphs), each a 5 x 7 letter: large,
    // 20 x 28 in a 32 x 32 cell; the same large letter outlined; small,
    // 10 x 14 in a 16 x 16 cell.
    kCellText0,
    kCellTextEdge0 = kCellText0 + kTextGlyphCount,
    kCellTextSmall0 = kCellTextEdge0 + kTextGlyphCount,
    // The judges' face panels, in texel values below 16 (the part of a
    // palette the two sides' character colours fill): a piece of board
    // (8 x 8, solid), a head with its eyes and mouth (32 x 32), four hair
    // styles (32 x 16) and digits 0 to 9 (8 x 16).
    kCellFaceBoard = kCellTextSmall0 + kTextGlyphCount,
    kCellFaceHead,
    kCellFaceHair0,
    kCellFaceDigit0 = kCellFaceHair0 + 4,
    kTexGroupCells = kCellFaceDigit0 + 10
};
// Texel values of the pictures (palette entries).
constexpr u8 kTexelOutline = 63, kTexelDigit = 48, kTexelMark = 32;
// The projectiles' pictures draw in a value of their own.
constexpr u8 kTexelProjectile = 56;
// So do the fighter parts' and attached animations'.
constexpr u8 kTexelParts = 52;

// A chip at its place in a picture: the cell's left and top (y up).
struct PlacedChip {
    s32 left, top;
    u16 cell;
};
// The chip list that draws them; the first is drawn in front.
std::vector<TrsChip> chipList(const std::vector<PlacedChip>& chips);
// An outline of the box's edges from 8 x 8 line cells, which draw along
// their top (left) edge: top and bottom pieces in pairs, then the sides';
// the last piece of a row or column is pulled back inside the box.
void outlineBox(std::vector<PlacedChip>* chips, s32 left, s32 top, s32 right, s32 bottom, u16 lineH = kCellLineH,
                u16 lineV = kCellLineV);
// The box filled with 8 x 8 cells, row by row from the top-left; the last
// cell of a row or column is pulled back inside the box.
void fillBox(std::vector<PlacedChip>* chips, s32 left, s32 top, s32 right, s32 bottom, u16 cell = kCellFill);
// The hit marks' bursts alone use this one, so a mark's colour is its own.
constexpr u8 kTexelHitMark = 40;
// And the body marks' pictures (flames, bolts, ice, the stun's stars, drops, pebbles).
constexpr u8 kTexelBodyMark = 44;
// The signs' letters and bars alone use this one.
constexpr u8 kTexelSign = 36;
// The character special objects' pictures (the ball, the objects of
// character 11's moves) alone use this one.
constexpr u8 kTexelObject = 60;
// And the suction wind's gusts and wisps.
constexpr u8 kTexelWind = 24;
// The ball's and the rose's pictures alone use this one.
constexpr u8 kTexelBall = 20;
// The cloth of the props a fighter casts off or drops.
constexpr u8 kTexelCloth = 16;
// And the dust and smoke particles of the fighter-timed effects.
constexpr u8 kTexelTimed = 12;
// The text pictures' letters: their bodies, and the outlined letters' edges.
constexpr u8 kTexelText = 62, kTexelTextEdge = 58;
// The face panels' board, eyes and mouth, skin, hair, and outline and
// digits: all below 16.
constexpr u8 kTexelFaceBoard = 3, kTexelFaceFeature = 1, kTexelFaceSkin = 9, kTexelFaceHair = 12,
             kTexelFaceLine = 15;
// The sign letters' order in the cells.
constexpr const char* kSignLetters = "SUPERX";

// The picture of pattern `number` as chip list (x, y the steps the game
// reads: x = previous left minus this left, y = this top minus previous).
std::vector<TrsChip> patternPicture(u32 number);
// A fighter's frame: its posture of marks (a phase of a posture of
// fighter_poses.h), its body boxes {x, w, y, h} outlined in the outline
// colour, its first attack box filled (the fist or foot) and any other
// attack or catch box outlined; the character's number (-1 none) in large
// digits above the head, and under it in small digits the table, entry
// and step of the first frame showing the pattern, dashes between; a command slot or pose
// in small digits above and behind the figure, after every other chip (an
// entrance animation's after "IN").
std::vector<TrsChip> fighterPicture(const CharsetPicture& pic, s32 character);
// A hit mark's burst around its spot (0, 0): a core and eight rays of
// sparks, the rays `level` + 1 sparks long (level 0..4, the blow's
// strength); phase 0 shows the inner half, 1 the whole burst, 2 the outer
// half of the rays without the core.
std::vector<TrsChip> burstPicture(u32 level, u32 phase);
// Where the slot's first digit goes (left, top), in picture coordinates;
// the small label's and the large number's tops.
constexpr s32 kSlotLeft = 32, kSlotTop = 118, kLabelTop = 116, kCharacterTop = 152;
// An entrance's "IN" before its number: small letters this far apart.
constexpr s32 kInLetterStep = 12;
// The packed cells, each its `wh` byte and packed texels.
const std::vector<std::vector<u8>>& texGroupCells();

// The bytes of chip lists the plan's pictures may take, for a character
// set of `headerBytes` (unbounded when nothing is pinned).
u64 pictureRoom(const TexGroupPlan& plan, u64 headerBytes);

// False with `error` set when the parts do not fit the size or the pinned
// offsets.
bool texGroupFile(const TexGroupPlan& plan, TexGroupFile* out, std::string* error);

}  // namespace disc
