#pragma once
// The game's entry point; the host program calls it after its own set-up.
namespace game {
int main();
}
