# Fighter-bound effects in scripted versus fights on the demo disc.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# --- boxes
# With debug switches 18 and 19 each fighter's box display outlines its
# body boxes in their colour and its hand box, in front of them, in its
# own: on a row through both bodies the body outline's runs start left and
# right of the picture's middle (the fighters stand apart at the round's
# start); without the switches the body colour is nowhere.
run_versus_fight("" 505 ignored --test select=11,0 --test debug-switch=18,19
  --dump-frames 503 --dump-dir ${WORK}/boxes)
run_versus_fight("" 505 ignored --test select=11,0 --dump-frames 503 --dump-dir ${WORK}/plain)
probe_frame(${WORK}/boxes/frame-000503.png body_pixels --count 3060f8)
probe_frame(${WORK}/plain/frame-000503.png plain_pixels --count 3060f8)
probe_frame(${WORK}/boxes/frame-000503.png hand_pixels --count 30c0f8)
if(body_pixels LESS 200 OR NOT plain_pixels EQUAL 0 OR hand_pixels LESS 50)
  message(FATAL_ERROR "body-box colour: ${body_pixels} pixels with the switches, ${plain_pixels} without; "
    "hand-box colour ${hand_pixels}")
endif()
probe_frame(${WORK}/boxes/frame-000503.png starts --find-row 300 3060f8)
set(left OFF)
set(right OFF)
string(REPLACE " " ";" starts_list "${starts}")
foreach(x IN LISTS starts_list)
  if(x LESS 256)
    set(left ON)
  else()
    set(right ON)
  endif()
endforeach()
if(NOT left OR NOT right)
  message(FATAL_ERROR "body-box outlines on row 300 start at [${starts}]: not around both fighters")
endif()

# --- signs
# Side 0 (character 11) walks up and whiffs jabs until a stock is ready;
# the one-shot super-art switch enters the art, whose first frame starts
# the super-art sign (41) on list 3. The gauge's stock is spent a few
# frames later, at the sign's charge, and the sign ends with the art. The
# sign's picture, in a colour nothing else shows, is absent in the dump
# before the spawn and there once its word shows (from 4 frames on; fight
# frame F is dump F + dump_offset).
# Side 0's jabs every 12 frames from `first` to `last`.
function(jabs first last out_var)
  set(m "")
  foreach(f RANGE ${first} ${last} 12)
    math(EXPR up "${f} + 3")
    string(APPEND m "${f} 0 press square\n${up} 0 release square\n")
  endforeach()
  set(${out_var} "${m}" PARENT_SCOPE)
endfunction()
jabs(577 1207 jabbed)
set(moves "492 0 press right\n567 0 release right\n${jabbed}")
jabs(1219 1243 more)
set(art_moves "${moves}${more}")
run_versus_fight("${art_moves}" 1267 log --test select=11,0 --test debug-switch=9 --test effect-log --test fight-log)
logged_frame("${log}" effect-log "spawn 41 list 3 " sign)
logged_frame("${log}" fight-log "gauge 0 1 " stocked)
string(FIND "${log}" "spawn 41 list 3 " at)
string(SUBSTRING "${log}" ${at} -1 after)
logged_frame("${after}" fight-log "gauge 0 0 " spent)
logged_frame("${after}" effect-log "free 41 list 3 " ended)
math(EXPR charge "${sign} + 12")
if(NOT stocked LESS sign OR spent GREATER charge OR NOT ended GREATER spent)
  message(FATAL_ERROR "stock at ${stocked}, sign from ${sign} to ${ended}, spent at ${spent}")
endif()

# The pictures of the frame before the spawn and of 5 frames after it.
math(EXPR before "${sign} - 1 + ${dump_offset}")
math(EXPR shown "${sign} + 5 + ${dump_offset}")
math(EXPR last "${shown} + 2")
run_versus_fight("${art_moves}" ${last} ignored --test select=11,0 --test debug-switch=9
  --dump-frames ${before},${shown} --dump-dir ${WORK}/signs)
