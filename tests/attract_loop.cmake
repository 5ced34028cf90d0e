# The program boots on the demo disc and, left alone, runs a pass of the
# attract loop and the start of the next: the maker logo, the title, the
# first demonstration (character select on script 0, side 0 picking
# character 7 in colour 5, then a fight of the computer's), the ranking of
# group 0 (record 0's name "KOV" as glyphs 10, 14, 21 on the first line),
# which queues the second demonstration's pair 15 and 19 on one of their
# stages, that fight, the ranking of group 5, and the logo again.
# The computer side's opponent in the first fight comes from the select's
# first-opponent choice.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

# Frames dumped: the select, the first fight, each ranking.
set(select_at 3100)
set(fight_at 4700)
set(ranking1_at 5500)
set(ranking2_at 7800)
execute_process(COMMAND ${KOVAL} --headless --frames 8100 --test front-log --test fight-log --test audio-hash
  --dump-frames ${select_at},${fight_at},${ranking1_at},${ranking2_at} --dump-dir ${WORK} --save-dir ${WORK}/save
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "attract run: exit status ${rc}: ${err}")
endif()
if(NOT out MATCHES "demo-queued 15 19 stage ([0-9]+)\n")
  message(FATAL_ERROR "no queued demonstration in:\n${out}")
endif()
set(stage ${CMAKE_MATCH_1})
if(NOT stage EQUAL 15 AND NOT stage EQUAL 19)
  message(FATAL_ERROR "the second demonstration's stage ${stage} is not one of its pair's")
endif()
expect_in_order(attract "${out}" " screen logo\n" " screen title\n" " screen demo 1\n" " pick 0 7 colour 5\n"
  " screen next-opponent\n" " screen versus\n" " select-end\n" "fight-log 0 fight 7 " " screen ranking 0 0\n" " ranking-piece 26 10 -104 160 0\n"
  " ranking-piece 26 14 -80 160 0\n" " ranking-piece 26 21 -56 160 0\n" " demo-queued 15 19 stage ${stage}\n"
  " ranking-end\n" " screen demo 2\n" "fight 15 19 stage ${stage}\n" " screen ranking 5 0\n" " ranking-end\n"
  " screen logo\n")

# Heard: nothing of the loop reaches full scale, the select's overlapping
# cursor chirps and its decide pair the loudest of it.
if(NOT out MATCHES "\naudio-hash [0-9a-f]+ [^\n]* peak ([0-9]+)\n")
  message(FATAL_ERROR "no audio-hash in:\n${out}")
endif()
if(NOT CMAKE_MATCH_1 LESS 32767 OR CMAKE_MATCH_1 LESS 12000)
  message(FATAL_ERROR "the attract loop peaks at ${CMAKE_MATCH_1}, not below full scale (32767) and above 12000")
endif()

# Each dump lies in its screen: between the events that open and close it.
function(dumped_within name at opens closes)
  logged_frame("${out}" front-log "${opens}" from)
  logged_frame("${out}" front-log "${closes}" to)
  if(at LESS_EQUAL from OR at GREATER to)
    message(FATAL_ERROR "${name}: frame ${at} is not within ${from}..${to}")
  endif()
endfunction()
dumped_within(select ${select_at} "screen select status 1" "pick 0 7")
dumped_within(fight ${fight_at} "select-end" "demo 1 time-up")
dumped_within(ranking1 ${ranking1_at} "screen ranking 0 0" "ranking-end")
dumped_within(ranking2 ${ranking2_at} "screen ranking 5 0" "ranking-end\nfront-log [0-9]+ screen logo")

# The select shows background 2's label panel; the fight its stage's sky
# behind both fighters.
expect_runs(attract ${select_at} 150 282828 "background 2's label")
expect_runs(attract ${fight_at} 60 4888d8 "the stage's sky")
# Each ranking its background (1, then 6): its sky and its label's panel.
foreach(at ${ranking1_at} ${ranking2_at})
  expect_runs(attract ${at} 60 4888d8 "the ranking background's sky")
  expect_runs(attract ${at} 180 182040 "the ranking background's label")
endforeach()
