#pragma once
// Test options of a headless run (--test NAME[=VALUE]): what the host
// program was asked to do for a test, readable by the code that does it.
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

void hostSetTestOptions(std::map<std::string, std::string> options);
// The value of a given option ("" when given without one), or nothing.
std::optional<std::string> hostTestOption(const std::string& name);
// Lines a test option prints; they come out before the --hash line.
void hostTestOutput(const std::string& line);
// A line kept under `key` that each call replaces (a running total); such
// lines come out after the others, in key order.
void hostTestResult(const std::string& key, const std::string& line);
std::vector<std::string> hostTakeTestOutput();
// A test option's request to end the run after the current frame.
void hostRequestEnd();
bool hostEndRequested();
