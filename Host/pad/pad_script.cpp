/*
 * Turns input script text into events, plays those events back as the state of both ports, and
 * writes a running source out in the same text form. The parser splits each line into tokens,
 * checks frame and port itself and hands the rest to a line parser, which fills one event or
 * stores one vibration call. Playback walks the events once with an index that only moves forward,
 * so they must be in frame order, and frames must be sampled in rising order. The recorder writes
 * only the differences from the state it last wrote, using the same name tables as the parser.
 */
#include "Host/pad/pad_script.h"

#include <ostream>
#include <sstream>

namespace {

// The recorder writes this string, but the parser compares the two words with literals of its own,
// so a new version number has to be changed in both places.
constexpr const char* kHeader = "koval-input 1";

// Button names in the order of the bits of `HostPadInput::buttons`.
constexpr const char* kButtonNames[16] = {"up",     "down",     "left", "right", "cross", "circle",
                                          "r2",     "l2",       "square", "triangle", "r1", "l1",
                                          "l3",     "r3",       "select", "start"};
// In the order of HostPadKind: a profile event stores the index found here and hostPadApply casts
// it back to the enum.
constexpr const char* kProfileNames[3] = {"digital", "sticks", "pressure"};
// The index is the vibration profile itself, so entry 3 (bits 0 and 1) means both motors.
constexpr const char* kVibrationNames[4] = {"none", "small", "large", "both"};
constexpr const char* kStickNames[2] = {"left", "right"};

// Gives the bit number, not the mask: "cross" gives 4, and the caller shifts to get 0x10. An
// unknown name gives -1, which must not be shifted.
int buttonBit(const std::string& name) {
    for (int n = 0; n < 16; ++n)
        if (name == kButtonNames[n]) return n;
    return -1;
}

// Takes a mask with exactly one bit set; zero or a combination of buttons matches no entry and
// gives "?".
const char* buttonName(u16 button) {
    for (int n = 0; n < 16; ++n)
        if (button == 1u << n) return kButtonNames[n];
    return "?";
}

// The pressure table has an order of its own: up is bit 0 among the buttons but entry 2 here. L3,
// R3, select and start are not in it and give -1.
int pressureIndex(u16 button) {
    for (int i = 0; i < 12; ++i)
        if (kHostPadPressureButtons[i] == button) return i;
    return -1;
}

// The table's length is deduced from the array, so a name added to a table is searched without a
// change here.
template <size_t N>
int nameIndex(const char* const (&names)[N], const std::string& s) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) return static_cast<int>(i);
    return -1;
}

// Plain decimal digits only: no sign, no spaces, no overflow.
bool parseNumber(const std::string& s, u64 max, u64* out) {
    // Eighteen digits stay below 10^18, which fits a u64, so the multiplication below cannot wrap.
    // Leading zeros count towards the length.
    if (s.empty() || s.size() > 18) return false;
    u64 v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<u64>(c - '0');
    }
    // The output is written only on success, so a caller's earlier value survives a failed parse.
    if (v > max) return false;
    *out = v;
    return true;
}

// The stick entries of `HostPadInput::stick` (r_ax, r_ay, l_ax, l_ay).
int stickOffset(int side) { return side == 0 ? 2 : 0; }

// Parses one line that is already split into tokens. It keeps a reference to the tokens and a
// pointer to the error text, so both must outlive it. Tokens 0 and 1 (frame and port) are the
// caller's to check.
class LineParser {
public:
    LineParser(const std::vector<std::string>& t, std::string* error) : t_(t), error_(error) {}

    // Returns false in every case, so that a check can store its message and leave in a single
    // return statement.
    bool fail(const std::string& what) {
        *error_ = what;
        return false;
    }
    bool byte(const std::string& s, u8* out) {
        u64 v = 0;
        if (!parseNumber(s, 255, &v)) return fail("'" + s + "' is not a value from 0 to 255");
        *out = static_cast<u8>(v);
        return true;
    }
    bool button(const std::string& s, int* bit) {
        *bit = buttonBit(s);
        return *bit >= 0 || fail("unknown button '" + s + "'");
    }

