#pragma once
// The hit queue and its judgement.
#include "UlmSDK/common/types.h"

// Throws are judged in this step.
extern s8 ca_check_flag;

// The last judgement found a trade (both hit each other).
extern s8 aiuchi_flag;

// Queues a work's boxes for this step's judgement.
void hit_push_request(struct WORK* wk);
void clear_hit_queue();
// Judges every box queued in this step and empties the queue.
void hit_check_main_process();
