/*
 * Holds the options a test run was given as a map from name to text value, and gathers the lines
 * those options print until a caller takes them. The table of names and help is only a
 * description: storing or looking up an option does not consult it. The parsers turn a value's
 * text into numbers and touch none of the shared state, so they can run before or after the
 * options are stored. A flag carries the request to end the run, and replacing the whole option
 * set clears it. Output gathers in two places, a list in order of arrival and a map of replaceable
 * results, and taking it empties both.
 */
#include "Host/kernel/host_test_options.h"

#include <algorithm>
#include <cstdio>

namespace {
// A name is held once, so a later value for the same option overwrites the earlier one.
std::map<std::string, std::string> g_options;
// Lines wait here in memory in the order they were written; nothing in this group of functions
// prints them, so somebody has to take them.
std::vector<std::string> g_output;
// The ordered map gives the results a fixed order in the output, whichever key was written first;
// an unordered one would let that order vary.
std::map<std::string, std::string> g_results;
// Static storage starts this as false, so no end is requested before the first call that raises
// it.
bool g_end;
}  // namespace

// Each help text starts with the option's value form or with two spaces, so the name followed
// directly by the help reads as one entry, as in clear-colour=0xAARRGGBB and its description.
// Continuation lines carry their own newline and indentation inside the text. An option needs an
// entry here to be listed, but its value is looked up by name through hostTestOption, which does
// not check this table.
const std::vector<HostTestOptionInfo>& hostTestOptionList() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The names and help texts are literals and must not be freed.
    static const std::vector<HostTestOptionInfo> list = {
        {"clear-colour", "=0xAARRGGBB  the colour every frame is cleared to"},
        {"print-text", "=TEXT  print TEXT with the debug font at column 4, row 25 of every frame"},
        {"system-error", "[=full-buffer|twice]  stop on the fatal error screen in the boot task's fourth frame;\n"
                         "                   full-buffer: stopped by the frame's full packet buffer; twice: the\n"
                         "                   error screen's own text stops the program again"},
        {"input-digest", "  print a digest of every frame's button words and the boot counter"},
        {"show-picture", "  draw the first picture of the title-logo file over the game picture"},
        {"hud", "  draw the fight's head-up display from the score-screen sheet, darkening from frame 30"},
        {"charsets", "  load the twenty main groups one by one and print each character set's check, then the built-in sets'"},
        {"anim", "=C:T:I  load character C's main group for side 0 and play animation I of table T at the screen\n"
                 "                   centre, a line per decoded frame, ending after frame 40"},
        {"no-entrances", "  a match's first round starts without the staged entrances: both fighters stand on\n"
                         "                   their marks at once, as in the later rounds"},
        {"round-winner", "=W[:KOA]  300 fight steps into every round the other side of W (0|1) takes a killing hit;\n"
                         "                   the fall, the settle and the poses then run as they would; KOA (e.g. 0x80,\n"
                         "                   0x800) is the hit's finish class, which picks a special finish"},
        {"fight-digest", "=N  print a digest of both sides' latched words over the N frames after a fight's set-up"},
        {"fighters", "=N  print both fighters' character, routine numbers, position, facing, vitality and sprite\n"
                     "                   after the N-th frame of the run's first fight (counted as fight-digest counts)"},
        {"commands", "=S  print a line for each frame on which a command slot of side S (0 or 1) rises:\n"
                     "                   \"commands F side S slot N flag V\", F counted as fight-digest counts"},
        {"fight-log", "  print a line \"fight-log F EVENT\" for each fight event, F counted as fight-digest counts:\n"
                      "                   \"fight C0 C1 stage S\" at each fight set-up, \"state SIDE FAMILY.STATE anim\n"
                      "                   TABLE.INDEX x X y Y\" when a fighter's family, state or animation changes,\n"
                      "                   \"gauge SIDE STOCKS UNITS\" when a super-art gauge changes, \"hit A D box K code C\n"
                      "                   dmg V stun P\" for each hit applied (A and D: a fighter's side, or eN for object\n"
                      "                   N), \"vital SIDE V\" when a vitality changes, \"dead SIDE\" at a knockout, \"slow\" and\n"
                      "                   \"slow-end\" when the knockout's slow motion starts and ends, \"parry SIDE POINTS\"\n"
                      "                   for each parry applied (its points, 0 when it scores none), \"throw SIDE\" when\n"
                      "                   a throw connects, \"escape SIDE\" when a throw is escaped, \"round R\n"
                      "                   knockout|double-knockout|time-over|special-finish winner W\" when a round is\n"
                      "                   decided (no winner after a double knockout), \"round R judges winner W\" when\n"
                      "                   the judges decide, \"combo S kind K hits H points P\" when a combo window or\n"
                      "                   bonus message is queued (S the scorer; K 0 combo, 1 special-move combo, 2\n"
                      "                   super-art-finish combo, 3 super-art finish, 4 first hit, 5 reversal, 6 parry; H\n"
                      "                   the hits, 0 for kinds 3-6), \"score S +P\" when its points are paid into side S's\n"
                      "                   score, \"stage S grade G points P\" at each stage end (P the stage's points,\n"
                      "                   G its grade 0-31), \"bonus car|ball over\" when a bonus game's fighter\n"
                      "                   control reports the game over, \"bonus ball script NN\" when the ball game's\n"
                      "                   script (00-09) is chosen, \"ball parried|destroyed N\" when a ball is parried\n"
                      "                   or broken (N the count so far), \"bonus car part KIND level L\" when a car\n"
                      "                   part's kind (0: the car in its second phase) scores its way to level L,\n"
                      "                   \"bonus car lifted\" when the broken car is lifted, \"bonus car knocked-away\n"
                      "                   result R\" at the last blow (R the game's result bits), \"wipe\" and \"wipe-end\" when a\n"
                      "                   screen-switch wipe starts and has run, \"entrance SIDE record R kind K\" when a\n"
                      "                   fighter's staged entrance is chosen, \"entrance SIDE done\" when it hands over\n"
                      "                   (after \"entrance SIDE gave up\" when its partner never signalled),\n"
                      "                   \"round-call R [final]\" and \"fight-begins R\" for the round call, \"message\n"
                      "                   N\" for a centre message, \"mark SIDE SLOT KIND\" for a victory mark, \"judges A B\n"
                      "                   C\" for the judges' votes, \"banner\" for a challenger's banner, \"finish\n"
                      "                   dawn|black\" for a special finish, and \"pose-object NAME SIDE\" when a win or\n"
                      "                   lose pose spawns its object"},
        {"cpu-log", "  print \"cpu F side S mode M.A.B.C pattern P step K phase H word 0xWWWW\" for each computer\n"
                    "                   side on a fight's first frame and whenever its mode (CP_No), pattern, step or\n"
                    "                   phase or its word changed, \"cpu F side S attack P class A level L\" at each\n"
                    "                   choice of an attack script, \"cpu F side S situation T class A level L\n"
                    "                   pattern P\" (P none when not answered) at each choice of a reaction and \"cpu F\n"
                    "                   side S guard G\" whenever its guard kind is set, F counted as fight-digest counts"},
        {"cpu-idle", "  computer-operated sides press nothing, as before the computer opponent moved"},
        {"debug-switch", "=N[:V],...  once the debug task has started, debug switch N (0-71) is set to V (-128 to\n"
                         "                   127, 1 when left out), for each switch named"},
        {"effect-log", "  print a line \"effect-log F spawn|free NAME list L slot S free N\" for each effect work\n"
                       "                   spawned or freed, F counted as fight-digest counts (NAME the effect's two\n"
                       "                   characters, N the free works after it); after the run \"effect-log F list L\n"
                       "                   NAMES\" with the works of each run list, head first, and \"effect-log F pool\n"
                       "                   free N min M\" with the free works and their fewest since the pool's reset;\n"
                       "                   \"effect-log F call E P side S result R\" for each animation script's call of\n"
                       "                   entry E with parameter P by side S (R -1 refused, as a full pool refuses)"},
        {"fight-end", "  with fight-digest or fighters: end the run on their last frame"},
        {"bonus-stage", "=car|ball  in arcade, that bonus stage follows the first won match (until it is\n"
                            "                   played through); the later ones come by the game's own rule"},
        {"mode-menu", "=arcade|versus|replay  on the 90th frame of each life of the menu task (or the mode\n"
                      "                   menu's first input frame after it) side 0 decides that row of the mode\n"
                      "                   menu; without it the menu waits for the pads"},
        {"menu-log", "  print \"menu F mode M page P step S cursor A B\" when the menu task's mode, page or step\n"
                     "                   or a cursor row changed, \"menu F io 0xCODE\" for the input a page acts on,\n"
                     "                   \"menu F set1 FIELD V\", \"menu F direction P R V\", \"menu F working V\" and\n"
                     "                   \"menu F training R B V\" for each value of settings set 1 (rankings left\n"
                     "                   out), its rule set, its rule switch and training records 0 and 2 that a\n"
                     "                   frame of the task changed, and \"menu F end\" when the task ends; F is\n"
                     "                   the VSync count after the task's step (the numbering of input scripts)"},
        {"front-log", "  print \"front-log F EVENT\" for each event of the screens between fights, F the VSync\n"
                      "                   count of the step that wrote it (as menu-log counts); the attract screens'\n"
                      "                   events: \"screen logo\", \"screen title\", \"opening scene N\" (N 1-16, each\n"
                      "                   scene change of the opening), \"opening end\", \"title-logo\" (the title's\n"
                      "                   fade-in starts) and \"screen title-dash\" (the title after start); the character\n"
                      "                   select's: \"screen select status S\" (S bit 0 side 0 human, bit 1 side 1)\n"
                      "                   at its start, \"join SIDE\" when a second player joins, \"pick SIDE CHAR\n"
                      "                   colour K\", \"confirm SIDE\", \"art SIDE A\" (A none without a choice),\n"
                      "                   \"time-over\" when the countdown first runs out, \"screen handicap\" and \"screen\n"
                      "                   versus\" as they open, \"handicap SIDE V\" when a side decides its vitality,\n"
                      "                   \"stage N\" when the handicap screen's stage is decided (20 random),\n"
                      "                   \"loads-done\" when the fight's loads are in, \"select-end\" when it ends;\n"
                      "                   the screens between arcade fights': \"screen next-opponent\" and\n"
                      "                   \"candidates C1 C2\" as the opponent choice opens, \"opponent C art A colour K\"\n"
                      "                   when it is chosen, \"boss-speech\" when the boss speaks, \"screen bonus N\"\n"
                      "                   (the bonus stage announced), \"screen after-bonus\", \"screen challenger\",\n"
                      "                   \"screen versus\" and \"loads-done\" again; the result screens': \"screen winner\n"
                      "                   W\", \"screen loser W\" (W the winner's side), \"screen continue\", \"screen\n"
                      "                   game-over\"; the name entry's: \"name-entry SIDE kind K place P\" when a side's entry starts\n"
                      "                   (its best ranking kind and place), \"name SIDE B0 B1 B2\" when it stores the\n"
                      "                   name's bytes; the demonstrations': \"screen demo N\" (1 the first, 2 the\n"
                      "                   second) at its start, \"demo N time-up\" when its fight freezes; the\n"
                      "                   ranking's: \"screen ranking T V\" (T the group's first record, V 0 in the\n"
                      "                   attract loop, 1 after a game over), \"ranking-piece KIND VALUE X Y ROUTINE\"\n"
                      "                   for each piece spawned (X, Y relative to layer 0's position), \"demo-queued C0\n"
                      "                   C1 stage S\" when it queues the next demonstration, \"ranking-end\" when it ends"},
        {"rank-in", "=S:K  at the game over side S's run takes the first place of ranking kind K (0 score,\n"
                    "                   1 wins, 2 CPU grade, 3 grade) whatever its result; the records below move down"},
        {"select", "=A,B  skip the character select in real play: its stand-in gives sides 0 and 1 these\n"
                   "                   characters (0-19; 11,2 without it)"},
        {"arts", "=A,B  skip the character select in real play: its stand-in gives sides 0 and 1 these super\n"
                 "                   arts (0-2; 0,1 without it)"},
        {"stage", "=N  skip the character select in real play: its stand-in chooses this stage (0-19; 2\n"
                  "                   without it)"},
        {"stage-trace", "=N  print a line \"stage-trace F step R bg I base-y Y quake QX QY camera X Y layers\n"
                        "                   X0,Y0 X1,Y1... shift H V chase C zoom Z\" for each of the N background-task\n"
                        "                   steps from the run's first fight set-up, F counted as fight-digest counts (R\n"
                        "                   the task's step, I the background, Y the floor line, QX QY the shake indexes\n"
                        "                   the step took, X Y the base layer's camera, Xn,Yn each scrolling layer's\n"
                        "                   position, H V scroll record 1's shift, C the chase flags, Z the zoom\n"
                        "                   divisor), each followed by \"stage-prop F effect E type T routine R0 R1 x X y\n"
                        "                   Y family M disp D\" for every work of work_id 16 in run lists 3 and\n"
                        "                   4, the stage props among them"},
        {"sound-log", "  print a line \"sound-log N EVENT\" for each event of the sound driver and the music\n"
                      "                   player, N the VSync count at the event (the numbering of input scripts):\n"
                      "                   reset, transfer ADDR SIZE, start V bank B note K addr ADDR rate R gain G\n"
                      "                   pan P cents C id1 I id2 J, release V, cut V, end V, steal V, drop bank B\n"
                      "                   note K no-voice|bad-wave, lfo V, volume master|B V, mono M, refused CMD,\n"
                      "                   bad-command WORD, music start file F|memory BYTES, music entry F, music\n"
                      "                   seamless, music switch F, music stop, music pause 0|1, music volume D,\n"
                      "                   music mono M, music end, music error F WHAT"},
        {"sound-requests", "  print \"sound-request N CODE ptix P bank B port Q code I pan S\" for each sound request\n"
                           "                   the game stores (S as dispatched, 0 for music), \"sound-request N CODE\n"
                           "                   dummy\" for a silent one, and \"music-command N KIND DATA CODE\" when the music\n"
                           "                   server takes a command (\" dropped\" after it when the set lacks the tune), N\n"
                           "                   counted as sound-log counts"},
        {"sound-probe", "  in place of the boot, send the sound driver byte commands through its remote calls:\n"
                        "                   a looping 440 Hz wave transferred and started at pan 32 in the probe's\n"
                        "                   frame 10, keyed off in frame 70 (a 30-frame release), then a 1 s 660 Hz\n"
                        "                   stereo stream played from memory from frame 100"},
        {"tsb-request", "=I,...  in place of the boot, request index I_k of the system sound bank's request\n"
                        "                   table (0-207) at centre pan with no offsets in the probe's frame 30 + 90k"},
        {"audio-hash", "  print \"audio-hash H blocks N loud L peak P\" for the run's sound: H the FNV-1a hash of\n"
                       "                   every sample, N the blocks (one a VSync), L those with a peak of 256 or\n"
                       "                   more, P the highest peak"},
    };
    return list;
}

