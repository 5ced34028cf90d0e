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

# Side `side`'s x as its last fight-log state line up to fight frame
# `frame` gave it.
function(side_x text side frame out_var)
  string(REGEX MATCHALL "fight-log [0-9]+ state ${side} [^\n]* x [0-9]+" states "${text}")
  set(x)
  foreach(line ${states})
    string(REGEX MATCH "^fight-log ([0-9]+) .* x ([0-9]+)$" _ "${line}")
    if(CMAKE_MATCH_1 GREATER frame)
      break()
    endif()
    set(x ${CMAKE_MATCH_2})
  endforeach()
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
# run of `moves` long enough to show the last.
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
  run_fight_script("${moves}" ${length} _ ${ARGN} --dump-frames ${dump_list} --dump-dir ${WORK})
  set(files)
  foreach(d ${dumps})
    padded(${d} n)
    list(APPEND files ${WORK}/frame-${n}.png)
  endforeach()
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()
