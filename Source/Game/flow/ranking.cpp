#include "Source/Game/flow/ranking.h"

RANKING_RECORD Ranking_Data[20];
u8 Keep_Grade[2];

// Until the ranking screen's default table exists the sets keep the
// all-zero ranking of the defaults.
void Ranking_Init() {}
