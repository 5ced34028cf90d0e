# The sound probe's byte commands through the remote calls: a looping
# 440 Hz wave started at pan 32 in the probe's frame 10 and keyed off in
# frame 70 with a 30-frame release, then a 1 s 660 Hz stream from memory
# from frame 100. The run plays up to the block after the stream's end.
include(${CMAKE_CURRENT_LIST_DIR}/wav_blocks.cmake)
set(args --headless --frames 170 --test sound-probe --test sound-log --test audio-hash)
foreach(run first second)
  execute_process(COMMAND ${KOVAL} ${args} --save-dir ${WORK}/save-${run} --dump-audio ${WORK}/${run}.wav
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${rc}: ${err}")
  endif()
  set(${run}_out "${out}")
endforeach()
if(NOT first_out STREQUAL second_out)
  message(FATAL_ERROR "two runs differ:\n[${first_out}]\n[${second_out}]")
endif()
file(SHA256 ${WORK}/first.wav first_wav)
file(SHA256 ${WORK}/second.wav second_wav)
if(NOT first_wav STREQUAL second_wav)
  message(FATAL_ERROR "two runs dump different sound")
endif()

# Every block from the start to the stream's end is loud, the release's
# last one too; the tone peaks at its full amplitude on the left (12,000,
# one more between its frames as the resampler rounds it).
if(NOT first_out MATCHES "\naudio-hash [0-9a-f]+ blocks 170 loud 150 peak 12001\n")
  message(FATAL_ERROR "audio-hash line: [${first_out}]")
endif()

# The events fall on the VSyncs the schedule gives from the start's.
if(NOT first_out MATCHES "\nsound-log ([0-9]+) start 0 bank 0 note 60 addr 0x5020 rate 32000 gain 127 pan 32 cents 0 id1 5 id2 0\n")
  message(FATAL_ERROR "no start line: [${first_out}]")
endif()
set(start ${CMAKE_MATCH_1})
math(EXPR release "${start} + 60")
math(EXPR end "${release} + 30")
math(EXPR music "${start} + 90")
# 48,000 frames are 60 blocks: the last is consumed in block 60 (status 4),
# and the end shows at the next VSync.
math(EXPR music_end "${music} + 60")
foreach(line "${start} transfer 0x5020 1616" "${release} release 0" "${end} end 0"
    "${music} music start memory 192032" "${music_end} music end")
  string(FIND "${first_out}" "\nsound-log ${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"sound-log ${line}\" in:\n${first_out}")
  endif()
endforeach()

# A command is heard in the block of its own frame's VSync wait: the start
# logged at VSync S sounds from the dump's block S (counted from 0, mixed
# in the wait that makes the count S + 1), the block before it silent.
math(EXPR before "(${start} - 1) * 3200 + 44")
file(READ ${WORK}/first.wav hex OFFSET ${before} LIMIT 3200 HEX)
if(NOT hex MATCHES "^0+$")
  message(FATAL_ERROR "the block before the start's already sounds")
endif()
channel_sums(${WORK}/first.wav ${start} l0 r0 rises0)
if(l0 LESS 400000)
  message(FATAL_ERROR "the start's block: left ${l0}")
endif()
# The tone at pan 32: the left at full gain, the right at half.
channel_sums(${WORK}/first.wav ${start}+20 l r rises)
math(EXPR twice "2 * ${r}")
math(EXPR off "${l} - ${twice}")
if(r LESS 400000 OR off GREATER 800 OR off LESS -800 OR rises LESS 7 OR rises GREATER 8)
  message(FATAL_ERROR "the tone's channels: left ${l}, right ${r}, ${rises} rises")
endif()
# Half-way through the release it has fallen to about half.
channel_sums(${WORK}/first.wav ${release}+15 l2 r2 rises2)
math(EXPR share "100 * ${l2} / ${l}")
if(share LESS 40 OR share GREATER 60)
  message(FATAL_ERROR "the release half-way: left ${l2} against ${l}")
endif()
# The stream, centred and higher.
channel_sums(${WORK}/first.wav ${music}+30 l3 r3 rises3)
if(l3 LESS 400000 OR NOT l3 EQUAL r3 OR rises3 LESS 10 OR rises3 GREATER 11)
  message(FATAL_ERROR "the stream's channels: left ${l3}, right ${r3}, ${rises3} rises")
endif()
