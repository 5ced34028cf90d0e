// The input-script parser on arbitrary text, as the host reads a file
// whole: a refusal names a line of the text; an accepted script holds only
// events it can play. It is then played (the first frames, then the last
// event's) through a recorder, each port's data read as the pad library
// gives it; the recording parses again and plays back the same ports.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Host/pad/pad_script.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr u64 kFrames = 300;
// What `scePad2Read` writes at most: buttons, sticks, pressures.
constexpr size_t kPadData = 18;

// "line N: " with N a line of the text (or the one after its last newline).
void namesALine(const std::string& error, const std::string& text) {
    if (error.rfind("line ", 0) != 0) fuzz::finding();
    size_t colon = error.find(": ", 5);
    if (colon == std::string::npos || colon == 5 || colon + 2 == error.size()) fuzz::finding();
    u64 n = 0;
    for (size_t i = 5; i < colon; ++i) {
        if (error[i] < '0' || error[i] > '9' || n > 1'000'000'000) fuzz::finding();
        n = n * 10 + static_cast<u64>(error[i] - '0');
    }
    const u64 lines = static_cast<u64>(std::count(text.begin(), text.end(), '\n')) + 1;
    fuzz::require(n >= 1 && n <= lines);
}

void playable(const HostPadScript& s) {
    u64 last = 0;
    for (const HostPadEvent& e : s.events) {
        fuzz::require(e.frame >= last && e.port <= 1);
        last = e.frame;
        switch (e.kind) {
            case HostPadEvent::Press:
            case HostPadEvent::Release: fuzz::require(e.buttons != 0); break;
            case HostPadEvent::Stick: fuzz::require(e.index < 2); break;
            case HostPadEvent::Pressure: fuzz::require(e.index < 12); break;
            case HostPadEvent::Profile: fuzz::require(e.value[0] < 3); break;
            case HostPadEvent::Connect:
            case HostPadEvent::Disconnect:
            case HostPadEvent::Vibration: break;
            default: fuzz::finding();
        }
    }
    for (const HostPadScriptVib& v : s.vibrations) fuzz::require(v.port == 0 || v.port == 1);
}

// The frames sampled: the first ones, then the last event's, where
// everything has been applied.
std::vector<u64> sampledFrames(const HostPadScript& s) {
    std::vector<u64> frames;
    for (u64 f = 0; f < kFrames; ++f) frames.push_back(f);
    if (!s.events.empty() && s.events.back().frame >= kFrames) frames.push_back(s.events.back().frame);
    return frames;
}

void read(const HostPadInput& in) {
    std::unique_ptr<u8[]> data(new u8[kPadData]);
    const int n = hostPadEncode(in, data.get());
    const int want = in.kind == HostPadKind::Digital ? 2 : in.kind == HostPadKind::Sticks ? 6 : 18;
    fuzz::require(n == want);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    HostPadScript script;
    std::string error;
    if (!hostPadParseScript(text, &script, &error)) {
        namesALine(error, text);
        return 0;
    }
    playable(script);
    const std::vector<u64> frames = sampledFrames(script);

    HostPadScriptSource source(std::move(script));
    std::ostringstream recording;
    HostPadRecorder recorder(&source, &recording);
    std::vector<HostPadInput> played;
    for (u64 f : frames) {
        HostPadInput ports[2];
        recorder.sample(f, ports);
        read(ports[0]);
        read(ports[1]);
        played.push_back(ports[0]);
        played.push_back(ports[1]);
    }

    HostPadScript again;
    if (!hostPadParseScript(recording.str(), &again, &error)) fuzz::finding();
    HostPadScriptSource replay(std::move(again));
    for (size_t i = 0; i < frames.size(); ++i) {
        HostPadInput ports[2];
        replay.sample(frames[i], ports);
        fuzz::require(ports[0] == played[2 * i] && ports[1] == played[2 * i + 1]);
    }
    return 0;
}
