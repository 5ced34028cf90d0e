#pragma once
// A record of the platform calls made, in order, for tests to read back.
// Off unless a test turns it on.
#include <string>
#include <vector>

void hostTraceEnable(bool on);
void hostTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Returns the calls recorded so far and forgets them.
std::vector<std::string> hostTraceTake();
