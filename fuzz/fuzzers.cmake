# Included by the top CMakeLists.txt for the fuzzing build (clang,
# libFuzzer, -DKOVAL_FUZZ=ON): a target per reader of stored data,
# each seeded by the disc builder (one file or record of each kind the demo
# disc holds, and the tests' small fixtures) into seeds/NAME, with the game
# library compiled with the fuzzer's instrumentation; no host program.
set(KOVAL_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)
set(KOVAL_SEEDS_DIR ${CMAKE_BINARY_DIR}/seeds)
add_custom_command(
  OUTPUT ${KOVAL_SEEDS_DIR}/seeds.stamp
  COMMAND koval_mkdisc ${KOVAL_MANIFEST} ${KOVAL_DISC_DIR} ${CMAKE_BINARY_DIR}/fuzz_tables.cpp ${KOVAL_SEEDS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KOVAL_SEEDS_DIR}/seeds.stamp
  DEPENDS koval_mkdisc ${KOVAL_MANIFEST}
  COMMENT "Writing the fuzzers' seeds")
# The seeds whose writer is the game's own (a replay as the card saves it)
# come from the game library.
add_executable(koval_game_seeds ${KOVAL_FUZZ_DIR}/game_seeds.cpp)
target_link_libraries(koval_game_seeds PRIVATE koval_game)
target_link_options(koval_game_seeds PRIVATE -fsanitize=address,undefined)
add_custom_command(
  OUTPUT ${KOVAL_SEEDS_DIR}/game_seeds.stamp
  COMMAND koval_game_seeds ${KOVAL_SEEDS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KOVAL_SEEDS_DIR}/game_seeds.stamp
  DEPENDS koval_game_seeds
  COMMENT "Writing the fuzzers' seeds that the game writes")
add_custom_target(fuzz_seeds ALL DEPENDS ${KOVAL_SEEDS_DIR}/seeds.stamp ${KOVAL_SEEDS_DIR}/game_seeds.stamp)
# Both rules write the disc folder: one after the other.
add_dependencies(fuzz_seeds demo_disc)
# The trajectory tables are computed while compiling, past clang's
# default step limit. Line tables serve the fuzzer's reports.
target_compile_options(koval_game PRIVATE -fsanitize=fuzzer-no-link,address,undefined
  -fno-sanitize-recover=undefined -fconstexpr-steps=1000000000 -g1)
enable_testing()

# The demo disc's folder, the one path of this build a fuzzer needs.
add_library(koval_fuzz_paths STATIC ${KOVAL_FUZZ_DIR}/fuzz_paths.cpp)
target_include_directories(koval_fuzz_paths PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(koval_fuzz_paths PRIVATE KOVAL_FUZZ_DISC="${KOVAL_DISC_DIR}")

# koval_fuzzer(NAME RUNS) builds fuzz/NAME_fuzz.cpp into NAME_fuzz and adds
# the test fuzz.NAME: RUNS inputs from a fresh copy of seeds/NAME, with
# fuzz/NAME.dict when there is one; any finding fails it.
function(koval_fuzzer name runs)
  add_executable(${name}_fuzz ${KOVAL_FUZZ_DIR}/${name}_fuzz.cpp)
  target_link_libraries(${name}_fuzz PRIVATE koval_game koval_fuzz_paths)
  target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g1)
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  set(dict "")
  if(EXISTS ${KOVAL_FUZZ_DIR}/${name}.dict)
    set(dict ${KOVAL_FUZZ_DIR}/${name}.dict)
  endif()
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND}
      "-DDEFINES=FUZZER=$<TARGET_FILE:${name}_fuzz>|SEEDS=${KOVAL_SEEDS_DIR}/${name}|RUNS=${runs}|DICT=${dict}"
      -DSCRIPT=${KOVAL_FUZZ_DIR}/run_fuzzer.cmake -DWORK_BASE=${CMAKE_BINARY_DIR}/work
      -P ${CMAKE_SOURCE_DIR}/tests/in_work_folder.cmake)
  # Among the longest tests where the test build runs it (./test.sh).
  set_tests_properties(fuzz.${name} PROPERTIES COST 1000)
endfunction()

koval_fuzzer(charset_check 2000)
koval_fuzzer(replay 15000)
koval_fuzzer(input_script 250000)
koval_fuzzer(archive 20000)
koval_fuzzer(decompress 90000)
koval_fuzzer(picture 12500)
koval_fuzzer(tim2 80000)
koval_fuzzer(apx 80000)
koval_fuzzer(bmp 150000)
koval_fuzzer(pic 60000)
koval_fuzzer(colour 80000)
koval_fuzzer(texgroup 700)
koval_fuzzer(stage_bg 20000)
koval_fuzzer(stream 15000)
koval_fuzzer(sound_driver 1750)
