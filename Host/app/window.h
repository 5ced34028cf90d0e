#pragma once
// The SDL window: shows the picture and paces VSyncs at 60 Hz.
#include <memory>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

class HostWindow {
public:
    static std::unique_ptr<HostWindow> open(int scale, bool fullscreen, std::string* error);
    ~HostWindow();
    // Shows the 512 x 448 picture (0xAABBGGRR words) and waits for the
    // next 1/60 s; false once the user closed the window.
    bool present(const std::vector<u32>& picture);

private:
    HostWindow() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
