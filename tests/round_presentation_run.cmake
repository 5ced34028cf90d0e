# The round's presentation on the demo disc, versus with side 0 landing
# the test option's killing hit; a second run dumps the frames the first
# run's log names (fight frame F is dump F + dump_offset).
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# Character 14 winning with a class-0x800 hit: the black finish hides the
# stage and both fighters, then announces the knockout itself.
run_versus_fight("" 1003 out --test select=14,2 --test round-winner=0:0x800 --test fight-log)
logged_frame("${out}" fight-log "finish black\n" black)
if(NOT out MATCHES "finish black\n.*fight-log [0-9]+ message 0\n")
  message(FATAL_ERROR "no knockout message after the black finish: [${out}]")
endif()
# The pictures of fight frames 11 before the finish and 29 into it.
math(EXPR before "${black} - 11 + ${dump_offset}")
math(EXPR inside "${black} + 29 + ${dump_offset}")
padded(${before} before_name)
padded(${inside} inside_name)
math(EXPR frames "${inside} + 1")
run_versus_fight("" ${frames} out --test select=14,2 --test round-winner=0:0x800
  --dump-frames ${before},${inside} --dump-dir ${WORK}/black)
foreach(x 130 370)
  probe_frame(${WORK}/black/frame-${before_name}.png was ${x} 300)
  probe_frame(${WORK}/black/frame-${inside_name}.png now ${x} 300)
  if(was STREQUAL "000000" OR NOT now STREQUAL "000000")
    message(FATAL_ERROR "where a fighter stood at x ${x}: ${was} before the finish, ${now} inside it")
  endif()
endforeach()

# Any other class of 0x980: the dawn finish, its sixteen sparks all gone
# by its frame 120 (the frame it is asked for is its first), and its
# second frame mostly white.
run_versus_fight("" 1003 out --test round-winner=0:0x80 --test fight-log --test effect-log)
logged_frame("${out}" fight-log "finish dawn\n" start)
string(REGEX MATCHALL "effect-log [0-9]+ spawn G8 " spawns "${out}")
string(REGEX MATCHALL "effect-log [0-9]+ free G8 " frees "${out}")
list(LENGTH spawns spawned)
list(LENGTH frees freed)
if(NOT spawned EQUAL 16 OR NOT freed EQUAL 16)
  message(FATAL_ERROR "sparks: ${spawned} spawned, ${freed} freed")
endif()
math(EXPR last_allowed "${start} + 119")
foreach(f ${frees})
  string(REGEX MATCH "[0-9]+" at "${f}")
  if(at GREATER last_allowed)
    message(FATAL_ERROR "a spark freed at ${at}, after the finish's frame 120 (${last_allowed})")
  endif()
endforeach()
math(EXPR second "${start} + 1 + ${dump_offset}")
padded(${second} second_name)
math(EXPR frames "${second} + 1")
run_versus_fight("" ${frames} out --test round-winner=0:0x80 --dump-frames ${second} --dump-dir ${WORK}/dawn)
probe_frame(${WORK}/dawn/frame-${second_name}.png white --count feffff)
if(white LESS 137000)
  message(FATAL_ERROR "the dawn finish's second frame has ${white} white pixels of 229376")
endif()

# The round call, the knockout message and the victory mark.
include(${CMAKE_CURRENT_LIST_DIR}/round_presentation_call.cmake)

# A challenger breaking into an arcade fight: the banner.
include(${CMAKE_CURRENT_LIST_DIR}/round_presentation_banner.cmake)
