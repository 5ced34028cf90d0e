#include "tools/disc/fighter_poses.h"

#include <algorithm>
#include <cstdlib>

namespace disc {

namespace {

struct Pt {
    s32 x, y;
};

// A stick figure: the head's centre, the neck and the hip, then elbow and
// hand of two arms and knee and foot of two legs. Marks are centred on
// the points, so a foot on the floor stands at y 4.
struct Figure {
    Pt head, neck, hip;
    Pt elbow_a, hand_a, elbow_b, hand_b;
    Pt knee_a, foot_a, knee_b, foot_b;
};

// One phase of a posture: the postures' phases stand in order, under
// their name. Forward is -x; arm a and leg a are the ones a stride swings
// apart. The first line of a figure holds the head, neck, hip and arms,
// the second the legs.
struct Phase {
    const char* pose;
    Figure f;
};
const Phase kPhases[] = {
    // A stride: legs apart, then passing with the swinging knee lifted;
    // the arms swing against the legs.
    {"walk", {{-3, 76}, {-2, 64}, {0, 32}, {6, 50}, {12, 40}, {-8, 50}, {-14, 42},
              {-8, 18}, {-16, 4}, {6, 18}, {14, 4}}},
    {"walk", {{-2, 78}, {-2, 66}, {0, 34}, {4, 52}, {8, 40}, {-6, 52}, {-10, 42},
              {0, 18}, {0, 4}, {-8, 22}, {-2, 10}}},
    {"walk", {{-3, 76}, {-2, 64}, {0, 32}, {-8, 50}, {-14, 42}, {6, 50}, {12, 40},
              {6, 18}, {14, 4}, {-8, 18}, {-16, 4}}},
    {"walk", {{-2, 78}, {-2, 66}, {0, 34}, {-6, 52}, {-10, 42}, {4, 52}, {8, 40},
              {-8, 22}, {-2, 10}, {0, 18}, {0, 4}}},
    // Turning round: side-on, the arms crossed before the chest.
    {"turn", {{4, 76}, {2, 64}, {0, 32}, {-10, 56}, {6, 58}, {12, 54}, {-6, 54},
              {-4, 18}, {-6, 4}, {4, 18}, {6, 4}}},
    {"turn", {{-4, 76}, {-2, 64}, {0, 32}, {-12, 54}, {2, 50}, {10, 52}, {-4, 46},
              {-6, 18}, {-10, 4}, {6, 18}, {10, 4}}},
    // Knees bent, then down on the heels (breathing), then crouched
    // with the arms crossed as when turning.
    {"crouch", {{-3, 64}, {-2, 52}, {2, 24}, {-10, 42}, {-16, 34}, {10, 40}, {8, 28},
                {-12, 16}, {-12, 4}, {12, 14}, {14, 4}}},
    {"crouch", {{-6, 50}, {-3, 40}, {6, 14}, {-12, 34}, {-18, 26}, {4, 30}, {-6, 24},
                {-14, 22}, {-12, 4}, {16, 20}, {16, 4}}},
    {"crouch", {{-6, 52}, {-3, 42}, {6, 14}, {-12, 36}, {-18, 28}, {4, 32}, {-6, 26},
                {-14, 22}, {-12, 4}, {16, 20}, {16, 4}}},
    {"crouch", {{0, 50}, {0, 40}, {4, 14}, {-10, 34}, {6, 32}, {12, 32}, {-6, 28},
                {-12, 22}, {-10, 4}, {14, 20}, {14, 4}}},
    // Rising with the arms up, tucked at the top, falling with the arms
    // spread and the legs reaching for the floor.
    {"jump", {{0, 82}, {0, 70}, {0, 38}, {-10, 82}, {-14, 94}, {10, 82}, {14, 94},
              {-3, 24}, {-5, 12}, {4, 24}, {8, 14}}},
    {"jump", {{-6, 86}, {-4, 74}, {8, 52}, {-12, 78}, {-20, 74}, {12, 70}, {18, 78},
              {-10, 62}, {-6, 44}, {-2, 58}, {4, 40}}},
    {"jump", {{0, 80}, {0, 68}, {0, 38}, {-14, 66}, {-22, 74}, {14, 66}, {22, 74},
              {-8, 24}, {-12, 10}, {8, 24}, {12, 12}}},
    // Dashing forward: leaning in, then low with the front foot sliding
    // ahead; dashing back: leaning away with the arms before the face,
    // then low.
    {"dash", {{-14, 70}, {-10, 60}, {4, 32}, {-20, 48}, {-28, 52}, {12, 50}, {20, 44},
              {-8, 18}, {-14, 4}, {12, 16}, {22, 4}}},
    {"dash", {{-14, 60}, {-10, 50}, {4, 26}, {-18, 40}, {-28, 42}, {14, 42}, {22, 42},
              {-12, 16}, {-24, 4}, {10, 12}, {18, 4}}},
    {"dash", {{12, 74}, {8, 62}, {-2, 32}, {-6, 54}, {-16, 60}, {14, 50}, {20, 40},
              {-10, 16}, {-18, 4}, {4, 18}, {6, 4}}},
    {"dash", {{14, 64}, {10, 54}, {0, 26}, {-4, 46}, {-14, 54}, {16, 44}, {24, 36},
              {-12, 14}, {-22, 4}, {6, 14}, {8, 4}}},
    // Standing guard with the forearms up before the face, before the
    // chest, and the crouching guard.
    {"guard", {{2, 76}, {1, 64}, {0, 32}, {-14, 58}, {-14, 76}, {-8, 54}, {-8, 70},
               {-8, 18}, {-14, 4}, {8, 18}, {12, 4}}},
    {"guard", {{2, 76}, {1, 64}, {0, 32}, {-12, 50}, {-18, 62}, {-6, 46}, {-12, 56},
               {-8, 18}, {-14, 4}, {8, 18}, {12, 4}}},
    {"guard", {{0, 50}, {1, 40}, {6, 14}, {-12, 36}, {-16, 50}, {-6, 32}, {-10, 44},
               {-14, 22}, {-12, 4}, {16, 20}, {16, 4}}},
    // Guarding in the air: knees drawn up under the raised forearms.
    {"guard", {{2, 82}, {1, 70}, {0, 40}, {-14, 64}, {-14, 82}, {-8, 60}, {-8, 76},
               {-10, 30}, {-6, 16}, {8, 28}, {10, 14}}},
    // Parrying: the front palm thrust out high, low, crouched and in
    // the air.
    {"parry", {{-4, 76}, {-2, 64}, {0, 32}, {-14, 64}, {-28, 68}, {10, 54}, {16, 44},
               {-10, 18}, {-16, 4}, {8, 18}, {12, 4}}},
    {"parry", {{-4, 74}, {-2, 62}, {0, 30}, {-14, 50}, {-28, 42}, {10, 52}, {16, 42},
               {-10, 16}, {-16, 4}, {8, 16}, {12, 4}}},
    {"parry", {{-6, 50}, {-3, 40}, {6, 14}, {-14, 38}, {-24, 40}, {8, 30}, {12, 20},
               {-14, 22}, {-12, 4}, {16, 20}, {16, 4}}},
    {"parry", {{-2, 80}, {0, 68}, {2, 38}, {-14, 70}, {-24, 74}, {12, 62}, {18, 52},
               {-8, 26}, {-6, 12}, {8, 24}, {12, 12}}},
    // Pushed back: leaning away with the arms thrown up, then
    // stumbling with the front foot off the floor.
    {"recoil", {{10, 74}, {6, 62}, {-2, 32}, {-8, 62}, {-16, 72}, {14, 60}, {22, 70},
                {-8, 18}, {-14, 4}, {6, 18}, {10, 4}}},
    {"recoil", {{14, 70}, {10, 58}, {0, 30}, {-4, 60}, {-10, 70}, {18, 54}, {26, 62},
                {-10, 20}, {-20, 12}, {6, 16}, {8, 4}}},
    // Shaking off a stun: the head swaying over limp arms.
    {"dizzy", {{-6, 72}, {-2, 62}, {0, 30}, {-12, 48}, {-10, 34}, {10, 48}, {10, 34},
               {-4, 16}, {-10, 4}, {4, 16}, {10, 4}}},
    {"dizzy", {{6, 72}, {2, 62}, {0, 30}, {-10, 48}, {-10, 34}, {12, 48}, {10, 34},
               {-4, 16}, {-10, 4}, {4, 16}, {10, 4}}},
    // Hurt: doubled over a blow to the body, hit while crouching, and
    // stiff with the arms flung out (burnt, shocked or frozen).
    {"hurt", {{-14, 58}, {-10, 50}, {4, 30}, {-12, 36}, {-4, 30}, {-2, 40}, {6, 36},
              {-6, 16}, {-12, 4}, {10, 16}, {14, 4}}},
    {"hurt", {{10, 46}, {6, 38}, {6, 14}, {-4, 40}, {-6, 54}, {16, 36}, {22, 46},
              {-12, 20}, {-12, 4}, {16, 18}, {18, 4}}},
    {"hurt", {{2, 80}, {2, 68}, {2, 34}, {-12, 74}, {-26, 82}, {16, 74}, {30, 82},
              {-8, 18}, {-18, 4}, {12, 18}, {22, 4}}},
    // Down: flat on the back, propped on an elbow, up on one knee.
    {"fallen", {{32, 8}, {22, 8}, {-4, 8}, {14, 16}, {6, 22}, {16, 4}, {6, 4},
                {-18, 14}, {-34, 4}, {-20, 6}, {-38, 6}}},
    {"fallen", {{26, 30}, {20, 22}, {-2, 8}, {24, 10}, {32, 4}, {8, 18}, {0, 12},
                {-16, 20}, {-28, 4}, {-20, 8}, {-36, 4}}},
    {"fallen", {{0, 60}, {0, 48}, {2, 24}, {-8, 34}, {-14, 26}, {10, 34}, {14, 20},
                {-12, 24}, {-14, 4}, {12, 6}, {26, 4}}},
    // Knocked off the feet: toppling backwards, flung flat through the
    // air, slumped on both knees.
    {"knocked", {{24, 60}, {18, 52}, {0, 28}, {10, 66}, {4, 80}, {28, 60}, {38, 70},
                 {-10, 20}, {-22, 10}, {-4, 14}, {-10, 4}}},
    {"knocked", {{34, 44}, {24, 42}, {-2, 36}, {18, 54}, {10, 64}, {22, 30}, {16, 20},
                 {-18, 44}, {-34, 40}, {-16, 30}, {-32, 24}}},
    {"knocked", {{-6, 46}, {-4, 38}, {4, 22}, {-8, 28}, {-12, 14}, {10, 28}, {6, 12},
                 {-8, 8}, {14, 4}, {0, 6}, {22, 6}}},
    // Kicking off a wall behind: one foot pushing back, the arms
    // reaching up and forward.
    {"wall", {{-6, 78}, {-4, 66}, {2, 42}, {-14, 74}, {-20, 86}, {10, 64}, {16, 74},
              {12, 36}, {22, 26}, {-8, 30}, {-2, 16}}},
    // Punching: the fist drawn back, a jab at the shoulder's height, a
    // straight with the weight on the front foot.
    {"punch", {{0, 76}, {0, 64}, {2, 32}, {10, 56}, {4, 64}, {-8, 54}, {-12, 64},
               {-8, 18}, {-14, 4}, {8, 18}, {12, 4}}},
    {"punch", {{-4, 76}, {-2, 64}, {0, 32}, {-16, 62}, {-32, 62}, {6, 54}, {2, 62},
               {-8, 18}, {-16, 4}, {6, 18}, {14, 4}}},
    {"punch", {{-10, 74}, {-8, 62}, {0, 30}, {-24, 62}, {-42, 64}, {4, 52}, {-2, 60},
               {-12, 18}, {-22, 4}, {8, 16}, {18, 4}}},
    // Kicking: the knee raised, the foot out at the waist, then at the head.
    {"kick", {{2, 78}, {2, 66}, {2, 34}, {-6, 54}, {-10, 64}, {10, 54}, {6, 62},
              {-12, 40}, {-6, 20}, {4, 18}, {6, 4}}},
    {"kick", {{8, 76}, {6, 64}, {2, 34}, {-4, 56}, {-8, 64}, {14, 52}, {20, 44},
              {-16, 38}, {-38, 40}, {4, 18}, {6, 4}}},
    {"kick", {{10, 74}, {8, 62}, {2, 34}, {-2, 56}, {-6, 66}, {16, 52}, {22, 44},
              {-14, 46}, {-32, 66}, {4, 18}, {6, 4}}},
    // Crouched blows: a low jab, a sweep along the floor with a hand down,
    // and the uppercut that rises out of the crouch.
    {"low", {{-6, 50}, {-3, 40}, {6, 14}, {-16, 40}, {-32, 40}, {4, 30}, {-4, 36},
             {-14, 22}, {-12, 4}, {16, 20}, {16, 4}}},
    {"low", {{4, 44}, {4, 34}, {6, 14}, {-4, 24}, {-8, 12}, {12, 28}, {16, 20},
             {-14, 8}, {-40, 4}, {16, 22}, {16, 4}}},
    {"low", {{-4, 80}, {-2, 68}, {0, 36}, {-10, 84}, {-12, 100}, {6, 56}, {2, 64},
             {-6, 20}, {-8, 4}, {8, 22}, {12, 8}}},
    // In the air: a punch down and forward, a flying kick, a dive with the
    // feet first.
    {"air", {{-2, 82}, {0, 70}, {2, 40}, {-14, 62}, {-28, 52}, {10, 62}, {12, 72},
             {-8, 28}, {-4, 16}, {8, 26}, {10, 14}}},
    {"air", {{6, 80}, {4, 68}, {0, 42}, {-6, 66}, {-12, 74}, {12, 62}, {20, 70},
             {-14, 32}, {-32, 20}, {6, 30}, {12, 40}}},
    {"air", {{4, 84}, {4, 72}, {2, 44}, {-10, 74}, {-20, 80}, {14, 70}, {24, 76},
             {-8, 24}, {-18, 6}, {10, 28}, {4, 14}}},
    // A throw: both hands reaching out, then pulling back what they hold.
    {"throw", {{-6, 74}, {-4, 62}, {0, 32}, {-18, 58}, {-32, 56}, {-16, 52}, {-30, 48},
               {-10, 18}, {-18, 4}, {8, 18}, {14, 4}}},
    {"throw", {{4, 76}, {4, 64}, {4, 32}, {-6, 56}, {-18, 58}, {-4, 50}, {-16, 50},
               {-8, 18}, {-14, 4}, {10, 18}, {16, 4}}},
    // The taunt: both arms thrown up, then beckoning with a hand on the hip.
    {"taunt", {{0, 78}, {0, 66}, {0, 34}, {-10, 78}, {-14, 92}, {10, 78}, {14, 92},
               {-6, 18}, {-10, 4}, {6, 18}, {10, 4}}},
    {"taunt", {{0, 78}, {0, 66}, {0, 34}, {-14, 60}, {-24, 68}, {10, 52}, {8, 40},
               {-6, 18}, {-10, 4}, {6, 18}, {10, 4}}},
    // A special move: the hands gathered at the hip, then both palms thrust
    // out in a wide stance.
    {"special", {{2, 74}, {2, 62}, {2, 30}, {12, 50}, {16, 40}, {14, 54}, {22, 46},
                 {-12, 16}, {-20, 4}, {12, 16}, {20, 4}}},
    {"special", {{-6, 74}, {-4, 62}, {0, 30}, {-18, 64}, {-36, 66}, {-18, 56}, {-36, 54},
                 {-12, 16}, {-22, 4}, {12, 16}, {20, 4}}},
    // A super art: the forearms crossed before the face, then flung wide.
    {"super", {{0, 72}, {0, 60}, {0, 28}, {-12, 56}, {6, 70}, {12, 56}, {-6, 70},
               {-14, 16}, {-22, 4}, {14, 16}, {22, 4}}},
    {"super", {{-4, 76}, {-2, 64}, {0, 32}, {-18, 70}, {-34, 76}, {14, 70}, {30, 78},
               {-14, 16}, {-22, 4}, {14, 16}, {22, 4}}},
    // Holding a throw: gripping the partner at the chest, heaving it over
    // the head, hurling it forward and down, swinging it back over the
    // shoulder.
    {"hold", {{4, 76}, {3, 64}, {2, 32}, {-8, 56}, {-20, 60}, {-6, 50}, {-18, 54},
              {-8, 18}, {-14, 4}, {10, 18}, {16, 4}}},
    {"hold", {{0, 76}, {0, 64}, {0, 32}, {-8, 80}, {-10, 96}, {8, 80}, {6, 96},
              {-12, 18}, {-18, 4}, {12, 18}, {18, 4}}},
    {"hold", {{-12, 72}, {-10, 60}, {0, 32}, {-22, 56}, {-36, 50}, {-20, 52}, {-34, 44},
              {-14, 18}, {-24, 4}, {10, 16}, {18, 4}}},
    {"hold", {{6, 76}, {4, 64}, {0, 32}, {10, 80}, {20, 90}, {14, 76}, {24, 84},
              {-10, 18}, {-16, 4}, {8, 18}, {12, 4}}},
    // Held by a throw: pulled in with the arms slack, lifted flat on the
    // back (raised by the thrower's placement), upside down, slammed face
    // down.
    {"held", {{-6, 74}, {-4, 62}, {2, 32}, {-10, 48}, {-12, 36}, {8, 48}, {10, 36},
              {-4, 18}, {-8, 4}, {8, 18}, {10, 4}}},
    {"held", {{32, 24}, {22, 22}, {-6, 20}, {16, 12}, {12, 4}, {26, 14}, {30, 6},
              {-20, 14}, {-30, 6}, {-22, 24}, {-36, 20}}},
    {"held", {{-4, 12}, {-2, 22}, {2, 50}, {-14, 18}, {-20, 8}, {10, 20}, {16, 10},
              {-8, 66}, {-12, 82}, {10, 64}, {14, 80}}},
    {"held", {{-32, 8}, {-22, 8}, {4, 8}, {-14, 16}, {-6, 22}, {-16, 4}, {-6, 4},
              {18, 14}, {34, 4}, {20, 6}, {38, 6}}},
    // Won: a fist thrown up with the other on the hip, both arms up in a V,
    // the arms folded, a bow, pointing at the beaten, a flex of both arms,
    // a leap of joy, a wave.
    {"victory", {{-2, 78}, {-2, 66}, {0, 34}, {-8, 80}, {-10, 98}, {10, 52}, {4, 40},
                 {-8, 18}, {-12, 4}, {8, 18}, {12, 4}}},
    {"victory", {{0, 78}, {0, 66}, {0, 34}, {-12, 78}, {-22, 92}, {12, 78}, {22, 92},
                 {-8, 18}, {-14, 4}, {8, 18}, {14, 4}}},
    {"victory", {{0, 78}, {0, 66}, {0, 34}, {-10, 54}, {8, 58}, {10, 54}, {-8, 58},
                 {-8, 18}, {-14, 4}, {8, 18}, {14, 4}}},
    {"victory", {{-16, 62}, {-12, 56}, {0, 34}, {-10, 42}, {-6, 30}, {-4, 44}, {2, 32},
                 {-2, 18}, {-4, 4}, {4, 18}, {6, 4}}},
    {"victory", {{-2, 78}, {-2, 66}, {0, 34}, {-16, 66}, {-32, 68}, {10, 52}, {6, 40},
                 {-10, 18}, {-16, 4}, {8, 18}, {12, 4}}},
    {"victory", {{0, 78}, {0, 66}, {0, 34}, {-14, 66}, {-14, 80}, {14, 66}, {14, 80},
                 {-10, 18}, {-16, 4}, {10, 18}, {16, 4}}},
    {"victory", {{0, 96}, {0, 84}, {0, 54}, {-10, 96}, {-16, 110}, {10, 96}, {16, 110},
                 {-8, 42}, {-4, 28}, {8, 40}, {12, 26}}},
    {"victory", {{-2, 78}, {-2, 66}, {0, 34}, {-14, 62}, {-18, 80}, {8, 50}, {10, 36},
                 {-6, 18}, {-10, 4}, {6, 18}, {10, 4}}},
    // Lost: on one knee with the head bowed and a hand on the floor, on all
    // fours, sitting with the legs out, face down with the arms flung
    // ahead, sitting hugging the knees.
    {"defeat", {{-10, 50}, {-6, 42}, {4, 26}, {-12, 26}, {-16, 6}, {6, 30}, {2, 16},
                {-12, 24}, {-12, 4}, {10, 4}, {24, 4}}},
    {"defeat", {{-26, 34}, {-18, 30}, {12, 28}, {-20, 16}, {-22, 4}, {-12, 18}, {-12, 4},
                {10, 6}, {26, 4}, {18, 8}, {34, 6}}},
    {"defeat", {{6, 46}, {6, 36}, {8, 8}, {14, 22}, {18, 8}, {0, 22}, {-6, 12},
                {-10, 14}, {-26, 4}, {-8, 10}, {-24, 12}}},
    {"defeat", {{-30, 8}, {-20, 8}, {6, 8}, {-34, 14}, {-44, 12}, {-28, 4}, {-42, 4},
                {20, 6}, {36, 4}, {22, 12}, {36, 12}}},
    {"defeat", {{2, 44}, {4, 36}, {10, 8}, {-2, 26}, {-10, 22}, {2, 24}, {-8, 18},
                {-8, 24}, {-14, 4}, {-4, 22}, {-10, 4}}},
    // The leap: both fists raised over the head in the air, then brought
    // down in front.
    {"leap", {{-6, 80}, {-4, 68}, {2, 42}, {-2, 84}, {6, 96}, {4, 82}, {12, 92},
              {-10, 30}, {-2, 18}, {6, 28}, {14, 20}}},
    {"leap", {{-10, 74}, {-8, 62}, {0, 40}, {-22, 58}, {-30, 44}, {-18, 56}, {-26, 40},
              {-6, 26}, {2, 14}, {8, 28}, {16, 18}}},
};

const Figure* find(const std::string& pose, u32 phase) {
    for (const Phase& p : kPhases)
        if (pose == p.pose && phase-- == 0) return &p.f;
    return nullptr;
}

s32 roundDiv(s32 n, s32 d) { return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)); }

