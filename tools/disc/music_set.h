#pragma once
// The demo disc's music: the manifest's "music" lines, one per tune and
// soundtrack set, the streams they name ("KSTR", mono 8,000 Hz, made in
// integers) and the game's soundtrack tables written from them.
//
//   music SET TUNE file=F vol=V [chain=A-B loop=L] [once]
//   music SET TUNE file=F vol=V shared   the other set's file of the tune
//   music SET TUNE absent                the set lacks the tune
//   music SET memory file=F              the set's tunes 51 and 57 as two
//                                        "pCMP" chunks, for playing from memory
//
// Each tune plays a four-note figure of its own (from its number; set 0 a
// triangle, set 1 a square wave). A chained tune's file F is the figure
// (1 s) and chain file A + k note k mod 4 (0.25 s); a single file is the
// figure and the figure an octave up (2 s); `once`, the figure and a held
// note (3 s) played once. Everything else loops whole.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

struct FileEntry;

constexpr u32 kMusicSets = 2;
constexpr u32 kMusicTunes = 68;  // 0 is no tune
constexpr u32 kMusicRate = 8000;

struct MusicTune {
    enum Kind { Missing, Absent, Present } kind = Missing;
    u32 file = 0, vol = 0;
    u32 chain_first = 0, chain_last = 0, loop = 0;  // chain_first 0: no chain
    bool once = false;
    bool shared = false;
    int line = 0;
};

struct MusicManifest {
    MusicTune tunes[kMusicSets][kMusicTunes];
    u32 memory_file[kMusicSets] = {};  // 0: none
    int memory_line[kMusicSets] = {};
    bool any = false;
};

// The rest of a "music" line; an empty string, or what is wrong with it.
std::string parseMusicLine(std::istringstream& in, int line, MusicManifest* m);
// Every tune of both sets given, no file named twice nor by a "file" line;
// an empty string, or what is wrong and `*line` the line it is on.
std::string checkMusic(const MusicManifest& m, const std::map<u32, FileEntry>& files, int* line);
// Writes every file the lines name into `files` (by number).
void buildMusic(const MusicManifest& m, std::vector<std::vector<u8>>* files);
// The C++ source of the two sets' `bgm_table` and `bgm_exdata`, and of
// the opening's beat timeline.
std::string musicTablesSource(const MusicManifest& m);

// The opening tune's beat timeline: 16 bars of 16 beats and a -1
// terminator; entry k's time in frames and its cue (100 + bar on a bar's
// first beat, else the beat 2..16). The times the game pins are kept;
// between them the beats fall evenly, 7 or 8 frames apart.
constexpr u32 kBeatEntries = 257;
struct BeatTimeline {
    s16 time[kBeatEntries];
    s16 cue[kBeatEntries];
};
BeatTimeline beatTimeline();

// The figure of tune `t`: four notes in semitones from middle C.
void musicFigure(u32 t, int notes[4]);

}  // namespace disc