    // Everything after FRAME PORT.
    bool event(HostPadScript* script, HostPadEvent* e) {
        const std::string& name = t_[2];
        // The caller has made sure of at least three tokens; with fewer this unsigned subtraction
        // would wrap to a huge count.
        size_t args = t_.size() - 3;
        if (name == "press" || name == "release") {
            e->kind = name == "press" ? HostPadEvent::Press : HostPadEvent::Release;
            if (args == 0) return fail(name + " needs one or more buttons");
            for (size_t i = 3; i < t_.size(); ++i) {
                int bit = 0;
                if (!button(t_[i], &bit)) return false;
                // Names are combined with OR, so a repeated one does no harm: "press up cross up"
                // gives 0x1 | 0x10 = 0x11.
                e->buttons = static_cast<u16>(e->buttons | 1u << bit);
            }
            return true;
        }
        if (name == "stick") {
            e->kind = HostPadEvent::Stick;
            if (args != 3) return fail("stick takes left or right and two values");
            int side = nameIndex(kStickNames, t_[3]);
            if (side < 0) return fail("stick takes left or right, not '" + t_[3] + "'");
            e->index = static_cast<u8>(side);
            return byte(t_[4], &e->value[0]) && byte(t_[5], &e->value[1]);
        }
        if (name == "pressure") {
            e->kind = HostPadEvent::Pressure;
            if (args != 2) return fail("pressure takes a button and a value");
            int bit = 0;
            if (!button(t_[3], &bit)) return false;
            int index = pressureIndex(static_cast<u16>(1u << bit));
            if (index < 0) return fail("'" + t_[3] + "' has no pressure");
            e->index = static_cast<u8>(index);
            return byte(t_[4], &e->value[0]);
        }
        if (name == "connect" || name == "disconnect") {
            e->kind = name == "connect" ? HostPadEvent::Connect : HostPadEvent::Disconnect;
            return args == 0 || fail(name + " takes no arguments");
        }
        if (name == "profile") {
            e->kind = HostPadEvent::Profile;
            // A wrong number of arguments and an unknown name both end as -1; the message quotes
            // the word only when there was exactly one.
            int k = args == 1 ? nameIndex(kProfileNames, t_[3]) : -1;
            if (k < 0)
                return fail("profile takes digital, sticks or pressure" +
                            (args == 1 ? ", not '" + t_[3] + "'" : std::string()));
            e->value[0] = static_cast<u8>(k);
            return true;
        }
        if (name == "vibration") {
            e->kind = HostPadEvent::Vibration;
            // A number stands for a profile byte with other bits too.
            int k = args == 1 ? nameIndex(kVibrationNames, t_[3]) : -1;
            u64 v = 0;
            // Names are tried first, then a plain number, so "both" and "3" give the same profile.
            if (k < 0 && args == 1 && parseNumber(t_[3], 255, &v)) k = static_cast<int>(v);
            if (k < 0)
                return fail("vibration takes none, small, large or both" +
                            (args == 1 ? ", not '" + t_[3] + "'" : std::string()));
            e->value[0] = static_cast<u8>(k);
            return true;
        }
        if (name == "vibrate") return vibrate(script, e);
        return fail("unknown event '" + name + "'");
    }

    // Stores the call in the script itself and leaves the event untouched. The call is built in a
    // local, so a line that turns out bad adds nothing.
    bool vibrate(HostPadScript* script, const HostPadEvent* e) {
        constexpr const char* kForm = "vibrate takes 'profile BYTE... data BYTE...'";
        // Five tokens is the shortest valid line, "FRAME PORT vibrate profile data" with both
        // lists empty, which the recorder writes for a call without bytes.
        if (t_.size() < 5 || t_[3] != "profile") return fail(kForm);
        HostPadScriptVib v{e->frame, e->port, {}, {}};
        size_t i = 4;
        for (; i < t_.size() && t_[i] != "data"; ++i) {
            u8 b = 0;
            if (!byte(t_[i], &b)) return false;
            v.profile.push_back(b);
        }
        // The loop ran off the end without meeting the word "data".
        if (i == t_.size()) return fail(kForm);
        for (++i; i < t_.size(); ++i) {
            u8 b = 0;
            if (!byte(t_[i], &b)) return false;
            v.data.push_back(b);
        }
        script->vibrations.push_back(std::move(v));
        return true;
    }

private:
    const std::vector<std::string>& t_;
    std::string* error_;
};

