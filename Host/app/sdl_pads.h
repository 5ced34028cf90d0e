#pragma once
// The pads of a window run: the keyboard (two players' keys) and SDL game
// controllers. Controllers take the ports in order (those attached at the
// start by device order, then hot-plugged ones); the ports left over are
// played on the keyboard, the first with player 1's keys, the second with
// player 2's. A controller pulled out leaves its port empty (the game sees
// the pad pulled out) until another controller is plugged in; a new
// controller takes an empty port first, else the first keyboard port.
#include <memory>
#include <string>

#include "Host/pad/libpad2.h"

class HostSdlPads : public HostPadSource {
public:
    // Needs the window's video subsystem. Without game controller support
    // (SDL could not start it) both ports play on the keyboard.
    static std::unique_ptr<HostSdlPads> open();
    ~HostSdlPads() override;
    // Reads the key and controller state of the last event pump (the
    // window's, once per frame); never pumps itself.
    void sample(u64 frame, HostPadInput ports[2]) override;
    void vibrate(u64 frame, int port, const std::vector<u8>& profile, const std::vector<u8>& data) override;

private:
    HostSdlPads() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Lines for --help and the README: the keys of both players.
std::string hostKeyboardHelp();