foreach(frame_least "${before};0;0" "${shown};1000;20000")
  list(GET frame_least 0 frame)
  list(GET frame_least 1 least)
  list(GET frame_least 2 most)
  padded(${frame} name)
  execute_process(COMMAND ${PROBE} ${WORK}/signs/frame-${name}.png --count f8a800 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
  string(REGEX REPLACE ".*\n([0-9]+)\n$" "\\1" pixels "${probe}")
  if(NOT rc EQUAL 0 OR pixels LESS least OR pixels GREATER most)
    message(FATAL_ERROR "the sign's colour in dump ${frame}: [${probe}], not ${least}-${most} pixels")
  endif()
endforeach()

# With the stock ready and no switch, side 0's two-punch fireball (down,
# down-forward, forward + two punches) starts the EX sign (I7) and throws;
# the sign ends with the move.
string(APPEND moves "1247 0 press down\n1250 0 press right\n1253 0 release down\n1255 0 press square triangle\n"
  "1258 0 release right square triangle\n")
run_versus_fight("${moves}" 1347 log --test select=11,0 --test effect-log)
if(NOT log MATCHES "effect-log ([0-9]+) spawn I7 list 3 .*effect-log [0-9]+ spawn 13 list 3 .*effect-log [0-9]+ free I7 list 3 ")
  message(FATAL_ERROR "no EX sign with the fireball in:\n${log}")
endif()

# --- J7
# Character 0 on side 0 against character 2: both stand through the round
# call. Its palette cycle (J7 on list 6, one for side 0 alone) steps one
# glow entry every five frames, so of two dumps five frames apart in which
# the figure shows, each shows its marks in one glow step's colour and the
# two steps are neighbours in the cycle.
run_versus_fight("" 463 j7_log --test select=0,2 --test effect-log)
string(REGEX MATCHALL "spawn J7 list 6 " j7_spawns "${j7_log}")
list(LENGTH j7_spawns j7_count)
if(NOT j7_count EQUAL 1)
  message(FATAL_ERROR "${j7_count} palette cycles spawned, not one:\n${j7_log}")
endif()

set(j7_dumps 403 408 413 418 423 428 433 438 443 448)
string(JOIN "," j7_list ${j7_dumps})
run_versus_fight("" 453 ignored --test select=0,2 --dump-frames ${j7_list} --dump-dir ${WORK}/j7)

# The figure's marks draw in texel 32; glow step s of the first family
# gives it red 10 + 2s, green 5 + s, blue 15 + 2s (each at most 31), five
# bits a channel shown as value x 8. The step a dump shows, -1 for none.
function(j7_padded text width out_var)
  set(padded "${text}")
  string(LENGTH "${padded}" len)
  while(len LESS width)
    set(padded "0${padded}")
    math(EXPR len "${len} + 1")
  endwhile()
  set(${out_var} "${padded}" PARENT_SCOPE)
endfunction()
function(j7_step frame out_var)
  j7_padded(${frame} 6 name)
  set(found -1)
  foreach(s RANGE 0 11)
    math(EXPR r "10 + 2 * ${s}")
    math(EXPR b "15 + 2 * ${s}")
    foreach(channel r b)
      if(${channel} GREATER 31)
        set(${channel} 31)
      endif()
    endforeach()
    math(EXPR rgb "(${r} << 19) | ((5 + ${s}) << 11) | (${b} << 3)" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${rgb}" 2 -1 hex)
    j7_padded(${hex} 6 hex)
    execute_process(COMMAND ${PROBE} ${WORK}/j7/frame-${name}.png --count ${hex}
      RESULT_VARIABLE rc OUTPUT_VARIABLE probed)
    if(NOT rc EQUAL 0 OR NOT probed MATCHES "^[0-9]+x[0-9]+\n([0-9]+)\n")
      message(FATAL_ERROR "frame ${frame}: the probe answered ${rc} [${probed}]")
    endif()
    if(CMAKE_MATCH_1 GREATER 300)
      set(found ${s})
    endif()
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

set(j7_pairs 0)
set(j7_seen "")
list(LENGTH j7_dumps j7_n)
math(EXPR j7_last "${j7_n} - 2")
foreach(i RANGE 0 ${j7_last})
  math(EXPR k "${i} + 1")
  list(GET j7_dumps ${i} f0)
  list(GET j7_dumps ${k} f1)
  j7_step(${f0} s0)
  j7_step(${f1} s1)
  string(APPEND j7_seen " ${f0}:${s0}")
  if(s0 GREATER -1 AND s1 GREATER -1)
    math(EXPR d "${s1} - ${s0}")
    if(NOT (d EQUAL 1 OR d EQUAL -1))
      message(FATAL_ERROR "dump ${f0} shows glow step ${s0}, dump ${f1} step ${s1}")
    endif()
    math(EXPR j7_pairs "${j7_pairs} + 1")
  endif()
endforeach()
message(STATUS "glow steps by dump:${j7_seen}")
if(j7_pairs LESS 3)
  message(FATAL_ERROR "only ${j7_pairs} pairs of dumps five frames apart showed side 0's glow:${j7_seen}")
endif()
