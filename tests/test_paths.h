#pragma once
// This build's demo disc folder, disc manifest and picture probe. They are
// compiled into one source of their own, so every other test source reads
// the same in every clone and a compiler cache shares its objects.
extern const char* const kTestDisc;
extern const char* const kTestManifest;
extern const char* const kPngProbe;
