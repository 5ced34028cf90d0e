# A versus match heard: run.combo_grading's moves (side 0, character 11,
# walks in and lands a jab, then a jab and a short kick) decided for side 0
# in two rounds. The stage's tune plays as a chain; the round calls, the
# swings and hits, the knockout's call and side 1's cry reach their banks;
# the match end fades the music out. Then the same fight with side 1 at no
# vitality: the first jab knocks out and its mark's call echoes.
include(${CMAKE_CURRENT_LIST_DIR}/combo_grading.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/wav_blocks.cmake)
set(moves "${combo_grading_moves}")
run_versus_fight("${moves}" 2300 out --test round-winner=0 --test sound-log --test sound-requests
  --dump-audio ${WORK}/fight.wav)
string(REGEX MATCHALL "(sound-request|music-command|sound-log) [0-9]+ [^\n]*" lines "${out}")

# The first line at or after index `from` matching `pattern`: its index
# and VSync go to `at_var` and `n_var`; none fails the test.
function(find_line from pattern at_var n_var)
  list(LENGTH lines count)
  set(i ${from})
  while(i LESS count)
    list(GET lines ${i} line)
    if(line MATCHES "^${pattern}")
      string(REGEX MATCH "^[a-z-]+ ([0-9]+)" _ "${line}")
      set(${at_var} ${i} PARENT_SCOPE)
      set(${n_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  string(REPLACE ";" "\n" all "${lines}")
  message(FATAL_ERROR "no [${pattern}] after line ${from} in:\n${all}")
endfunction()

# The round call: an even code 128-134, then the next odd one.
find_line(0 "sound-request [0-9]+ 1(28|30|32|34) " at n)
list(GET lines ${at} call)
string(REGEX MATCH "^sound-request [0-9]+ ([0-9]+)" _ "${call}")
math(EXPR next "${CMAKE_MATCH_1} + 1")
find_line(${at} "sound-request [0-9]+ ${next} " at n)

# Side 0's swings and its hits: each request starts its voice in its
# VSync, a swing from side 0's bank, a hit from the system bank.
set(swing_pans)
foreach(code 386 389)
  find_line(0 "sound-request [0-9]+ ${code} ptix 1 bank 0 port 0 code [0-9]+ pan -?[0-9]+" at n)
  list(GET lines ${at} line)
  string(REGEX MATCH "pan (-?[0-9]+)$" _ "${line}")
  list(APPEND swing_pans ${CMAKE_MATCH_1})
  find_line(${at} "sound-log ${n} start [0-9]+ bank 1 note (2|5) " at n)
  list(APPEND swing_vsyncs ${n})
endforeach()
foreach(code 256 260)
  find_line(0 "sound-request [0-9]+ ${code} ptix 0 " at n)
  find_line(${at} "sound-log ${n} start [0-9]+ bank 0 " at n)
endforeach()

# The first knockout: the layered call (three starts in one VSync) and
# 140, then side 1's cry on the right from its own bank.
find_line(0 "sound-request [0-9]+ 121 " at ko)
find_line(${at} "sound-request ${ko} 140 " at n)
string(REGEX MATCHALL "sound-log ${ko} start [0-9]+ bank 0 [^\n]* id1 6 " layers "${out}")
list(LENGTH layers n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "the knockout's call started ${n} layers, not 3:\n${layers}")
endif()
find_line(${at} "sound-request [0-9]+ 1280 ptix 2 bank 1 port 3 code 0 pan [1-9][0-9]*" at cry)
list(GET lines ${at} line)
string(REGEX MATCH "pan ([0-9]+)$" _ "${line}")
set(cry_pan ${CMAKE_MATCH_1})
find_line(${at} "sound-log ${cry} start [0-9]+ bank 2 note 0 " at n)
# Side 0 stands left of side 1: its swings sound left of the cry.
foreach(p IN LISTS swing_pans)
  if(NOT p LESS cry_pan)
    message(FATAL_ERROR "a swing at pan ${p}, not left of the cry's ${cry_pan}")
  endif()
endforeach()

# Heard: the first swing (side 0 still left of the camera's centre)
# louder on the left than on the right, the cry louder on the right (the
# music sounds the same on both).
list(GET swing_pans 0 p)
list(GET swing_vsyncs 0 v)
if(NOT p LESS 0)
  message(FATAL_ERROR "the first swing at pan ${p}, not left")
endif()
math(EXPR block "${v} + 1")
channel_sums(${WORK}/fight.wav ${block} l r rises)
if(NOT l GREATER r)
  message(FATAL_ERROR "the swing at VSync ${v}: left ${l}, right ${r}")
endif()
math(EXPR block "${cry} + 1")
channel_sums(${WORK}/fight.wav ${block} l r rises)
if(NOT r GREATER l)
  message(FATAL_ERROR "the cry at VSync ${cry}: left ${l}, right ${r}")
endif()

# The stage's tune 13: requested at the set-up, taken the next VSync at
# its mix volume and played as its chain (644 whole, then 645, 646, 647,
# looping from 645, one file every 15 VSyncs); round 2's tune 14 joins
# the running chain without a new start; the match end fades the music
# out over 60 VSyncs and stops it.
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

# B: side 1 at no vitality; the first jab knocks out and its mark asks for
# the echoed call 295 (system index 16): six starts of one note 15 VSyncs
# apart, each quieter. Twice, heard the same.
set(hashes)
foreach(run 1 2)
  run_versus_fight("${moves}" 1000 out --test debug-switch=26 --test sound-log --test sound-requests
    --test audio-hash)
  if(NOT out MATCHES "\nsound-request ([0-9]+) 295 ptix 0 bank 0 port 0 code 16 ")
    message(FATAL_ERROR "no echoed call in:\n${out}")
  endif()
  set(first ${CMAKE_MATCH_1})
  set(previous 1000)
  foreach(k RANGE 0 5)
    math(EXPR v "${first} + 15 * ${k}")
    if(NOT out MATCHES "\nsound-log ${v} start [0-9]+ bank 0 note ([0-9]+) [^\n]* gain ([0-9]+) [^\n]*id1 103 ")
      message(FATAL_ERROR "no echo start ${k} at VSync ${v} in:\n${out}")
    endif()
    if(k EQUAL 0)
      set(note ${CMAKE_MATCH_1})
    elseif(NOT CMAKE_MATCH_1 EQUAL note OR NOT CMAKE_MATCH_2 LESS previous)
      message(FATAL_ERROR "echo start ${k}: note ${CMAKE_MATCH_1} gain ${CMAKE_MATCH_2} after ${note}, ${previous}")
    endif()
    set(previous ${CMAKE_MATCH_2})
  endforeach()
  if(NOT out MATCHES "\naudio-hash ([0-9a-f]+) [^\n]* peak ([0-9]+)\n")
    message(FATAL_ERROR "no audio-hash in:\n${out}")
  endif()
  list(APPEND hashes ${CMAKE_MATCH_1})
  # The loudest moment of the run, the knockout's three layered calls, the
  # announcer and the echo's start over the music, stays below full scale.
  set(peak ${CMAKE_MATCH_2})
  if(NOT peak LESS 32767 OR peak LESS 16000)
    message(FATAL_ERROR "the knockout fight peaks at ${peak}, not below full scale (32767) and above 16000")
  endif()
endforeach()
list(GET hashes 0 h0)
list(GET hashes 1 h1)
if(NOT h0 STREQUAL h1)
  message(FATAL_ERROR "the same fight sounded two ways: ${h0}, ${h1}")
endif()
