#pragma once
// The entrance scenes of a match's first round and the judges' figures.
// Until the entrances exist a fighter is placed as for a later round.
struct WORK;

void appear_data_init_set(WORK* wk);
void setup_EJG_index();
// One frame of a fighter's entrance (normal state 0); the entrance ends
// at once, as the entrance script would when done.
void appear_player(WORK* wk);
