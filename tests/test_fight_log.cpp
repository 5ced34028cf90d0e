// The fight log's events: a gauge line for each side whose super-art
// stocks or units changed, after the state lines.
#include <optional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/fight_log.h"
#include "anim_fixture.h"
#include "fight_log_on.h"

namespace {

class FightLog : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        AnimTest::TearDown();
    }
    std::optional<FightLogOn> log_;
    // The gauge lines of one logic step.
    static std::vector<std::string> gaugeLines() {
        fight_log_fighters();
        std::vector<std::string> out;
        for (const std::string& l : hostTakeTestOutput())
            if (l.find(" gauge ") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(FightLog, AGaugeLineForEachSideWhoseStocksOrUnitsChanged) {
    EXPECT_EQ(gaugeLines(), (std::vector<std::string>{"fight-log 0 gauge 0 0 0", "fight-log 0 gauge 1 0 0"}));
    EXPECT_TRUE(gaugeLines().empty());
    gauge_set_h(super_arts[1].gauge, 17);
    EXPECT_EQ(gaugeLines(), (std::vector<std::string>{"fight-log 0 gauge 1 0 17"}));
    super_arts[0].store = 2;
    gauge_set_l(super_arts[1].gauge, 0x1234);  // a fraction alone prints nothing
    EXPECT_EQ(gaugeLines(), (std::vector<std::string>{"fight-log 0 gauge 0 2 0"}));
    // Without the option nothing prints.
    hostSetTestOptions({});
    fight_log_reset();
    fight_frames_set_up();
    super_arts[0].store = 3;
    EXPECT_TRUE(gaugeLines().empty());
}

}  // namespace
