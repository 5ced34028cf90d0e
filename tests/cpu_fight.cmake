# Arcade on the demo disc, side 0 (character 11) played from an input
# script against the computer's character 2 on side 1, run by the stand-in
# pattern set: side 0 stands idle for 300 fight frames, walks in for 165 and
# jabs every 40 frames from frame 320. The computer walks in, watches,
# guards and strikes: its scripts' words and what it was seen to do. The
# walk, the crouching guard and the strike are also seen in runs with
# every choice forced to them (debug switch 54), side 0 walking in from
# frame 250: a walk from the mark, sure to last, a guard sure to meet a
# jab, and a jab that lands from a distance that shows its lean.
#
# cpu_determinism.cmake includes this file for the moves alone.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cpu_run.cmake)

# The moves with side 0's walk starting at fight frame `walk` and lasting
# `length` frames, in frame order as a script wants them.
function(cpu_fight_moves walk length out_var)
  math(EXPR start "${script_offset} + ${walk}")
  math(EXPR stop "${start} + ${length}")
  set(lines "${start} 0 press right" "${stop} 0 release right")
  foreach(k RANGE 0 14)
    math(EXPR press "${script_offset} + 320 + 40 * ${k}")
    math(EXPR release "${press} + 2")
    list(APPEND lines "${press} 0 press square" "${release} 0 release square")
  endforeach()
  list(SORT lines COMPARE NATURAL)
  list(JOIN lines "\n" moves)
  set(${out_var} "${moves}\n" PARENT_SCOPE)
endfunction()
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

cpu_fight_moves(300 165 natural_moves)
set(logs --test select=11,2 --test cpu-log --test fight-log)
run_fight_script("${natural_moves}" 1700 out ${logs})

# The words of every script that ran: watching presses nothing; the walk
# toward or away, the guards away (and down), the jab, the low kick, the
# jump and its kick (the air guard down and away held with it), two jabs,
# the kick within reach, the throw, the special move's motion and button,
# the dash, the high jump (down, then up) and its kick. A walk toward, a
# guard away and a button were seen.
set(air_guard 0x0006 0x000a)
set(allowed_0 0x0000)
set(allowed_1 0x0000 0x0004 0x0008)
set(allowed_2 0x0000 0x0006 0x000a)
set(allowed_3 0x0000 0x0004 0x0008)
set(allowed_4 0x0000 0x0010)
set(allowed_5 0x0000 0x0006 0x000a 0x0202 0x0206 0x020a)
set(allowed_6 0x0000 0x0005 0x0009 0x0400 ${air_guard} 0x0406 0x040a)
set(allowed_7 0x0000 0x0010)
set(allowed_8 0x0000 0x0006 0x000a 0x0202 0x0206 0x020a)
set(allowed_9 0x0000 0x0114 0x0118)
set(allowed_10 0x0000 0x0002 0x0004 0x0006 0x0008 0x000a 0x0024 0x0028)
set(allowed_11 0x0000 0x0004 0x0008)
set(allowed_12 0x0000 0x0002 0x0005 0x0009 0x0200 ${air_guard} 0x0206 0x020a)
set(seen_1 FALSE)
set(seen_2 FALSE)
set(seen_3 FALSE)
foreach(p RANGE 0 12)
  # A script's first step runs on the frame after the choice: the choice
  # frame's line still shows the word held before.
  string(REGEX MATCHALL "cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern ${p} step [1-9][^\n]*|cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern ${p} step 0 phase [1-9][^\n]*" lines "${out}")
  foreach(line ${lines})
    string(REGEX MATCH "word (0x[0-9a-f]+)$" _ "${line}")
    set(word ${CMAKE_MATCH_1})
    list(FIND allowed_${p} "${word}" known)
    if(known EQUAL -1)
      message(FATAL_ERROR "script ${p} pressed ${word}: [${line}]")
    endif()
    if(p EQUAL 1 AND word STREQUAL "0x0004")
      set(seen_1 TRUE)
    elseif((p EQUAL 2 OR p EQUAL 3) AND NOT word STREQUAL "0x0000")
      set(seen_2 TRUE)
    elseif(p GREATER 3 AND word MATCHES "^0x0([1-9a-f].|.[1-9a-f]).$")
      set(seen_3 TRUE)
    endif()
  endforeach()
