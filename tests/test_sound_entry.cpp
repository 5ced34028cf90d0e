// The sound entry points other subsystems call before the sound
// subsystem exists: each keeps what it was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/sound/sound_req.h"

namespace {

class SoundEntry : public testing::Test {
protected:
    void SetUp() override {
        sound_request_calls = {};
        hostTraceEnable(true);
    }
    void TearDown() override {
        sound_request_calls = {};
        hostTraceEnable(false);
    }
};

// Every handler keeps its number, the code, the work and the work's
// screen x, the handlers the objects call directly among them.
TEST_F(SoundEntry, EachHandlerKeepsItsCodeAndTheWorksScreenX) {
    const struct {
        u16 number, code;
        s16 x;
    } cases[] = {{1, 1, -40}, {167, 167, 0}, {309, 309, 191}, {400, 1936, 384}, {996, 996, 12}, {1023, 1023, 200}};
    u32 count = 0;
    for (const auto& c : cases) {
        WORK wk{};
        wk.position_x = c.x;
        sound_effect_request[c.number](&wk, c.code);
        EXPECT_EQ(sound_request_calls.count, ++count);
        EXPECT_EQ(sound_request_calls.number, c.number);
        EXPECT_EQ(sound_request_calls.code, c.code);
        EXPECT_EQ(sound_request_calls.wk, &wk);
        EXPECT_EQ(sound_request_calls.x, c.x) << c.number;
    }
    EXPECT_TRUE(hostTraceTake().empty());  // no trace line per frame sound
}

TEST_F(SoundEntry, PannedRequestsAndPreparedMusicAreTraced) {
    SsRequestPan(309, 64);
    SsRequestPan(681, 16);
    Standby_BGM(46);
    EXPECT_EQ(hostTraceTake(),
              (std::vector<std::string>{"SsRequestPan(309, 64)", "SsRequestPan(681, 16)", "Standby_BGM(46)"}));
}

}  // namespace
