#pragma once
// The debug display of the run lists, once per frame after the tasks.

// While "EFF NUM DISP" is on, each list's works from head to tail as
// their two-character numbers: list 0 at text column 12, each later list 5
// columns past the last one used, rows 14 to 49 (a full column goes on 3
// columns over). Also takes the debug-switch and effect-log test options.
void disp_effect_work();
