#include "Source/Game/flow/match_end.h"

// Nothing ends a match yet, so the flow never reaches these scenes.
void Game03() {}
void Game04() {}
void Game05() {}
void Game06() {}
void Game07() {}
void Game08() {}
void Game09() {}
void Game10() {}
void Game11() {}
