/*
 * Turns the command line into HostOptions in one pass from left to right, starting from defaults
 * taken from the build and the environment. The parser stops at the first bad word and leaves a
 * message in error; checks that depend on the whole line, such as a headless-only option without
 * --headless, wait until the loop is done. Values of test options stay text in the tests map, and
 * those with a known form are checked here first. The usage text builds its test section from the
 * same list the parser looks names up in.
 */
#include "Host/app/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "Host/app/picture.h"
#include "Host/app/sdl_pads.h"
#include "Host/kernel/host_test_options.h"

#ifndef KOVAL_DEFAULT_DISC
#define KOVAL_DEFAULT_DISC "disc"
#endif

namespace {

constexpr int kMaxScale = 8;

// Reads a decimal number that must fill the rest of the string and lie within lo and hi: "12x"
// fails because the conversion stops at the x. errno is cleared first since strtoll sets it on
// overflow but does not reset it on success. On failure out keeps its old value.
bool parseCount(const std::string& s, long long lo, long long hi, long long* out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// 0 or 1, optionally followed by ":KOA", a finish class in decimal or 0x hex.
bool round_winner_value(const std::string& s) {
    if (s != "0" && s != "1" && s.rfind("0:", 0) != 0 && s.rfind("1:", 0) != 0) return false;
    if (s.size() == 1) return true;
    // Drops the digit and the colon. Base 0 lets the prefix pick the number base, so "1:0x1F"
    // gives 31, while "1:0x10000" is refused for being above 0xFFFF. A bare "1:" leaves nothing to
    // read and fails as well.
    const std::string k = s.substr(2);
    if (k.empty() || k[0] == '-' || k[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long v = std::strtoul(k.c_str(), &end, 0);
    return errno == 0 && *end == '\0' && v <= 0xFFFF;
}

// A variable that is set but empty counts as not set. With neither variable the folder is
// relative, so it lies under the working directory.
std::string defaultSaveDir(const char* data_home, const char* home) {
    if (data_home && *data_home) return std::string(data_home) + "/koval";
    if (home && *home) return std::string(home) + "/.local/share/koval";
    return ".local/share/koval";
}

}  // namespace

std::string hostUsage() {
    std::string tests;
    // Name and help text are joined without a space, so the help string has to bring its own
    // separator or "=VALUE" part.
    for (const HostTestOptionInfo& t : hostTestOptionList())
        tests += std::string("  --test ") + t.name + t.help + "\n";
    return "usage: koval [options]\n"
           "  --disc DIR       the disc folder (default: " KOVAL_DEFAULT_DISC ")\n"
           "  --save-dir DIR   memory card and log (default: $XDG_DATA_HOME/koval,\n"
           "                   else ~/.local/share/koval)\n"
           "  --headless       no window and no audio device; runs unthrottled\n"
           "  --frames N       end after N displayed frames (exit status 0)\n"
           "  --scale N        window size: N times 640 x 480 (1 to 8, default 1)\n"
           "  --fullscreen     fill the screen\n"
           "  --input FILE     play both pads from an input script (see the README)\n"
           "  --record-input FILE  write what both pads played to FILE as an input script\n"
           "  --help           this text\n"
           "pads: with --input the script plays both ports. Else, in a window, game\n"
           "  controllers take the ports in order and the keyboard plays the rest (the\n"
           "  first with player 1's keys); a controller pulled out leaves its port empty\n"
           "  until another is plugged in. Headless, both ports hold an idle pad.\n" +
           hostKeyboardHelp() +
           "headless only:\n"
           "  --dump-frames LIST  write the shown picture of these frames (\"0,5-9\";\n"
           "                   frames count from 0 by VSync) as PNG files\n"
           "  --dump-dir DIR   where the PNG files go (default: the working directory)\n"
           "  --hash           print a hash of the last frame's picture as the last line\n"
           "  --dump-audio FILE  write the run's sound to FILE as a 48 kHz stereo WAV file\n"
           "test options (headless only):\n" +
           tests;
}

HostOptionsResult hostParseOptions(const std::vector<std::string>& args, const char* env_data_home,
                                   const char* env_home) {
    HostOptionsResult r;
    HostOptions& o = r.options;
    o.disc = KOVAL_DEFAULT_DISC;
    o.save_dir = defaultSaveDir(env_data_home, env_home);
    std::string headless_only;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value whatever it looks like, even one that starts
        // with "--", and moves i past it so the loop does not read it as an option. The reference
        // a was bound before that step and still names the option afterwards.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--disc") {
            if (!value(&o.disc)) return r;
        } else if (a == "--save-dir") {
            if (!value(&o.save_dir)) return r;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--input") {
            if (!value(&o.input)) return r;
            if (o.input.empty()) {
                r.error = "--input needs a file name";
                return r;
            }
        } else if (a == "--record-input") {
            if (!value(&o.record_input)) return r;
            if (o.record_input.empty()) {
                r.error = "--record-input needs a file name";
                return r;
            }
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(&v)) return r;
            // The upper bound is 2 to the 40th, and 0 is refused; leaving the option out is the
            // way to run without a limit.
            if (!parseCount(v, 1, 1LL << 40, &n)) {
                r.error = "--frames takes a positive whole number, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--scale") {
            if (!value(&v)) return r;
            if (!parseCount(v, 1, kMaxScale, &n)) {
                r.error = "--scale takes a whole number from 1 to 8, not '" + v + "'";
                return r;
            }
            o.scale = static_cast<int>(n);
        } else if (a == "--dump-frames") {
            if (!value(&v)) return r;
            if (!hostParseFrameList(v, &o.dump_frames)) {
                r.error = "--dump-frames takes frame numbers like 0,5-9, not '" + v + "'";
                return r;
            }
            headless_only = a;
        } else if (a == "--dump-dir") {
            if (!value(&o.dump_dir)) return r;
            headless_only = a;
        } else if (a == "--dump-audio") {
            if (!value(&o.dump_audio)) return r;
            if (o.dump_audio.empty()) {
                r.error = "--dump-audio needs a file name";
                return r;
            }
            headless_only = a;
        } else if (a == "--hash") {
            o.hash = true;
            headless_only = a;
        } else if (a == "--test") {
            if (!value(&v)) return r;
            // Splits at the first equals sign, so a value may hold more of them. Without one, find
            // gives npos, the name is the whole word and the stored value is empty. Giving the
            // same test option twice keeps the later value.
            size_t eq = v.find('=');
            std::string name = v.substr(0, eq);
            bool known = false;
            for (const HostTestOptionInfo& t : hostTestOptionList()) known = known || name == t.name;
            if (!known) {
                r.error = "unknown test option '" + name + "' (see --help)";
                return r;
            }
            o.tests[name] = eq == std::string::npos ? "" : v.substr(eq + 1);
            // The order of these tests matters: stoul throws on empty text and on numbers too
            // large for it, so it runs only after the text is known to be one to six digits. That
            // allows 1 to 999999; "000" passes the digit test but is refused as zero.
            if ((name == "fight-digest" || name == "fighters" || name == "stage-trace") &&
                (o.tests[name].empty() || o.tests[name].find_first_not_of("0123456789") != std::string::npos ||
                 o.tests[name].size() > 6 || std::stoul(o.tests[name]) == 0)) {
                r.error = "test option " + name + " takes a frame count from 1, not '" + o.tests[name] + "'";
                return r;
            }
            if (name == "round-winner" && !round_winner_value(o.tests[name])) {
                r.error = "test option round-winner takes 0, 1, 0:KOA or 1:KOA (KOA up to 0xFFFF), not '" +
                          o.tests[name] + "'";
                return r;
            }
            if (name == "commands" && o.tests[name] != "0" && o.tests[name] != "1") {
                r.error = "test option " + name + " takes 0 or 1, not '" + o.tests[name] + "'";
                return r;
            }
            // At most two digits reach stoi, so it cannot throw here. "07" is accepted as 7, "20"
            // is refused by the range.
            if (name == "stage" && (o.tests[name].empty() || o.tests[name].size() > 2 ||
                                    o.tests[name].find_first_not_of("0123456789") != std::string::npos ||
                                    std::stoi(o.tests[name]) > 19)) {
                r.error = "test option stage takes a stage from 0 to 19, not '" + o.tests[name] + "'";
                return r;
            }
            // From here to the debug switches the parsers run only to check the text. Their
            // results are dropped at the end of each if, the map keeps the string, and the parser
            // itself fills in r.error when it refuses.
            if (HostAnimChoice anim; name == "anim" && !hostParseAnimChoice(o.tests[name], &anim, &r.error)) return r;
            if (int chars[2]; name == "select" && !hostParseSelectChoice(o.tests[name], chars, &r.error)) return r;
            if (int arts[2]; name == "arts" && !hostParseArtsChoice(o.tests[name], arts, &r.error)) return r;
            if (int rank[2]; name == "rank-in" && !hostParseRankIn(o.tests[name], rank, &r.error)) return r;
            if (std::vector<int> requests; name == "tsb-request" && !hostParseTsbRequests(o.tests[name], &requests, &r.error))
                return r;
            if (std::vector<HostDebugSwitch> sw;
                name == "debug-switch" && !hostParseDebugSwitches(o.tests[name], &sw, &r.error))
                return r;
            // Options that name one of a few choices.
            for (const auto& [option, choices] : {std::pair<const char*, std::vector<std::string>>{"mode-menu", {"arcade", "versus", "replay"}},
                                                  {"bonus-stage", {"car", "ball"}}}) {
                // Moves on when this entry is for another option or when the value is one of its
                // choices; what is left is a wrong value for this option.
                if (name != option || std::find(choices.begin(), choices.end(), o.tests[name]) != choices.end()) continue;
                std::string list;
                // Builds a readable list: three choices become "arcade, versus or replay", two
                // become "car or ball". This i hides the argument index of the outer loop, which
                // stays untouched.
                for (size_t i = 0; i < choices.size(); ++i)
                    list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
                r.error = "test option " + name + " takes " + list + ", not '" + o.tests[name] + "'";
                return r;
            }
            headless_only = a;
        } else {
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
    }
    // Checked after the loop because a later option can replace an earlier folder name, and only
    // the final one counts.
    if (o.disc.empty() || o.save_dir.empty() || o.dump_dir.empty()) r.error = "a folder name may not be empty";
    // --headless may stand anywhere on the line, so this can be judged only now. headless_only
    // holds the last such option seen: "--hash --dump-dir x" complains about --dump-dir. This
    // message replaces the one about an empty folder name.
    if (!headless_only.empty() && !o.headless) r.error = headless_only + " needs --headless";
    return r;
}
