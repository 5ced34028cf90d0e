# Reading the computer's course from a run's logs, so that a run test finds
# its moments (a walk, a guard, a strike) by what happened rather than by
# frame numbers, and dumps their pictures in a second, identical run.

# The fight frames of the lines "cpu F ..." or "fight-log F ..." of `text`
# that match `regex`, in order.
function(logged_frames text regex out_var)
  string(REGEX MATCHALL "(cpu|fight-log) [0-9]+ [^\n]*" lines "${text}")
  set(frames)
  foreach(line ${lines})
    if(line MATCHES "${regex}")
      string(REGEX MATCH "^[a-z-]+ ([0-9]+)" _ "${line}")
      list(APPEND frames ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out_var} "${frames}" PARENT_SCOPE)
endfunction()

# The first of `frames` above `after` and below `before`, or empty.
function(first_between frames after before out_var)
  set(found)
  foreach(f ${frames})
    if(f GREATER after AND f LESS before)
      set(found ${f})
      break()
    endif()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The first fight frame F of a line "cpu F side 1 mode ..." matching
# `regex` whose word side 1 then holds for `count` frames or more (the
# computer's log writes a line only when something changes), or empty.
function(first_held text regex count out_var)
  string(REGEX MATCHALL "cpu [0-9]+ side 1 mode [^\n]*" lines "${text}")
  set(start)
  foreach(line ${lines})
    string(REGEX MATCH "^cpu ([0-9]+) " _ "${line}")
    set(f ${CMAKE_MATCH_1})
    if(start)
      math(EXPR held "${f} - ${start}")
      if(NOT held LESS count)
        set(${out_var} ${start} PARENT_SCOPE)
        return()
      endif()
      set(start)
    endif()
    if(line MATCHES "${regex}")
      set(start ${f})
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# The value (the second group of `pattern`, whose first is the fight
# frame) of the last line matching `pattern` up to fight frame `frame`, or
# empty.
function(last_up_to text pattern frame out_var)
  string(REGEX MATCHALL "${pattern}" lines "${text}")
  set(value)
  foreach(line ${lines})
    string(REGEX MATCH "${pattern}" _ "${line}")
    if(CMAKE_MATCH_1 GREATER frame)
      break()
    endif()
    set(value ${CMAKE_MATCH_2})
  endforeach()
  set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

# Side `side`'s x as its last fight-log state line up to fight frame
# `frame` gave it.
function(side_x text side frame out_var)
  last_up_to("${text}" "fight-log ([0-9]+) state ${side} [^\n]* x ([0-9]+)" ${frame} x)
  set(${out_var} "${x}" PARENT_SCOPE)
endfunction()

# The first frame F of a press by side 1 (a word matching `word` in one of
# `scripts`, a regex of script numbers) whose hit on side 0 lands within 6
# frames; fails the test when there is none.
function(landed_press text scripts word out_var)
  logged_frames("${text}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern (${scripts}) [^\n]* word ${word}$" presses)
  logged_frames("${text}" "^fight-log [0-9]+ hit 1 0 " hits)
  foreach(p ${presses})
    math(EXPR until "${p} + 7")
    first_between("${hits}" ${p} ${until} hit)
    if(hit)
      set(${out_var} ${p} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no press ${word} of scripts ${scripts} landed within 6 frames:\n${text}")
endfunction()

# The dumped pictures of fight frames `frames` in the list `out_var`, from a
# run of `moves` long enough to show the last; the run's output in
# `out_var`_log.
function(dump_fight_frames moves frames out_var)
  set(dumps)
  set(last 0)
  foreach(f ${frames})
    math(EXPR d "${f} + ${dump_offset}")
    list(APPEND dumps ${d})
    if(d GREATER last)
      set(last ${d})
    endif()
  endforeach()
  list(JOIN dumps "," dump_list)
  math(EXPR length "${last} + 1")
  run_fight_script("${moves}" ${length} run_out ${ARGN} --dump-frames ${dump_list} --dump-dir ${WORK})
  set(${out_var}_log "${run_out}" PARENT_SCOPE)
  set(files)
  foreach(d ${dumps})
    padded(${d} n)
    list(APPEND files ${WORK}/frame-${n}.png)
  endforeach()
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()

# Which way side 1 faces side 0 at fight frame `frame`: `toward` -1 when
# side 0 stands left of it, else 1, and the regexes of the run nearest the
# other side in a probed row: `side1_near` for side 1's runs, `side0_near`
# for side 0's.
function(sides_facing text frame)
  side_x("${text}" 0 ${frame} x_0)
  side_x("${text}" 1 ${frame} x_1)
  if(x_1 GREATER x_0)
    set(toward -1 PARENT_SCOPE)
    set(side1_near "^[0-9]+" PARENT_SCOPE)
    set(side0_near "[0-9]+$" PARENT_SCOPE)
  else()
    set(toward 1 PARENT_SCOPE)
    set(side1_near "[0-9]+$" PARENT_SCOPE)
    set(side0_near "^[0-9]+" PARENT_SCOPE)
  endif()
endfunction()

# A run with debug switch 54 forcing attack script `script` on every
# choice: each choice line names it; the output in `out_var`, the count of
# choices in `out_var`_choices.
function(forced_run moves frames script out_var)
  math(EXPR switch "${script} + 1")
  run_fight_script("${moves}" ${frames} out ${ARGN} --test debug-switch=54:${switch})
  string(REGEX MATCHALL "cpu [0-9]+ side 1 attack [^\n]*" choices "${out}")
  if(NOT choices)
    message(FATAL_ERROR "forced to script ${script}, no choice:\n${out}")
  endif()
  foreach(line ${choices})
    if(NOT line MATCHES " attack ${script} class [0-3] level [0-7]$")
      message(FATAL_ERROR "forced to script ${script}, yet [${line}]")
    endif()
  endforeach()
  list(LENGTH choices count)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${out_var}_choices ${count} PARENT_SCOPE)
endfunction()

# How far side 1's `colour` reaches toward side 0 along row `y_to` of
# `file_to` beyond row `y_from` of `file_from`, each read at its run
# nearest side 0 (after sides_facing); a row without the colour fails.
function(reach_toward file_from y_from file_to y_to colour out_var)
  probe_frame(${file_from} from --find-row ${y_from} ${colour})
  probe_frame(${file_to} to --find-row ${y_to} ${colour})
  string(REGEX MATCH "${side1_near}" a "${from}")
  string(REGEX MATCH "${side1_near}" b "${to}")
  if(NOT a OR NOT b)
    message(FATAL_ERROR "no ${colour} at row ${y_from} of ${file_from} [${from}] or row ${y_to} of ${file_to} [${to}]")
  endif()
  math(EXPR gain "(${b} - ${a}) * ${toward}")
  set(${out_var} ${gain} PARENT_SCOPE)
endfunction()
