/*
 * Checks the list of effect slots a fighter keeps in shell_ix: eight entries, newest first, with
 * -1 for an empty one. The fixture borrows the global plw[0] as the owner, and its shell helper
 * pulls works from the effect pool and lists them. The tests then go from the bare list (write,
 * erase) to reading works through it, and on to the live check and hit stop, which walk it. An
 * entry is only a slot number, so it can outlive its work; several cases check that such an entry
 * yields nothing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/shell_hit_stop.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/plw.h"

namespace {

class ShellListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // plw is global, so the whole struct is kept as bytes and put back in TearDown.
        std::memcpy(static_cast<void*>(&saved_), &plw[0], sizeof(PLW));
        std::memset(static_cast<void*>(&plw[0]), 0, sizeof(PLW));
        owner().work_id = 1;
        owner().id = 0;
        // After the memset each entry reads 0, which is a slot number and not the empty mark, so
        // the list has to be cleared to -1.
        clear_my_shell_ix(&owner());
        setup_shell_hit_stop_calls = {};
        effect_work_init();
    }
    void TearDown() override {
        std::memcpy(static_cast<void*>(&plw[0]), &saved_, sizeof(PLW));
        setup_shell_hit_stop_calls = {};
        effect_work_init();
    }
    static WORK& owner() { return plw[0].wu; }
    // A live projectile of the owner with move number `waza`, listed.
    static EFF_WORK* shell(s16 waza, u8 reflected = 0, s16 id = 13) {
        const s16 s = pull_effect_work(3);
        EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(s));
        e->wu.be_flag = 1;
        e->wu.id = id;
        e->wu.original_vitality = waza;
        e->my_master = &owner();
        e->master_id = 0;
        e->refrected = reflected;
        write_my_shell_ix(&owner(), s);
        return e;
    }
    static s16 slot(const EFF_WORK* e) { return effect_slot_of(&e->wu); }

private:
    PLW saved_;
};

TEST_F(ShellListTest, NewestFirstAndANinthDropsTheOldest) {
    for (s16 s = 10; s < 19; ++s) write_my_shell_ix(&owner(), s);
    const s16 expected[8] = {18, 17, 16, 15, 14, 13, 12, 11};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(owner().shell_ix[i], expected[i]) << i;
}

TEST_F(ShellListTest, EraseClosesTheGapAndRefusesAnUnlistedSlot) {
    for (s16 s : {3, 2, 1}) write_my_shell_ix(&owner(), s);
    // Slot 0 was never listed: the call returns 0 and leaves the list as it was.
    EXPECT_EQ(erase_my_shell_ix(&owner(), 0), 0);
    const s16 unchanged[8] = {1, 2, 3, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::memcmp(owner().shell_ix, unchanged, sizeof unchanged), 0);
    EXPECT_EQ(erase_my_shell_ix(&owner(), 2), 1);
    const s16 after[8] = {1, 3, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::memcmp(owner().shell_ix, after, sizeof after), 0);
    // A full list: the last entry becomes empty.
    for (s16 s = 10; s < 18; ++s) write_my_shell_ix(&owner(), s);
    // The eight writes pushed out 1 and 3, leaving 17 down to 10. Erasing 17 moves 10 from entry 7
    // to entry 6.
    EXPECT_EQ(erase_my_shell_ix(&owner(), 17), 1);
    EXPECT_EQ(owner().shell_ix[6], 10);
    EXPECT_EQ(owner().shell_ix[7], -1);
}

TEST_F(ShellListTest, EntriesReadTheirWorksWhileTheyAreStillTheOwners) {
    EFF_WORK* a = shell(20);
    WORK* out = nullptr;
    EXPECT_EQ(get_my_shell_ix(&owner(), 0, &out), 1);
    EXPECT_EQ(out, &a->wu);
    EXPECT_EQ(get_vs_shell_adrs(&owner(), 0, 0, &out), 1);
    EXPECT_EQ(get_vs_shell_adrs(&owner(), 1, 0, &out), 0);
    EXPECT_EQ(get_my_shell_ix(&owner(), 1, &out), 0);  // empty
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(get_my_shell_ix(&owner(), 9, &out), 0);  // no such entry
    a->wu.be_flag = 0;
    EXPECT_EQ(get_my_shell_ix(&owner(), 0, &out), 0);
    // A listed work whose be_flag is 0 still comes back through out, while an empty entry gives
    // null. The return value, not the pointer, tells whether the work is live.
    EXPECT_EQ(out, &a->wu);
    // A wholesale free leaves the entry; the slot then holds another work.
    const s16 s = slot(a);
    effect_work_quick_init();
    EXPECT_EQ(get_my_shell_ix(&owner(), 0, &out), 0);
    EXPECT_EQ(out, nullptr);
    // The stale entry must name the very slot that is reused, or the checks below would prove
    // nothing. The new work is live but not the owner's.
    ASSERT_EQ(pull_effect_work(4), s);
    effect_work(s)->be_flag = 1;
    EXPECT_EQ(get_my_shell_ix(&owner(), 0, &out), 0);
    EXPECT_EQ(get_vs_shell_adrs(&owner(), 0, 0, &out), 0);
    EXPECT_EQ(shell_live_check(&owner(), 0), 0);
}

TEST_F(ShellListTest, LiveCheckOfOtherCharactersMatchesTheMoveNumber) {
    plw[0].player_number = 3;
    shell(22);
    shell(21, 1);  // turned back: no longer counts
    EXPECT_EQ(shell_live_check(&owner(), 21), 0);
    EXPECT_EQ(shell_live_check(&owner(), 22), 1);
    EXPECT_EQ(shell_live_check(&owner(), 31), 0);
    // An empty entry in front does not stop the walk.
    owner().shell_ix[0] = -1;
    // Entry 0 held the reflected 21, so the 22 in entry 1 is found past the gap.
    EXPECT_EQ(shell_live_check(&owner(), 22), 1);
}

TEST_F(ShellListTest, LiveCheckOfCharacter14TakesItsThreeMovesAndStopsAtAnEmptyEntry) {
    plw[0].player_number = 14;
    shell(46);
    EXPECT_EQ(shell_live_check(&owner(), 0), 1);  // whatever the kind
    EXPECT_EQ(shell_live_check(&owner(), 99), 1);
    clear_my_shell_ix(&owner());
    shell(33, 1);
    shell(20);
    // Neither shell counts here: the 33 is reflected, and 20 is refused even when it is the kind
    // asked for.
    EXPECT_EQ(shell_live_check(&owner(), 20), 0);
    shell(31);
    EXPECT_EQ(shell_live_check(&owner(), 0), 1);
    owner().shell_ix[0] = -1;  // in front of the 31
    EXPECT_EQ(shell_live_check(&owner(), 0), 0);
}

TEST_F(ShellListTest, HitStopReachesLiveProjectilesAndCanSpareEffect41) {
    EFF_WORK* plain = shell(20);
    EFF_WORK* super = shell(20, 0, 41);
    EFF_WORK* dead = shell(20);
    dead->wu.be_flag = 0;
    setup_shell_hit_stop(&owner(), 12, 1);
    EXPECT_EQ(plain->wu.hit_stop, 12);
    EXPECT_EQ(super->wu.hit_stop, 0);
    EXPECT_EQ(dead->wu.hit_stop, 0);
    setup_shell_hit_stop(&owner(), 5, 0);
    // A later call overwrites the 12 still standing with the shorter 5.
    EXPECT_EQ(plain->wu.hit_stop, 5);
    EXPECT_EQ(super->wu.hit_stop, 5);
    EXPECT_EQ(setup_shell_hit_stop_calls.count, 2u);
    EXPECT_EQ(setup_shell_hit_stop_calls.tm, 5);
}

}  // namespace