// Walks the value field by field and writes the result only after all three have passed, so a
// refusal leaves *out untouched. For 5:3:120 the fields start at positions 0, 2 and 4 and give
// character 5, table 3 and animation 120. Both pointers must be valid, since out is written on
// success and error on refusal.
bool hostParseAnimChoice(const std::string& value, HostAnimChoice* out, std::string* error) {
    int parts[3] = {0, 0, 0};
    // The highest accepted value of each field. This array, parts and names share one index, so
    // their order must stay the same or a field would be checked against another's limit.
    const int limits[3] = {19, 11, 32767};
    const char* names[3] = {"character", "table", "animation"};
    size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        // The first two fields end at the next colon, the last at the end of the value. A missing
        // colon gives npos, which the next line turns into an empty part, so 5:3 is refused at its
        // second field.
        const size_t end = k < 2 ? value.find(':', at) : value.size();
        const std::string part = end == std::string::npos ? std::string() : value.substr(at, end - at);
        // Accepting digits only refuses signs, blanks and hexadecimal. At most five digits means
        // the largest number to reach std::stoi is 99999, which cannot make it throw. Leading
        // zeros count towards the five: 00007 is read as 7, while 000007 is refused.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos ||
            (k == 2 && value.find(':', at) != std::string::npos)) {
            *error = "test option anim takes C:T:I (character, table, animation), not '" + value + "'";
            return false;
        }
        parts[k] = std::stoi(part);
        // A well-formed number can still be too large: 20:0:0 passes the digit check and stops
        // here, with a message naming the character and its range 0-19. No lower check is needed,
        // because digits alone cannot spell a negative number.
        if (parts[k] > limits[k]) {
            *error = "test option anim: " + std::string(names[k]) + " " + part + " is outside 0-" +
                     std::to_string(limits[k]);
            return false;
        }
        // Steps over the colon. When the colon was the last character, at equals the size, where
        // substr still gives an empty part instead of throwing, so 5:3: is refused as malformed.
        at = end + 1;
    }
    *out = HostAnimChoice{parts[0], parts[1], parts[2]};
    return true;
}

