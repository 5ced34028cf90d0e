/*
 * Sets the shared win and lose pose globals back to zero.
 */
#include "Source/Game/presentation/win_lose.h"

#include "Source/Game/fighters/pl_poses.h"

void win_lose_work_clear() {
    win_rno[0] = win_rno[1] = 0;
    win_free[0] = win_free[1] = 0;
    lose_rno[0] = lose_rno[1] = lose_rno[2] = 0;
}
