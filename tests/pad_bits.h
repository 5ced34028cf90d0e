#pragma once
// The buttons' bits: as the pads give them, and as the game reads them
// once mapped (the lever, the punches and the kicks).
#include "Host/pad/libpad2.h"

// The pad layer.
inline constexpr u16 kPadUp = kHostPadUp, kPadDown = kHostPadDown, kPadLeft = kHostPadLeft, kPadRight = kHostPadRight;
inline constexpr u16 kPadCross = kHostPadCross;    // the menus' decide
inline constexpr u16 kPadCircle = kHostPadCircle;  // the menus' cancel
inline constexpr u16 kPadR2 = kHostPadR2, kPadL2 = kHostPadL2;
inline constexpr u16 kPadSquare = kHostPadSquare, kPadTriangle = kHostPadTriangle;  // the game's first punches
inline constexpr u16 kPadR1 = kHostPadR1, kPadL1 = kHostPadL1, kPadR3 = kHostPadR3;
inline constexpr u16 kPadSelect = kHostPadSelect, kPadStart = kHostPadStart;

// The game's layer: the lever, and the first two kicks (the pad's cross
// and circle), which decide and cancel on the screens.
inline constexpr u16 kUp = 0x1, kDown = 0x2, kLeft = 0x4, kRight = 0x8;
inline constexpr u16 kDecide = 0x100, kCancel = 0x200;
