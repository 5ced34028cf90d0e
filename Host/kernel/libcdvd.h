#pragma once
// Stand-in for the disc library's start-up and shut-down.
int sceCdInit(int mode);
int sceCdMmode(int media);
