#pragma once
// The victory and defeat poses of a round's end (normal states 40 and 41
// outside training); until they exist the fighter keeps its animation and
// the pose reports its end (step 9) at once.
struct WORK;

void win_player(WORK* wk);
void lose_player(WORK* wk);
