#pragma once
// Leaving the game for another boot file.
[[noreturn]] void Reboot_Program(const char* path);
