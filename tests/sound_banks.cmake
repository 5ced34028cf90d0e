# A versus fight's sound banks: the system bank goes to SPU memory during
# start-up, before the first frame of the loop, and the fight's loads send
# side 0's character 11 and side 1's character 2 to their banks' places.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
run_versus_fight("" 350 out --test sound-log)
string(REGEX MATCHALL "sound-log [0-9]+ [^\n]*" lines "${out}")
list(GET lines 0 reset)
list(GET lines 1 system)
if(NOT reset MATCHES "^sound-log [0-9]+ reset$" OR NOT system MATCHES "^sound-log ([0-9]+) transfer 0x5020 1343776$")
  message(FATAL_ERROR "start-up's sound: [${reset}] [${system}]")
endif()
# Start-up's frames: the read, then the transfer's wait; the loop starts after.
if(CMAKE_MATCH_1 GREATER 5)
  message(FATAL_ERROR "the system bank went out at VSync ${CMAKE_MATCH_1}, after start-up")
endif()

# The archive's directory gives each bank file's size: file N's entry at
# 8 + 8 N, its size the second word.
function(archive_size file out_var)
  math(EXPR at "8 + 8 * ${file} + 4")
  file(READ ${DISC}/KOVAL/TUMVEL.AFS hex OFFSET ${at} LIMIT 4 HEX)
  string(SUBSTRING ${hex} 0 2 b0)
  string(SUBSTRING ${hex} 2 2 b1)
  string(SUBSTRING ${hex} 4 2 b2)
  string(SUBSTRING ${hex} 6 2 b3)
  math(EXPR size "0x${b3}${b2}${b1}${b0}")
  set(${out_var} ${size} PARENT_SCOPE)
endfunction()
archive_size(1141 side0)
archive_size(1132 side1)
foreach(line "transfer 0x14d140 ${side0}" "transfer 0x19e890 ${side1}")
  if(NOT out MATCHES "\nsound-log [0-9]+ ${line}\n")
    message(FATAL_ERROR "no [${line}] in:\n${out}")
  endif()
endforeach()