namespace {

// "A,B", each a whole number from 0 to `most`.
bool parsePair(const std::string& value, const char* option, const char* what, int most, int out[2],
               std::string* error, char separator = ',', int second_most = -1) {
    // Cuts at the first separator only. For 11,2 the parts are 11 and 2; for 3,4,5 the second part
    // is 4,5, which the checks below refuse. Without a separator the whole value becomes the first
    // part and the second is empty, which is refused too.
    const size_t comma = value.find(separator);
    const std::string part[2] = {value.substr(0, comma), comma == std::string::npos ? "" : value.substr(comma + 1)};
    for (int k = 0; k < 2; ++k) {
        // A second_most of zero or more gives the second number its own limit; the default of -1
        // makes both share most. With the limits 1 and 3 that hostParseRankIn passes, 1:3 is
        // accepted and 2:0 is not.
        const int limit = k == 1 && second_most >= 0 ? second_most : most;
        // The order of these tests matters: emptiness, length and digits are settled first, so
        // std::stoi only sees one or two digits and cannot throw. That leaves 0 to 99, and the
        // limit decides the rest.
        if (part[k].empty() || part[k].size() > 2 || part[k].find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part[k]) > limit) {
            *error = std::string("test option ") + option + " takes " + what + ", not '" + value + "'";
            return false;
        }
        // Stored as soon as a part passes, so when the second part is refused out[0] has already
        // changed. Callers may use out only after a true result.
        out[k] = std::stoi(part[k]);
    }
    return true;
}

}  // namespace

