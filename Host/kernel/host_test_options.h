#pragma once
#include <cstdarg>
// Test options of a headless run (--test NAME[=VALUE]): what the host
// program was asked to do for a test, readable by the code that does it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct HostTestOptionInfo {
    const char* name;
    const char* help;
};
// Every test option the program knows.
const std::vector<HostTestOptionInfo>& hostTestOptionList();

// The value of the anim option, "C:T:I": character 0-19, table 0-11 and
// animation 0-32767; false with the reason in `error`.
struct HostAnimChoice {
    int character;
    int table;
    int animation;
};
bool hostParseAnimChoice(const std::string& value, HostAnimChoice* out, std::string* error);
// The select option's "A,B": the characters of sides 0 and 1, each 0-19.
bool hostParseSelectChoice(const std::string& value, int out[2], std::string* error);
// The arts option's "A,B": the super arts of sides 0 and 1, each 0-2.
bool hostParseArtsChoice(const std::string& value, int out[2], std::string* error);
// The rank-in option's "S:K": side S 0-1, ranking kind K 0-3.
bool hostParseRankIn(const std::string& value, int out[2], std::string* error);

// The value of the debug-switch option, "N[:V],...": switch N 0-71 set to V
// -128-127 (1 when left out); false with the reason in `error`.
struct HostDebugSwitch {
    int index;
    int value;
};
bool hostParseDebugSwitches(const std::string& value, std::vector<HostDebugSwitch>* out, std::string* error);

// The tsb-request option's "I,...": request indices 0-207.
bool hostParseTsbRequests(const std::string& value, std::vector<int>* out, std::string* error);

void hostSetTestOptions(std::map<std::string, std::string> options);
// Sets one option, keeping the others.
void hostAddTestOption(const std::string& name, const std::string& value);
// The value of a given option ("" when given without one), or nothing.
std::optional<std::string> hostTestOption(const std::string& name);
// Lines a test option prints; they come out before the --hash line.
void hostTestOutput(const std::string& line);
// The same for a trace line "PREFIX N EVENT", the event formatted as printf does.
void hostTestOutputEvent(const char* prefix, unsigned long long n, const char* format, va_list args);
// A line kept under `key` that each call replaces (a running total); such
// lines come out after the others, in key order.
void hostTestResult(const std::string& key, const std::string& line);
std::vector<std::string> hostTakeTestOutput();
// A test option's request to end the run after the current frame.
void hostRequestEnd();
bool hostEndRequested();

// The FNV-1a digests the test options print: start from hostFnvStart and
// step over each word's low `bytes` bytes, low byte first, so the printed
// digests stay comparable across runs and hosts.
inline constexpr std::uint64_t hostFnvStart = 0xCBF29CE484222325ull;
inline void hostFnvStep(std::uint64_t& hash, std::uint32_t word, int bytes) {
    for (int b = 0; b < bytes; ++b) {
        hash ^= (word >> (8 * b)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
}