struct Marks {
    std::vector<std::pair<s32, s32>> at;
    // A mark that would mostly cover one already placed is left out, so
    // joints and crossings do not clump.
    void put(Pt p) {
        const std::pair<s32, s32> m{p.x - 4, p.y + 4};
        for (const auto& [x, y] : at)
            if (std::abs(x - m.first) < 5 && std::abs(y - m.second) < 5) return;
        at.push_back(m);
    }
    // Marks about 7 pixels apart from a (not included) to b.
    void line(Pt a, Pt b) {
        const s32 dx = b.x - a.x, dy = b.y - a.y;
        const s32 n = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + 3) / 7);
        for (s32 i = 1; i <= n; ++i) put({a.x + roundDiv(dx * i, n), a.y + roundDiv(dy * i, n)});
    }
};

// The first figure: blocks of marks inside the push box; breathing raises
// the upper body a pixel a phase.
std::vector<std::pair<s32, s32>> standMarks(u32 phase) {
    static const s32 kRise[4] = {0, 1, 2, 1};
    const s32 up = kRise[phase & 3];
    std::vector<std::pair<s32, s32>> m;
    for (s32 top : {84, 76})  // head
        for (s32 x : {-8, 0}) m.push_back({x, top + up});
    for (s32 top : {68, 60, 52, 44, 36}) m.push_back({-4, top + up});  // trunk
    for (s32 top : {64, 56, 48})  // arms at the sides
        for (s32 x : {-12, 4}) m.push_back({x, top + up});
    for (s32 top : {32, 24, 16, 8})  // legs apart
        for (s32 x : {-12, 4}) m.push_back({x, top});
    return m;
}

}  // namespace

u32 posePhases(const std::string& pose) {
    if (pose == "stand") return 4;
    u32 n = 0;
    for (const Phase& p : kPhases) n += pose == p.pose;
    return n;
}

std::vector<std::pair<s32, s32>> poseMarks(const std::string& pose, u32 phase) {
    if (pose == "stand") return standMarks(phase);
    const Figure* found = find(pose, phase);
    if (!found) return {};
    const Figure& f = *found;
    Marks m;
    // The head as a block of four.
    for (s32 dy : {8, 0})
        for (s32 dx : {-4, 4}) m.put({f.head.x + dx, f.head.y + dy - 4});
    m.put(f.neck);
    m.line(f.neck, f.hip);
    m.line(f.neck, f.elbow_a);
    m.line(f.elbow_a, f.hand_a);
    m.line(f.neck, f.elbow_b);
    m.line(f.elbow_b, f.hand_b);
    m.line(f.hip, f.knee_a);
    m.line(f.knee_a, f.foot_a);
    m.line(f.hip, f.knee_b);
    m.line(f.knee_b, f.foot_b);
    return m.at;
}

}  // namespace disc
