#pragma once
// The program's one loop; never returns.
[[noreturn]] void UlmMain();
