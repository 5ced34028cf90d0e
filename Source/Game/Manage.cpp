#include "Source/Game/Manage.h"

s8 judge_flag;
