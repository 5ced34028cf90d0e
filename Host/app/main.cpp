// The host program: reads its own command line, then runs the game.
#include <cstdio>
#include <cstdlib>

#include "Host/app/options.h"
#include "Host/app/run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptionsResult r = hostParseOptions(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // The error is looked at before help, so a bad word beside --help ends with status 2 instead
    // of the usage text.
    if (!r.error.empty()) {
        std::fprintf(stderr, "koval: %s\n", r.error.c_str());
        return 2;
    }
    if (r.options.help) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    std::string error;
    int status = hostRun(r.options, &error);
    // Only status 2 comes with a reason to print; other statuses go out as they are.
    if (status == 2 && !error.empty()) std::fprintf(stderr, "koval: %s\n", error.c_str());
    return status;
}
