#pragma once
// The hit queue and its judgement.
#include "UlmSDK/common/types.h"

// Throws are judged in this step.
extern s8 ca_check_flag;

void clear_hit_queue();
// Judges every box queued in this step and empties the queue.
void hit_check_main_process();
