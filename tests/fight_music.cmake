# A versus match's music on the demo disc (combo_grading's moves, two
# rounds that round-winner=0 decides): the fight's set-up asks for tune 13,
# which the music server takes in the next VSync and plays as its chain
# (644 whole, then 645, 646, 647, looping from 645, one file every 15
# VSyncs); round 2's tune 14 joins the running chain without a new start;
# the match end fades the music out over 60 VSyncs and stops it.
include(${CMAKE_CURRENT_LIST_DIR}/combo_grading.cmake)
run_versus_fight("${combo_grading_moves}" 2300 out --test round-winner=0 --test sound-log --test sound-requests)

if(NOT out MATCHES "\nsound-request ([0-9]+) 13 ptix 127 bank 4 port 0 code 13 pan 0\n")
  message(FATAL_ERROR "no request for tune 13 in:\n${out}")
endif()
math(EXPR taken "${CMAKE_MATCH_1} + 1")
string(REGEX MATCHALL "(music-command ${taken}|sound-log ${taken} music) [^\n]*" first "${out}")
set(want "music-command ${taken} 4 0 13" "sound-log ${taken} music stop" "sound-log ${taken} music volume -31"
  "sound-log ${taken} music entry 644" "sound-log ${taken} music seamless" "sound-log ${taken} music entry 645")
if(NOT first STREQUAL "${want}")
  message(FATAL_ERROR "the fight's first music step: [${first}], not [${want}]")
endif()
# The chain feed: each next file as the one entered before starts.
set(files 646 647 645)
foreach(k 1 2 3)
  math(EXPR at "${taken} + 15 * ${k}")
  math(EXPR k0 "${k} - 1")
  list(GET files ${k0} file)
  if(NOT out MATCHES "\nsound-log ${at} music entry ${file}\n")
    message(FATAL_ERROR "no entry ${file} at VSync ${at} in:\n${out}")
  endif()
endforeach()

# Round 2: tune 14 joins behind the running chain.
if(NOT out MATCHES "\nmusic-command ([0-9]+) 4 0 14\nsound-log [0-9]+ music entry 649\n")
  message(FATAL_ERROR "no tune 14 joining in:\n${out}")
endif()
string(REGEX MATCHALL "music seamless" starts "${out}")
list(LENGTH starts n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "${n} seamless starts, not one")
endif()

# The match end: a fade-out of 60 frames, the volume falling in each, then off.
if(NOT out MATCHES "\nmusic-command ([0-9]+) 5 60 -1\n")
  message(FATAL_ERROR "no closing fade-out in:\n${out}")
endif()
set(fade ${CMAKE_MATCH_1})
set(previous 1)
foreach(k RANGE 0 59)
  math(EXPR at "${fade} + ${k}")
  if(NOT out MATCHES "\nsound-log ${at} music volume (-[0-9]+)\n")
    message(FATAL_ERROR "no volume at VSync ${at} of the fade in:\n${out}")
  endif()
  if(NOT CMAKE_MATCH_1 LESS previous)
    message(FATAL_ERROR "the fade's volume ${CMAKE_MATCH_1} at VSync ${at} after ${previous}")
  endif()
  set(previous ${CMAKE_MATCH_1})
endforeach()
if(NOT previous EQUAL -999)
  message(FATAL_ERROR "the fade ends at ${previous}, not silence")
endif()
math(EXPR off "${fade} + 60")
if(NOT out MATCHES "\nsound-log ${off} music stop\n")
  message(FATAL_ERROR "no stop at VSync ${off} in:\n${out}")
endif()