bool hostParseSelectChoice(const std::string& value, int out[2], std::string* error) {
    // The phrase goes into the middle of the refusal message, so 20,1 gives "test option select
    // takes two characters A,B from 0 to 19, not '20,1'". Its range is plain text and has to be
    // changed together with the limit that follows it.
    return parsePair(value, "select", "two characters A,B from 0 to 19", 19, out, error);
}

bool hostParseArtsChoice(const std::string& value, int out[2], std::string* error) {
    return parsePair(value, "arts", "two super arts A,B from 0 to 2", 2, out, error);
}

bool hostParseRankIn(const std::string& value, int out[2], std::string* error) {
    // Both trailing arguments are needed: the colon replaces the default comma, and without the 3
    // the side's limit of 1 would apply to the ranking kind as well.
    return parsePair(value, "rank-in", "a side and a ranking kind S:K (S 0-1, K 0-3)", 1, out, error, ':', 3);
}

bool hostParseDebugSwitches(const std::string& value, std::vector<HostDebugSwitch>* out, std::string* error) {
    // Earlier contents of out are dropped even when the value is then refused, and items before a
    // bad one stay in it, so the list means something only after a true result. For 5:-3,70 it
    // ends up holding switch 5 set to -3 and switch 70 set to 1.
    out->clear();
    size_t at = 0;
    for (;;) {
        // npos is the largest possible size, so std::min turns a missing comma into the end of the
        // value and the last item needs no case of its own.
        const size_t end = std::min(value.find(',', at), value.size());
        const std::string item = value.substr(at, end - at);
        const size_t colon = item.find(':');
        // Without a colon the whole item is the switch number and the value is 1. An item written
        // as 5: does have a colon, so its value is empty and is refused, not read as 1.
        const std::string n = item.substr(0, colon), v = colon == std::string::npos ? "1" : item.substr(colon + 1);
        // Taking the sign off first lets one digit check serve both numbers. The switch number
        // gets no such step, so a minus there fails as a non-digit.
        const bool minus = !v.empty() && v[0] == '-';
        const std::string digits = minus ? v.substr(1) : v;
        auto number = [](const std::string& t) {
            // Three digits cover both ranges and keep std::stoi from meeting text or sizes it
            // would throw on.
            return !t.empty() && t.size() <= 3 && t.find_first_not_of("0123456789") == std::string::npos;
        };
        // Text that is not a number becomes a value outside its range, -1 for the switch and 1000
        // on the next line for the setting, so the single test below refuses malformed and
        // out-of-range input alike. Three digits reach 999 at most, so 1000 cannot come from a
        // number that was really given.
        const int index = number(n) ? std::stoi(n) : -1;
        const int set = number(digits) ? (minus ? -std::stoi(digits) : std::stoi(digits)) : 1000;
        if (index < 0 || index > 71 || set < -128 || set > 127) {
            *error = "test option debug-switch takes N[:V],... (N 0-71, V -128-127), not '" + value + "'";
            return false;
        }
        // A switch named twice is kept as two entries in the order given: 5:1,5:0 yields both, and
        // nothing is merged.
        out->push_back({index, set});
        // The end equals the size only when no comma followed the item. After a trailing comma the
        // loop therefore runs once more, finds an empty item and refuses the value; an empty value
        // is refused in the same way on the first round.
        if (end == value.size()) return true;
        at = end + 1;
    }
}

