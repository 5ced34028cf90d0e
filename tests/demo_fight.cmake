# A whole versus match of the demo disc's fighters under the real fight
# rules: side 0 (character 11) walks in and keeps walking forward, pressing
# heavy punch every 70 frames, and knocks out the idle side 1 (character 2)
# in both rounds. The digest's 1,800 fight frames end in round 2, after
# round 1's knockout. The match is recorded and saved; the same input run
# twice to that frame shows the same picture, and the saved replay played
# back gives the recording's words and picture.
#
# The side 0 moves, from script frame 547 (the round call lets the fight
# begin at script frame 515), are also played by memcheck.cmake, which
# includes this file for them alone, and by pictureless_run.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
set(demo_fight_moves "547 0 press right\n")
foreach(i RANGE 0 40)
  math(EXPR f "587 + ${i} * 70")
  math(EXPR r "${f} + 3")
  string(APPEND demo_fight_moves "${f} 0 press r1\n${r} 0 release r1\n")
endforeach()
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

set(digest 1800)
# On the result page after the winner screen (input from 4026) side 0
# chooses REPLAY SAVE; back on the page (from 4080) both choose CONTINUE,
# and the next match is set up.
string(CONCAT result_page "4030 0 press down\n4032 0 release down\n4035 0 press cross\n4037 0 release cross\n"
  "4120 0 press up\n4122 0 release up\n4125 0 press cross\n4127 0 release cross\n"
  "4130 1 press cross\n4132 1 release cross\n")
file(WRITE ${WORK}/script.txt "${title_presses}${demo_fight_moves}${result_page}")
file(WRITE ${WORK}/idle.txt "${title_presses}")

# Runs `frames` frames headless saving to `save`; sets <name> to the
# output, <name>_digest to the digest and <name>_hash to the picture hash
# (when --hash is given).
function(run_koval name save frames)
  execute_process(COMMAND ${KOVAL} --headless --frames ${frames} --test select=11,2 --test fight-digest=${digest} --save-dir ${save} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${name}: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "fight-digest ([0-9a-f]+) frames ${digest}\n")
    message(FATAL_ERROR "run ${name}: no digest in [${out}]")
  endif()
  set(${name}_digest ${CMAKE_MATCH_1} PARENT_SCOPE)
  string(REGEX MATCH "\n([0-9a-f]+)\n$" hash "${out}")
  set(${name}_hash "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${name} "${out}" PARENT_SCOPE)
  # Bad data met on the way is logged, one "data error: " line each.
  if(EXISTS ${save}/ulmout.txt)
    file(STRINGS ${save}/ulmout.txt errors REGEX "data error: ")
    if(errors)
      message(FATAL_ERROR "run ${name} logged data errors: ${errors}")
    endif()
  endif()
endfunction()

# Round 2's knockout comes near fight frame 2,700, the save after the
# match near fight frame 3,550, and the next match's set-up after it.
run_koval(A ${WORK}/save 4310 --test mode-menu=versus --test fight-log --input ${WORK}/script.txt)
string(REGEX MATCHALL "fight-log [0-9]+ round [^\n]*\n|replay saved\n|fight-log [0-9]+ fight [0-9]+ [0-9]+ stage [0-9]+\n" lines "${A}")
string(REGEX REPLACE "fight-log [0-9]+ " "" lines "${lines}")
if(NOT lines STREQUAL "fight 11 2 stage 2\n;round 1 knockout winner 0\n;round 2 knockout winner 0\n;replay saved\n;fight 11 2 stage 2\n")
  message(FATAL_ERROR "the match's rounds and save: [${lines}]")
endif()
if(NOT A MATCHES "fight-log [0-9]+ hit 0 1 " OR A MATCHES "fight-log [0-9]+ hit 1 0 ")
  message(FATAL_ERROR "the knockouts were not side 0's hits: [${A}]")
endif()

set(to_digest --test fight-end --hash)
run_koval(B ${WORK}/save-b 4000 --test mode-menu=versus ${to_digest} --input ${WORK}/script.txt)
run_koval(C ${WORK}/save-c 4000 --test mode-menu=versus ${to_digest} --input ${WORK}/script.txt)
if(NOT B_hash MATCHES "^[0-9a-f]+$" OR NOT B_hash STREQUAL C_hash OR NOT B_digest STREQUAL C_digest)
  message(FATAL_ERROR "the same input twice: digests ${B_digest} and ${C_digest}, pictures ${B_hash} and ${C_hash}")
endif()
if(NOT B_digest STREQUAL A_digest)
  message(FATAL_ERROR "the fight's words with and without the log: ${A_digest} and ${B_digest}")
endif()

run_koval(D ${WORK}/save 4000 --test mode-menu=replay ${to_digest} --input ${WORK}/idle.txt)
if(NOT D_digest STREQUAL A_digest OR NOT D_hash STREQUAL B_hash)
  message(FATAL_ERROR "the playback: digest ${D_digest} (recorded ${A_digest}), picture ${D_hash} (recorded ${B_hash})")
endif()
