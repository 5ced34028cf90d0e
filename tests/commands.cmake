# A versus fight on the demo disc played from an input script: side 0
# (character 11, at x 424 facing +x, so right is forward) dashes forward,
# taps forward from neutral and enters down, down-forward, forward with
# light punch (square).
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
set(moves "# the dash: forward, neutral, forward; its first press is a parry tap too
505 0 press right
507 0 release right
509 0 press right
511 0 release right
# a tap from neutral, after the parry slots' lockout
565 0 press right
567 0 release right
# down, down-forward, forward, then light punch: the special move takes
# the command in the frame of the punch, two frames after it rose
605 0 press down
608 0 press right
610 0 release down
612 0 press square
613 0 release right square
")
# Forward parry (slot 3, lifetime 11) and the anti-jump parry (slot 12,
# lifetime 6) on each tap, the forward dash (slot 0, lifetime 8) on its
# second press, the quarter circle (slot 29, lifetime 12) on forward; each
# already counted down once in the frame it rises.
set(expected
  "commands 160 side 0 slot 3 flag 10"
  "commands 160 side 0 slot 12 flag 5"
  "commands 164 side 0 slot 0 flag 7"
  "commands 220 side 0 slot 3 flag 10"
  "commands 220 side 0 slot 12 flag 5"
  "commands 265 side 0 slot 29 flag 11")
string(JOIN "\n" expected ${expected})
run_versus_fight("${moves}" 725 out --test commands=0)
# Other slots may rise as well (the down press is a down parry and a
# recovery tap); these four rise exactly here.
string(REGEX MATCHALL "commands [0-9]+ side 0 slot (0|3|12|29) flag [0-9]+" lines "${out}")
string(JOIN "\n" lines ${lines})
if(NOT lines STREQUAL expected)
  message(FATAL_ERROR "the slots rose as:\n${lines}\nin:\n${out}")
endif()