bool hostParseTsbRequests(const std::string& value, std::vector<int>* out, std::string* error) {
    // The same walk as in hostParseDebugSwitches, with a plain number for each item. Order and
    // repeats are kept, so 3,3,207 gives three entries.
    out->clear();
    size_t at = 0;
    for (;;) {
        const size_t end = std::min(value.find(',', at), value.size());
        const std::string item = value.substr(at, end - at);
        // Length and digits are checked before the conversion, so std::stoi sees 999 at most, and
        // 208 to 999 then fail on the range.
        if (item.empty() || item.size() > 3 || item.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(item) > 207) {
            *error = "test option tsb-request takes I,... (I 0-207), not '" + value + "'";
            return false;
        }
        // Entries added before a bad item remain in out after a refusal, so the return value has
        // to be checked first.
        out->push_back(std::stoi(item));
        if (end == value.size()) return true;
        // Reached only when a comma was found, so at is never beyond the size and substr cannot
        // throw on the next round.
        at = end + 1;
    }
}

void hostSetTestOptions(std::map<std::string, std::string> options) {
    // The map arrives by value and is moved in, so a caller passing a temporary pays for no copy.
    // The whole set is replaced, which means options added singly have to be added after this call
    // or they are lost.
    g_options = std::move(options);
    // Without this, an end requested earlier would still hold under the new options. Output
    // already gathered is left alone; only hostTakeTestOutput empties it.
    g_end = false;
}