std::vector<std::string> tokens(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. The stream splits at any
    // white space, so a carriage return before the line feed disappears too.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    return t;
}

void writeBytes(std::ostream& out, const std::vector<u8>& bytes) {
    for (u8 b : bytes) out << ' ' << static_cast<unsigned>(b);
}

}  // namespace

// The script is emptied first. On failure it holds what the lines before the bad one gave, so its
// contents count only when the result is true.
bool hostPadParseScript(const std::string& text, HostPadScript* script, std::string* error) {
    *script = HostPadScript{};
    bool header = false;
    u64 last_frame = 0;
    size_t line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        // For a last line without a line feed this lands past the end of the text, which stops the
        // loop.
        pos = end + 1;
        ++line_no;
        std::vector<std::string> t = tokens(line);
        if (t.empty()) continue;
        std::string where = "line " + std::to_string(line_no) + ": ";
        if (!header) {
            // A known first word with another version gets a message of its own; a missing version
            // falls through to the general one.
            if (t.size() == 2 && t[0] == "koval-input" && t[1] != "1") {
                *error = where + "input file version " + t[1] + " is not supported (this program reads version 1)";
                return false;
            }
            if (t.size() != 2 || t[0] != "koval-input") {
                *error = where + "not an input file: the first line must be '" + kHeader + "'";
                return false;
            }
            header = true;
            continue;
        }
        HostPadEvent e;
        std::string what;
        LineParser p(t, &what);
        u64 frame = 0, port = 0;
        // The checks run in order and the first that fails sets the message, so each may rely on
        // those before it. Equal frame numbers pass; only a step back is refused.
        if (t.size() < 3) {
            what = "expected FRAME PORT EVENT";
        } else if (!parseNumber(t[0], ~0ull, &frame)) {
            what = "bad frame number '" + t[0] + "'";
        } else if (frame < last_frame) {
            what = "frame " + t[0] + " comes before frame " + std::to_string(last_frame) + " of an earlier line";
        } else if (!parseNumber(t[1], 1, &port)) {
            what = "the port must be 0 or 1, not '" + t[1] + "'";
        } else {
            e.frame = last_frame = frame;
            e.port = static_cast<u8>(port);
            if (p.event(script, &e)) {
                // A vibrate line is already stored by the line parser, and pushing its event would
                // play it as a Press, the default kind.
                if (t[2] != "vibrate") script->events.push_back(e);
                continue;
            }
        }
        *error = where + what;
        return false;
    }
    if (!header) {
        // Blank or comments only: the last line is where the header is missing.
        *error = "line " + std::to_string(line_no == 0 ? 1 : line_no) +
                 ": not an input file: the first line must be '" + kHeader + "'";
        return false;
    }
    return true;
}

// Changes only the part of the input the event names. A disconnect leaves buttons and sticks as
// they are, so a later connect brings the same state back.
void hostPadApply(const HostPadEvent& e, HostPadInput* in) {
    switch (e.kind) {
        case HostPadEvent::Press: in->buttons = static_cast<u16>(in->buttons | e.buttons); break;
        case HostPadEvent::Release: in->buttons = static_cast<u16>(in->buttons & ~e.buttons); break;
        case HostPadEvent::Stick:
            // Script side 0 is left, which lies at entries 2 and 3 of the array; side 1, right,
            // lies at 0 and 1.
            in->stick[stickOffset(e.index)] = e.value[0];
            in->stick[stickOffset(e.index) + 1] = e.value[1];
            break;
        case HostPadEvent::Pressure: in->pressure[e.index] = e.value[0]; break;
        case HostPadEvent::Connect: in->connected = true; break;
        case HostPadEvent::Disconnect: in->connected = false; break;
        case HostPadEvent::Profile: in->kind = static_cast<HostPadKind>(e.value[0]); break;
        case HostPadEvent::Vibration: in->vibration = e.value[0]; break;
    }
}

