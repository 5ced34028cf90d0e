# The fighters' gauges and poses and the bonus stages' fighter control in
# whole runs on the demo disc, one block each.

# An arcade run: side 0 presses start through the title and the stand-in
# mode menu (arcade), and the test option's killing hits win it the first
# match. The car bonus stage follows; its fighter control reports the game
# over once, when the stand-in driver has ended play, and the next fight
# is set up.
file(WRITE ${WORK}/arcade.txt "koval-input 1
20 0 press start
22 0 release start
80 0 press start
82 0 release start
")
execute_process(COMMAND ${KOVAL} --headless --frames 3200 --test round-winner=0 --test bonus-stage=car
  --test fight-log --input ${WORK}/arcade.txt --save-dir ${WORK}/save-arcade
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "arcade run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "fight-log [0-9]+ (fight|round|bonus) [^\n]*" lines "${out}")
string(REGEX REPLACE "fight-log [0-9]+ " "" lines "${lines}")
list(LENGTH lines count)
if(count LESS 5)
  message(FATAL_ERROR "the arcade run's fights and bonus stage: [${lines}], in:\n${out}")
endif()
list(SUBLIST lines 0 4 first)
list(GET lines 4 next)
set(want "fight 11 2 stage 2" "round 1 knockout winner 0" "round 2 knockout winner 0" "bonus car over")
if(NOT first STREQUAL "${want}" OR NOT next MATCHES "^fight ")
  message(FATAL_ERROR "the first match, the bonus stage and the next fight: [${lines}], not [${want};fight ...]")
endif()
