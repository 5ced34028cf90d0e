#include "Source/Game/stages/bg_scroll.h"

// No stage is built yet: there is nothing to take over.
void Scrn_Renew() {}
void Irl_Family() {}
void Irl_Scrn() {}
