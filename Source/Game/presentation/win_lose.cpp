#include "Source/Game/presentation/win_lose.h"

// No pose runs yet.
void win_lose_work_clear() {}