HostPadScriptSource::HostPadScriptSource(HostPadScript script) : script_(std::move(script)) {}

// The state carries over between calls and the index does not go back, so replaying from frame 0
// takes a new source.
void HostPadScriptSource::sample(u64 frame, HostPadInput ports[2]) {
    // Frames the game did not read still count: everything up to this
    // frame is applied.
    for (; next_ < script_.events.size() && script_.events[next_].frame <= frame; ++next_)
        hostPadApply(script_.events[next_], &state_[script_.events[next_].port]);
    ports[0] = state_[0];
    ports[1] = state_[1];
}

HostPadRecorder::HostPadRecorder(HostPadSource* inner, std::ostream* out) : inner_(inner), out_(out) {
    *out_ << kHeader << '\n';
    out_->flush();
}

void HostPadRecorder::sample(u64 frame, HostPadInput ports[2]) {
    // Without an inner source the ports keep what the caller passed in, and that is what gets
    // recorded.
    if (inner_) inner_->sample(frame, ports);
    bool wrote = false;
    for (int port = 0; port < 2; ++port) {
        // The written state starts as a default HostPadInput, the same state playback starts from,
        // so an idle first frame produces no lines.
        HostPadInput& was = written_[port];
        const HostPadInput& now = ports[port];
        // Starts a line with frame and port and notes that a flush is due.
        auto line = [&]() -> std::ostream& {
            wrote = true;
            return *out_ << frame << ' ' << port << ' ';
        };
        if (now.connected != was.connected) line() << (now.connected ? "connect" : "disconnect") << '\n';
        // The remainder keeps the index inside the three names for any value of the enum.
        if (now.kind != was.kind) line() << "profile " << kProfileNames[static_cast<int>(now.kind) % 3] << '\n';
        if (now.vibration != was.vibration) {
            std::ostream& o = line() << "vibration ";
            if (now.vibration < 4)
                o << kVibrationNames[now.vibration] << '\n';
            else
                o << static_cast<unsigned>(now.vibration) << '\n';
        }
        // Releases go first, then presses. From up+cross (0x11) to down+cross (0x12) this writes
        // "release up" and "press down", and cross is not mentioned.
        for (int pass = 0; pass < 2; ++pass) {
            u16 changed = static_cast<u16>(pass == 0 ? was.buttons & ~now.buttons : now.buttons & ~was.buttons);
            if (!changed) continue;
            std::ostream& o = line() << (pass == 0 ? "release" : "press");
            for (int n = 0; n < 16; ++n)
                if (changed & (1u << n)) o << ' ' << buttonName(static_cast<u16>(1u << n));
            o << '\n';
        }
        for (int side = 0; side < 2; ++side) {
            int at = stickOffset(side);
            if (now.stick[at] != was.stick[at] || now.stick[at + 1] != was.stick[at + 1])
                line() << "stick " << kStickNames[side] << ' ' << static_cast<unsigned>(now.stick[at]) << ' '
                       << static_cast<unsigned>(now.stick[at + 1]) << '\n';
        }
        for (int i = 0; i < 12; ++i)
            if (now.pressure[i] != was.pressure[i])
                line() << "pressure " << buttonName(kHostPadPressureButtons[i]) << ' '
                       << static_cast<unsigned>(now.pressure[i]) << '\n';
        // From here on the next frame is compared with this one, which the lines written so far
        // reproduce.
        was = now;
    }
    if (wrote) out_->flush();
}

// The line is written and flushed before the inner source sees the call, in the form the script
// parser accepts.
void HostPadRecorder::vibrate(u64 frame, int port, const std::vector<u8>& profile, const std::vector<u8>& data) {
    *out_ << frame << ' ' << port << " vibrate profile";
    writeBytes(*out_, profile);
    *out_ << " data";
    writeBytes(*out_, data);
    *out_ << '\n';
    out_->flush();
    if (inner_) inner_->vibrate(frame, port, profile, data);
}