// Creates the entry or overwrites the value of an existing one. The name is not compared with the
// option list, and a pending end request stays as it is.
void hostAddTestOption(const std::string& name, const std::string& value) { g_options[name] = value; }

// Raises a flag and stops nothing by itself: the code that runs the frames has to ask
// hostEndRequested. The flag stays up until hostSetTestOptions, and asking again changes nothing.
void hostRequestEnd() { g_end = true; }
bool hostEndRequested() { return g_end; }

std::optional<std::string> hostTestOption(const std::string& name) {
    // A lookup with find leaves the map alone, whereas the index operator would insert an empty
    // entry and make an option that was never given look given.
    auto it = g_options.find(name);
    if (it == g_options.end()) return std::nullopt;
    // The caller gets its own copy, which stays valid when the options are changed later.
    return it->second;
}

// Stores the line as it is, adding no newline; repeated lines are all kept.
void hostTestOutput(const std::string& line) { g_output.push_back(line); }

// Formats the event first and then sets prefix and count before it: prefix fight-log, count 12 and
// the event "dead 1" give "fight-log 12 dead 1". The caller starts and ends args, and must not
// read from it again after this call without restarting it.
void hostTestOutputEvent(const char* prefix, unsigned long long n, const char* format, va_list args) {
    // vsnprintf stays within this size and ends the text with a null, so an event longer than 159
    // characters is cut, not written past the buffer.
    char event[160];
    std::vsnprintf(event, sizeof event, format, args);
    // With an event of full length, the two spaces and the closing null leave 30 characters for
    // prefix and count together; anything beyond that cuts the end of the event.
    char line[192];
    std::snprintf(line, sizeof line, "%s %llu %s", prefix, n, event);
    hostTestOutput(line);
}

void hostTestResult(const std::string& key, const std::string& line) { g_results[key] = line; }

std::vector<std::string> hostTakeTestOutput() {
    std::vector<std::string> out;
    // Swapping with an empty vector hands the lines over without copying them and leaves g_output
    // empty in the same step.
    out.swap(g_output);
    // Only the stored line goes out. The key decides its place and does not appear in the text, so
    // a line that needs a label has to contain it.
    for (const auto& [key, line] : g_results) out.push_back(line);
    // Without this a second take would repeat the results of the first. Options and the end flag
    // are untouched, so output may be taken several times in a run.
    g_results.clear();
    return out;
}
