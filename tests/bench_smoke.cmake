# Every benchmark of the optimised build run once, as briefly as the
# library allows, so that a benchmark whose set-up no longer reaches what
# it measures fails here: a benchmark that stops with an error, or a
# program that ends badly or runs none, fails the test.
if(NOT EXISTS "${BENCHMARKS}")
  message(FATAL_ERROR "no benchmark program at ${BENCHMARKS} (./test.sh builds build/bench/benchmarks/koval_benchmarks)")
endif()
execute_process(COMMAND ${BENCHMARKS} --benchmark_min_time=1e-9 --benchmark_color=false
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "[^\n]*ERROR OCCURRED[^\n]*" errors "${out}")
if(errors)
  list(JOIN errors "\n" errors)
  message(FATAL_ERROR "benchmarks stopped with errors:\n${errors}")
endif()
if(NOT rc EQUAL 0 OR NOT out MATCHES "\nBM_")
  message(FATAL_ERROR "the benchmarks: exit status ${rc}\n${out}\n${err}")
endif()
