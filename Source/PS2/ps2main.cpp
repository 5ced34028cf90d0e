/*
 * Runs UlmMain until it returns, then answers 0.
 */
#include "Source/PS2/ps2main.h"

#include "Source/Game/flow/UlmMain.h"

int game::main() {
    UlmMain();
    return 0;
}
