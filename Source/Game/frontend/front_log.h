#pragma once
// The front end's trace for the test option front-log: the screens
// between fights say what they show and what the players chose.

// True when the option is given.
bool Front_Log_On();
// "front-log F EVENT", F the VSync count of the step writing it (the
// numbering of input scripts: the step's picture is dump F + 1).
void Front_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