endforeach()
if(NOT seen_1 OR NOT seen_2 OR NOT seen_3)
  message(FATAL_ERROR "a walk toward ${seen_1}, a guard away ${seen_2}, a button ${seen_3}:\n${out}")
endif()

# Side 1 starts on the right: its first walk is to the left.
logged_frames("${out}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 1 [^\n]* word 0x000[48]$" walks)
list(GET walks 0 first_walk)
if(NOT out MATCHES "cpu ${first_walk} side 1 [^\n]* word 0x0004\n")
  message(FATAL_ERROR "the first walk, at fight frame ${first_walk}, is not to the left:\n${out}")
endif()
# Forced to walk in, while side 0 stands idle, it comes from its mark at
# 600 nearer than 500; that walk gives the pictures. (Side 0 walks in from
# frame 250 here: walking from 300, its first jab under the crouch comes
# from beyond reach and is not guarded.)
cpu_fight_moves(250 165 moves)
forced_run("${moves}" 700 1 walking_in ${logs})
first_held("${walking_in}" " pattern 1 [^\n]* word 0x0004$" 20 walk)
if(NOT walk)
  message(FATAL_ERROR "the forced walk in never lasted 20 frames:\n${walking_in}")
endif()
string(REGEX MATCHALL "fight-log [0-9]+ state 1 [^\n]* x [0-9]+" states "${walking_in}")
set(nearest 10000)
foreach(line ${states})
  string(REGEX MATCH "fight-log ([0-9]+) .* x ([0-9]+)$" _ "${line}")
  if(CMAKE_MATCH_1 GREATER 3 AND CMAKE_MATCH_1 LESS 250 AND CMAKE_MATCH_2 LESS nearest)
    set(nearest ${CMAKE_MATCH_2})
  endif()
endforeach()
if(nearest GREATER 500)
  message(FATAL_ERROR "side 1 came no nearer than x ${nearest} to side 0 (x 424) from its mark at 600")
endif()

# A crouching guard (script 2's, forced on every choice, or the guard
# mode's) held over a jab of side 0 from at most 3 frames after it starts
# until 10 frames in: down and away from side 0, whichever side that is
# then.
forced_run("${moves}" 1000 2 guarding ${logs})
string(REGEX MATCHALL "cpu [0-9]+ side 1 mode [^\n]* word 0x[0-9a-f]+" words "${guarding}")
logged_frames("${guarding}" "^fight-log [0-9]+ state 0 4\\.0 " jabs)
set(under)
set(held_from)
foreach(line ${words})
  string(REGEX MATCH "^cpu ([0-9]+) side 1 mode ([0-9]+)\\.[^\n]* pattern ([0-9]+) [^\n]* word (0x[0-9a-f]+)$" _ "${line}")
  set(f ${CMAKE_MATCH_1})
  set(mode ${CMAKE_MATCH_2})
  set(script ${CMAKE_MATCH_3})
  set(word ${CMAKE_MATCH_4})
  if(held_from)
    # The hold lasts until this line's frame.
    foreach(j ${jabs})
      math(EXPR late "${j} + 3")
      math(EXPR shown "${j} + 10")
      if(NOT held_from GREATER late AND f GREATER shown)
        set(under ${j})
        break()
      endif()
    endforeach()
    if(under)
      break()
    endif()
    set(held_from)
  endif()
  if(word MATCHES "^0x000[6a]$" AND (mode EQUAL 7 OR (mode EQUAL 2 AND script EQUAL 2)))
    set(held_from ${f})
    set(guard ${f})
    set(guard_word ${word})
  endif()
endforeach()
if(NOT under)
  message(FATAL_ERROR "no crouching guard held over one of side 0's jabs [${jabs}]:\n${guarding}")
endif()
side_x("${guarding}" 0 ${under} x_0)
side_x("${guarding}" 1 ${under} x_1)
if(x_1 GREATER x_0)
  set(away 0x000a)
else()
  set(away 0x0006)
