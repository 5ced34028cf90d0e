#pragma once
#include "Host/app/options.h"

// Sets up the console stand-ins for `options`, runs the game and returns
// the program's exit status. `error` receives the reason of a status 2.
int hostRun(const HostOptions& options, std::string* error);
