#pragma once
// The SDL window: shows the picture and paces VSyncs at 60 Hz.
#include <memory>
#include <string>

class HostWindow {
public:
    static std::unique_ptr<HostWindow> open(int scale, bool fullscreen, std::string* error);
    ~HostWindow();
    // Shows the frame and waits for the next 1/60 s; false once the user
    // closed the window.
    bool present();

private:
    HostWindow() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
