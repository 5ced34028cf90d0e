#include "tools/disc/win_poses.h"

#include <cstdlib>
#include <sstream>
#include <tuple>

namespace disc {

namespace {

// The figures a pose line names: a posture's phase and the box-set row its
// picture shows.
struct Figure {
    const char* name;
    const char* pose;
    u32 phase;
    BoxRow box;
};
const Figure kFigures[] = {
    {"st", "stand", 0, kStandBox},   {"hc", "crouch", 0, kHalfBox},  {"cr", "crouch", 1, kCrouchBox},
    {"up", "jump", 0, kAirBox},      {"tk", "jump", 1, kTuckBox},    {"fa", "jump", 2, kAirBox},
    {"t0", "turn", 0, kStandBox},    {"t1", "turn", 1, kStandBox},   {"w0", "walk", 0, kStandBox},
    {"w1", "walk", 1, kStandBox},    {"w2", "walk", 2, kStandBox},   {"w3", "walk", 3, kStandBox},
    {"v0", "victory", 0, kStandBox}, {"v1", "victory", 1, kStandBox}, {"v2", "victory", 2, kStandBox},
    {"v3", "victory", 3, kStandBox}, {"v4", "victory", 4, kStandBox}, {"v5", "victory", 5, kStandBox},
    {"v6", "victory", 6, kAirBox},   {"v7", "victory", 7, kStandBox}, {"d0", "defeat", 0, kLowBox},
    {"d1", "defeat", 1, kLowBox},    {"d2", "defeat", 2, kLowBox},   {"d3", "defeat", 3, kLieBox},
    {"d4", "defeat", 4, kLowBox},
};
constexpr int kVictories = 8, kDefeats = 5, kGamesList = 166;

const Figure* figure(const std::string& name) {
    for (const Figure& f : kFigures)
        if (name == f.name) return &f;
    return nullptr;
}

// Pose n's picture of a figure: the figure with n written in the corner
// ("IN n" for an entrance). Keys past the command slots keep the pose and
// entrance pictures apart from the moves' pictures of the same figure.
int numbered(MorePictures* more, const Figure& f, int n, bool entrance) {
    // An entrance's frames push no one.
    const int box = entrance ? kNoPushRows + f.box : f.box;
    const auto key = std::make_tuple(std::string(f.pose), f.phase, box, (entrance ? 200 : 100) + n);
    if (auto it = more->added.find(key); it != more->added.end()) return it->second;
    // Pattern 166 of every group is left to the game's own chip list, which
    // character 14's group carries there.
    if (more->next == kGamesList) {
        more->boxes.push_back(kStandBox);
        ++more->next;
    }
    more->lines +=
        text("picture +%d %s %u hit=%d %s=%d\n", more->next, f.pose, f.phase, box, entrance ? "in" : "pose", n);
    more->boxes.push_back(box);
    more->added[key] = more->next;
    return more->next++;
}

// Pose n from its line:
//   T/C/F   a frame of type T shown C frames, figure F (kFigures)
//   wR=V    script register R = V
//   xE=P    effect entry E called with P
//   Z       the pose reports its end: routine_no[3] = 9, as the settle
//           waits for
//   E[=T]   the last figure held, on a frame of type 255 (or T)
//   [ ]     a loop
//   {N }    the frames between played N times
// An entrance's line (`entrance`) is the same; its pictures read "IN n".
std::string pose(int n, const std::string& line, MorePictures* more, bool entrance = false) {
    std::string s = text("anim %s_%d 4 entries=%d status=%d\n", entrance ? "entrance" : "pose", n, n, kUpright);
    std::istringstream in(line);
    const Figure* last = &kFigures[0];
    for (std::string t; in >> t;) {
        if (t == "Z") {
            s += "cmd comm_setr 3 9\n";
        } else if (t[0] == 'E') {
            const int type = t.size() > 2 ? std::atoi(t.c_str() + 2) : kEnds;
            s += "label end\n" + more->hit(type, 1, numbered(more, *last, n, entrance)) + "cmd comm_end 0 0 end\n";
        } else if (t == "[") {
            s += "label loop\n";
        } else if (t == "]") {
            s += "cmd comm_end 0 0 loop\n";
        } else if (t[0] == '{') {
            s += text("cmd comm_for 0 0 %d\n", std::atoi(t.c_str() + 1));
        } else if (t == "}") {
            s += "cmd comm_nex 0 0 0\n";
        } else if (t[0] == 'x') {
            s += text("cmd comm_exec %d %d 0\n", std::atoi(t.c_str() + 1), std::atoi(t.c_str() + t.find('=') + 1));
        } else if (t[0] == 'w') {
            s += text("cmd comm_wset %d 0 %d\n", std::atoi(t.c_str() + 1), std::atoi(t.c_str() + t.find('=') + 1));
        } else {
            const size_t a = t.find('/'), b = t.find('/', a + 1);
            const Figure* f = a == std::string::npos || b == std::string::npos ? nullptr : figure(t.substr(b + 1));
            // A line the builder refuses.
            if (!f) return "no pose figure " + t + "\n";
            last = f;
            s += more->hit(std::atoi(t.c_str()), std::atoi(t.c_str() + a + 1), numbered(more, *last, n, entrance));
        }
    }
    return s;
}

std::string victory(int v) {
    const std::string f = text("v%d", v % kVictories);
    return "0/6/st 0/6/" + f + " 0/6/st 0/6/" + f + " 0/30/" + f + " Z E";
}
std::string defeat(int d) { return text("0/8/cr 0/48/d%d Z E", d % kDefeats); }
// Four strides, the end reported, then walking on.
std::string walk() {
    const std::string stride = "0/6/w0 0/6/w1 0/6/w2 0/6/w3 ";
    return stride + stride + stride + stride + "Z [ " + stride + "]";
}

// The entrance animations the entrance routines play (none reports an end:
// the routines keep their step in routine_no[3]). Frame types: 9 the
// routines' signal, 255 (E) the end they wait for.
std::map<int, std::string> entranceLines(int c) {
    std::map<int, std::string> lines;
    auto v = [c](int n) { return text("v%d", (n + c) % kVictories); };
    // Waiting poses: a signal each cycle, on which the routine goes on
    // once the opponent's entrance lets it.
    for (int n = 0; n <= 7; ++n) lines[n] = "[ 0/8/st 0/10/" + v(n) + " 9/10/" + v(n) + " ]";
    // Entrances: posed, the signal the leaps and turns wait for, the end.
    for (int n : {8, 9, 10, 11, 13, 15}) lines[n] = "0/6/st 0/8/" + v(n) + " 9/1/" + v(n) + " 0/16/" + v(n) + " E";
    // A jump: 18 records in the air, landed from record 19.
    std::string air = "0/4/hc";
    for (const char* f : {"up", "tk", "fa"})
        for (int k = 0; k < (f[0] == 'f' ? 5 : 6); ++k) air += text(" 0/3/%s", f);
    lines[12] = air + " 0/6/hc 0/20/" + v(12) + " E";
    lines[14] = "0/8/cr 0/8/hc 0/16/" + v(14) + " E";
    // The signal past record 3 (played from there again).
    lines[16] = "0/6/st 0/6/hc 0/6/hc 9/1/hc 0/8/st 0/20/" + v(16) + " E";
    // Played again from records 2, 10 and 15: the signal at 4.
    lines[17] = "0/4/st 0/4/hc 0/4/hc 9/1/hc 0/4/up 0/4/up 0/4/tk 0/4/tk 0/4/fa 0/4/fa 0/4/hc 0/4/hc 0/4/st "
                "0/4/st 0/6/st 0/8/" + v(17) + " 0/20/" + v(17) + " E";
    lines[18] = "0/6/hc 0/8/st 0/16/" + v(18) + " E";
    lines[19] = "0/6/w0 0/6/w1 0/6/w2 0/6/w3 9/1/st 0/16/" + v(19) + " E";
    lines[20] = "0/6/st 0/16/" + v(20) + " E";
    lines[21] = "0/6/hc 0/6/st 0/16/" + v(21) + " E";
    lines[22] = "0/6/cr 0/6/st 0/16/" + v(22) + " E";
    // Walking in for 8 records, then from record 9 turning round on the
    // signal.
    lines[23] = "0/6/w0 0/6/w2 0/6/w0 0/6/w2 0/6/w0 0/6/w2 0/6/w0 0/6/w2 0/6/st 9/1/t0 0/4/t1 0/16/" + v(23) + " E";
    // Waiting for the opponent's ball, then held: no more records than
    // the standing loop, which goes on from the same record.
    lines[60] = "{30 0/8/st } E";
    switch (c) {
    case 0:
        // The boss's ceremony: its colours start on 2, the music fades on 3.
        lines[8] = "0/6/st 0/8/" + v(8) + " 2/1/" + v(8) + " 0/8/hc 3/1/" + v(8) + " 0/20/" + v(8) + " E";
        break;
    case 4:
        // With the prop: the signal, then two hops (1), falling while the
        // routine moves it (2, 3), each to the next part (4).
        lines[8] = "0/6/st 0/6/" + v(8) + " 9/1/" + v(8) +
                   " 0/4/hc 1/1/hc 2/40/up 4/1/hc 0/4/st 1/1/hc 3/40/tk 4/1/hc 0/20/" + v(8) + " E";
        break;
    case 6:
        // cmwk[1] set before each signal, as the routine waits for both.
        for (int n = 4; n <= 7; ++n) lines[n] = "[ 0/8/st w1=1 0/10/" + v(n) + " 9/10/" + v(n) + " ]";
        break;
    case 7:
        // The two sounds, on 3 and 2.
        lines[8] = "0/6/st 0/8/" + v(8) + " 3/1/" + v(8) + " 0/8/hc 2/1/" + v(8) + " 0/20/" + v(8) + " E";
        // Its companion animal runs in with it (entry 57's entrance run).
        for (int n : {8, 12, 14, 16}) lines[n] = "x57=0 " + lines[n];
        break;
    case 12:
        // On its stage: the steerable ball thrown (effect entry 12, kind
        // 1), which the opponent's entrance waits for.
        lines[17] = "0/6/st 0/8/hc x12=1 9/1/up 0/6/up 0/6/fa 0/20/" + v(17) + " E";
        break;
    case 17:
        // cmwk[1] set as it starts (the routine does not animate it while
        // it waits) and at the end of each cycle.
        lines[0] = "w1=1 [ 0/8/st 0/10/" + v(0) + " 9/10/" + v(0) + " w1=1 ]";
        break;
    default: break;
    }
    return lines;
}

}  // namespace

std::map<int, std::string> poseTable(int c, MorePictures* more) {
    std::map<int, std::string> lines;
    for (int n = 24; n <= 31; ++n) lines[n] = defeat(n + c);
    // Character 7's companion animal may run past its victories (entry 57's
    // victory run); character 10's winning streak brings its cats (entry 56).
    const std::string called = c == 7 ? "x57=1 " : c == 10 ? "x56=0 " : "";
    for (int n = 32; n <= 43; ++n) lines[n] = called + victory(n + c);
    // The judges' decision: winners 52-55, losers 56-59.
    for (int n = 52; n <= 55; ++n) lines[n] = victory(n + c + 3);
    for (int n = 56; n <= 59; ++n) lines[n] = defeat(n + c + 2);
    // The bonus games: the best result, the computer's jump (the routine
    // gives it the motion), a failure.
    lines[65] = "0/6/st 0/6/v1 0/6/st 0/36/v1 Z E";
    lines[66] = "0/4/hc 0/20/v6 0/24/fa 0/6/hc 0/30/v0 Z E";
    lines[67] = "0/8/cr 0/48/d0 Z E";
    // Struck by the steerable ball (started at its first record): a short
    // stagger, upright again on the held 255 its entrance waits for.
    lines[63] = "0/3/hc 0/6/d0 0/4/hc 0/4/st E";
    switch (c) {
    case 5:
        // The pose objects' lead-in: cmwk[1] set to 9 hands over to 32 or 37.
        lines[60] = "0/6/st 0/6/v5 0/6/st w1=9 0/12/v5 Z E";
        break;
    case 9:
        // The jump away: off on 9, held on 99 while flying; from record 7
        // the walk back.
        lines[36] = "0/4/hc 9/1/hc 0/4/up 99/40/tk 0/4/fa 0/4/hc " + walk();
        // Up out of the sleeping bag: off on 1, held on 2 while rising; 40
        // high above.
        lines[41] = "0/8/d4 0/8/d2 1/1/d2 0/4/up 2/30/up Z E";
        lines[40] = "0/8/v1 0/8/v6 0/8/v1 0/30/v6 Z E";
        // Rising on cmwk[0] 1 until the routine plays 43.
        lines[42] = "0/6/cr 0/6/hc w0=1 0/8/up 0/60/v1 Z E";
        break;
    case 12:
        // The match-end jump: the routine moves it and goes on a record at
        // the landing.
        lines[36] = "0/20/up 0/40/fa 0/6/hc 0/8/v1 0/30/v1 Z E";
        break;
    case 17:
        // Turning (ended on 255), then walking to the beaten.
        lines[40] = "0/4/t0 0/4/t1 Z E";
        lines[41] = walk();
        break;
    case 18:
        // The back jump: off on 1, landed on 2, up and away on 9.
        lines[36] = "0/4/hc 1/1/hc 0/8/up 0/30/tk 0/10/fa 2/1/hc 0/4/hc 0/8/v1 9/1/v1 0/8/up Z E";
        // Away: up on 1, off on 2, where the routine stops animating, so
        // the end is reported first.
        for (int n : {38, 39}) lines[n] = text("0/6/st 0/8/v%d 0/4/hc 1/1/hc 0/6/up 0/6/up Z E=2", n - 37);
        break;
    default: break;
    }
    std::map<int, std::string> t;
    for (const auto& [n, line] : lines) t[n] = pose(n, line, more);
    // After the poses, so their pictures keep their numbers; character
    // 5's lead-in stays 60.
    for (const auto& [n, line] : entranceLines(c))
        if (!t.count(n)) t[n] = pose(n, line, more, true);
    return t;
}

std::string standingCue(int c) { return c == 6 ? "cmd comm_wset 0 0 1\n" : ""; }

}  // namespace disc