endif()
if(NOT guard_word STREQUAL away)
  message(FATAL_ERROR "under the jab of fight frame ${under} (sides at x ${x_0} and ${x_1}) "
    "the crouching guard of ${guard} held ${guard_word}, not ${away}:\n${guarding}")
endif()

# The computer's first jab that lands, in a run forced to jab (script 4)
# with side 0 walking in from frame 250: in the natural course the first
# to land comes with the sides so close that side 0's picture and the hit
# mark hide side 1's lean.
cpu_fight_moves(250 60 jab_moves)
forced_run("${jab_moves}" 1700 4 jabbing ${logs})
landed_press("${jabbing}" "4" 0x0010 strike)

# The pictures, in the forced runs: the frame before its jab and 3 frames
# into it, as its walk starts and 20 frames on, and 10 frames after the
# jab it guards crouching.
math(EXPR walking "${walk} + 20")
math(EXPR crouched "${under} + 10")
math(EXPR ready "${strike} - 1")
math(EXPR striking "${strike} + 3")
message(STATUS "walk ${walk}, guard ${guard} under the jab of ${under}, jab ${strike}")
dump_fight_frames("${jab_moves}" "${ready};${striking}" files ${logs} --test debug-switch=54:5)
list(GET files 0 file_ready)
list(GET files 1 file_striking)
dump_fight_frames("${moves}" "${crouched}" file_crouched ${logs} --test debug-switch=54:3)
dump_fight_frames("${moves}" "${walk};${walking}" files ${logs} --test debug-switch=54:2)
list(GET files 0 file_mark)
list(GET files 1 file_walking)

# Side 1's body dots (408020), per picture: the rows of
# its head (238) and chest (274).
function(row_runs file y out_var)
  probe_frame(${file} runs --find-row ${y} 408020)
  set(${out_var} "${runs}" PARENT_SCOPE)
endfunction()
# 20 frames of walking bring the head 40 pixels or more toward side 0.
row_runs(${file_mark} 238 mark)
row_runs(${file_walking} 238 walking)
sides_facing("${walking_in}" ${walk})
string(REGEX MATCH "${side1_near}" mark_x "${mark}")
string(REGEX MATCH "${side1_near}" walk_x "${walking}")
if(mark_x AND walk_x)
  math(EXPR walked "(${walk_x} - ${mark_x}) * ${toward}")
endif()
if(NOT mark_x OR NOT walk_x OR walked LESS 40)
  message(FATAL_ERROR "walking in, the head is at [${walking}], not 40 pixels toward side 0 from [${mark}]")
endif()
foreach(y 238 262 286)
  row_runs(${file_crouched} ${y} high)
  if(high)
    message(FATAL_ERROR "crouched under the jab, the body still reaches row ${y}: [${high}]")
  endif()
endforeach()
row_runs(${file_crouched} 330 low)
if(NOT low)
  message(FATAL_ERROR "crouched under the jab, nothing of the body shows at row 330")
endif()
# Striking, the body leans toward side 0 (the head down to row 242): the
# chest row reaches beyond the head and 15 pixels beyond where it was
# before the jab, on side 0's side.
row_runs(${file_ready} 274 before)
row_runs(${file_striking} 242 head)
row_runs(${file_striking} 274 chest)
sides_facing("${jabbing}" ${strike})
string(REGEX MATCH "${side1_near}" before_x "${before}")
string(REGEX MATCH "${side1_near}" head_x "${head}")
string(REGEX MATCH "${side1_near}" reach_x "${chest}")
if(NOT reach_x OR NOT head_x OR NOT before_x)
  message(FATAL_ERROR "the jab's pictures lack the body: before [${before}], head [${head}], chest [${chest}]")
endif()
math(EXPR beyond_head "(${reach_x} - ${head_x}) * ${toward}")
math(EXPR lean "(${reach_x} - ${before_x}) * ${toward}")
if(beyond_head LESS 1 OR lean LESS 15)
  message(FATAL_ERROR "striking toward side 0 (at ${toward}), the chest [${chest}] reaches "
    "${beyond_head} pixels beyond the head [${head}] and ${lean} beyond the chest before the jab [${before}]")
endif()
