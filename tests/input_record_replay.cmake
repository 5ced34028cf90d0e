# Input scripts drive the run: a script that freezes the game (R3 of the
# second pad) stops the boot counter; recording a run and playing the
# recording back gives the same button words every frame, the same picture
# and the same recording. A recording
# is whole at a fatal stop too, and a bad input file ends the run with
# status 2 and one line naming its line.
file(WRITE ${WORK}/script.txt "koval-input 1\n# freeze the game for a while\n40 1 press r3\n41 1 release r3\n50 0 press up cross\n70 0 release up\n")
set(common --headless --frames 120 --save-dir ${WORK}/save --test input-digest --hash)

# Sets <name> to the picture hash, <name>_words to the button-word digest
# and <name>_boot to the boot counter.
function(run_koval name)
  execute_process(COMMAND ${KOVAL} ${common} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${ARGN}: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "input-digest ([0-9a-f]+) boot ([0-9]+)\n([0-9a-f]+)\n$")
    message(FATAL_ERROR "run ${ARGN}: output [${out}]")
  endif()
  set(${name}_words ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${name}_boot ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(${name} ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

run_koval(idle)
run_koval(played --input ${WORK}/script.txt --record-input ${WORK}/first.txt)
run_koval(replayed --input ${WORK}/first.txt --record-input ${WORK}/second.txt)
if(idle STREQUAL played OR NOT played STREQUAL replayed)
  message(FATAL_ERROR "hashes idle ${idle}, played ${played}, replayed ${replayed}")
endif()
if(idle_words STREQUAL played_words OR NOT played_words STREQUAL replayed_words)
  message(FATAL_ERROR "button words idle ${idle_words}, played ${played_words}, replayed ${replayed_words}")
endif()
# R3 read in frame 40 stops the game: the counter stands from there on.
if(NOT idle_boot GREATER 100 OR played_boot GREATER 40 OR NOT played_boot EQUAL replayed_boot)
  message(FATAL_ERROR "boot counters idle ${idle_boot}, played ${played_boot}, replayed ${replayed_boot}")
endif()
file(READ ${WORK}/first.txt first)
file(READ ${WORK}/second.txt second)
if(NOT first STREQUAL second OR NOT first MATCHES "^koval-input 1\n" OR NOT first MATCHES "\n40 1 press r3\n")
  message(FATAL_ERROR "recordings differ or miss the script:\n${first}\n--\n${second}")
endif()

execute_process(COMMAND ${KOVAL} --headless --test system-error --input ${WORK}/script.txt
  --record-input ${WORK}/fatal.txt --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "fatal run: exit status ${rc}: ${err}")
endif()
run_koval(after_fatal --input ${WORK}/fatal.txt)
if(NOT after_fatal_boot GREATER 100)
  message(FATAL_ERROR "a replayed fatal run: boot counter ${after_fatal_boot}")
endif()

file(WRITE ${WORK}/bad.txt "koval-input 1\n3 0 press jump\n")
execute_process(COMMAND ${KOVAL} --headless --input ${WORK}/bad.txt --save-dir ${WORK}/save
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^koval: input file .*bad.txt: line 2: unknown button 'jump'\n$")
  message(FATAL_ERROR "bad input file: exit status ${rc}: [${err}]")
endif()
