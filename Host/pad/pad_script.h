#pragma once
// Input scripts: what both ports hold, frame by frame, as a text file that
// can be written by hand or recorded from a run and played back.
//
//   koval-input 1                # header, the first line that is not blank
//   # comment (a '#' starts one anywhere on a line)
//   FRAME PORT EVENT ARGUMENTS   # FRAME from 0, PORT 0 or 1
//
// Events, applied in file order from their frame on (frames may not go
// back): press NAME..., release NAME... (up down left right cross circle
// square triangle l1 r1 l2 r2 l3 r3 select start); stick left|right X Y
// (bytes, 128 = centre); pressure NAME VALUE (0-255; the twelve buttons
// with pressure); connect; disconnect; profile digital|sticks|pressure;
// vibration none|small|large|both (or the profile byte 0-255); vibrate profile BYTE... data BYTE...
// (a vibration call the game made: written by the recorder, read and kept
// but not played). Ports start as a connected idle pad with sticks,
// pressure and both motors.
#include <iosfwd>
#include <string>
#include <vector>

#include "Host/pad/libpad2.h"

struct HostPadEvent {
    enum Kind : u8 { Press, Release, Stick, Pressure, Connect, Disconnect, Profile, Vibration };
    u64 frame = 0;
    u8 port = 0;
    Kind kind = Press;
    u16 buttons = 0;  // Press, Release
    u8 index = 0;     // Stick: 0 left, 1 right; Pressure: entry of `pressure`
    u8 value[2] = {};  // Stick x, y; Pressure level; Profile: HostPadKind; Vibration: profile
};

struct HostPadScriptVib {
    u64 frame;
    int port;
    std::vector<u8> profile;
    std::vector<u8> data;
};

struct HostPadScript {
    std::vector<HostPadEvent> events;
    std::vector<HostPadScriptVib> vibrations;
};

// False with `error` = "line N: what is wrong" for a malformed text.
bool hostPadParseScript(const std::string& text, HostPadScript* script, std::string* error);

// Applies one event to a port's input.
void hostPadApply(const HostPadEvent& event, HostPadInput* input);

// Plays a script: each frame both ports hold the state that the events up
// to that frame give.
class HostPadScriptSource : public HostPadSource {
public:
    explicit HostPadScriptSource(HostPadScript script);
    void sample(u64 frame, HostPadInput ports[2]) override;

private:
    HostPadScript script_;
    size_t next_ = 0;
    HostPadInput state_[2];
};

// Records what another source (or, for null, whatever the ports hold)
// gives, in the script format: the header at once, then per sampled frame
// the events that turn the last written state into this frame's, and the
// vibration calls. Each frame's lines are flushed, so the file is whole
// whenever the run ends.
class HostPadRecorder : public HostPadSource {
public:
    HostPadRecorder(HostPadSource* inner, std::ostream* out);
    void setInner(HostPadSource* inner) { inner_ = inner; }
    void sample(u64 frame, HostPadInput ports[2]) override;
    void vibrate(u64 frame, int port, const std::vector<u8>& profile, const std::vector<u8>& data) override;

private:
    HostPadSource* inner_;
    std::ostream* out_;
    HostPadInput written_[2];
};
