#pragma once
// The build's demo disc folder, compiled into one source of its own
// (bench_paths.cpp), so the other benchmark sources read the same in every
// clone and a compiler cache shares their objects.
extern const char* const kBenchDisc;
