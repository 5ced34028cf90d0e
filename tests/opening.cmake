# Left alone after the boot, the game shows the maker logo, then the title
# step with the opening movie's 16 scenes paced by the beat timeline, then
# the title logo fading in; start pressed during the movie leads straight
# to the title after start. Dumped: the still logo, scene 1 after its beat
# 11 (pictures 48 and 49 side by side, shaking) and the title hold.
execute_process(COMMAND ${KOVAL} --headless --frames 2502 --test front-log --dump-frames 280,560,565,2500
  --dump-dir ${WORK} --save-dir ${WORK}/save RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "attract run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "front-log [0-9]+ [a-z -]+[0-9]*" lines "${out}")
set(events "")
foreach(line ${lines})
  string(REGEX REPLACE "^front-log [0-9]+ " "" event "${line}")
  list(APPEND events "${event}")
endforeach()
set(expected "screen logo;screen title")
foreach(n RANGE 1 16)
  list(APPEND expected "opening scene ${n}")
endforeach()
list(APPEND expected "opening end" "title-logo")
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "the attract's events:\n${events}\nexpected:\n${expected}")
endif()
# Bar 116 begins 1,680 timeline counts after bar 102; scene 7 counts one twice.
string(REGEX MATCH "front-log ([0-9]+) opening scene 2\n" m "${out}")
set(second ${CMAKE_MATCH_1})
string(REGEX MATCH "front-log ([0-9]+) opening scene 16\n" m "${out}")
math(EXPR gap "${CMAKE_MATCH_1} - ${second}")
if(NOT gap EQUAL 1679)
  message(FATAL_ERROR "scene 16 began ${gap} frames after scene 2, not 1679")
endif()

# Dump pixel (X, Y) of frame F is colour C: the dumps are 512 x 448.
function(expect_colour frame x y colour what)
  execute_process(COMMAND ${PROBE} ${WORK}/frame-${frame}.png ${x} ${y} OUTPUT_VARIABLE probe)
  string(REGEX REPLACE ".*\n([0-9a-f]+)\n$" "\\1" got "${probe}")
  if(NOT got STREQUAL colour)
    message(FATAL_ERROR "${what}: frame ${frame} at ${x},${y} is ${got}, not ${colour}")
  endif()
endfunction()
# The still logo: its 256 x 64 band and its 64 x 64 square at (48, 88), in
# palette bank 31, black around them.
expect_colour(000280 100 200 a01828 "the still logo's band")
expect_colour(000280 420 190 a01828 "the still logo's square")
expect_colour(000280 27 240 000000 "left of the still logo")
# Scene 1 after beat 11: picture 48 (palette 15) left of picture 49
# (palette 0), both moving up and down.
expect_colour(000565 80 330 600020 "picture 48")
expect_colour(000565 340 330 600000 "picture 49")
file(SHA256 ${WORK}/frame-000560.png a)
file(SHA256 ${WORK}/frame-000565.png b)
if(a STREQUAL b)
  message(FATAL_ERROR "scene 1's pictures do not shake")
endif()
# The title hold: the card's framed corner fills the top (its frame, its
# yellow bar, the "TITLE" panel), the copyright below it.
expect_colour(002500 10 10 f0c040 "the title card's frame")
expect_colour(002500 100 100 f8f800 "the title card's yellow bar")
expect_colour(002500 173 200 202848 "the title card's panel")

# Start pressed during the movie (scene 4): the title after start follows.
file(WRITE ${WORK}/start.txt "koval-input 1\n900 0 press start\n902 0 release start\n")
execute_process(COMMAND ${KOVAL} --headless --frames 920 --test front-log --input ${WORK}/start.txt
  --save-dir ${WORK}/save RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "start run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "front-log [0-9]+ [a-z -]+[0-9]*" lines "${out}")
list(GET lines -2 before)
list(GET lines -1 last)
if(NOT before MATCHES "opening scene 4$" OR NOT last MATCHES "screen title-dash$")
  message(FATAL_ERROR "after start in the movie: ${before}, then ${last}")
endif()
