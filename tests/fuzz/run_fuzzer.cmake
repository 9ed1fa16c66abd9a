# Configures and builds standalone/ with clang++ into BINARY_DIR, then runs
# the fuzzer for FUZZ_SECONDS on a corpus kept in BINARY_DIR, seeded from
# corpus/. Called by ctest with -DSOURCE_DIR -DBINARY_DIR -DCLANGXX
# -DGENERATOR -DFUZZ_SECONDS.

function(run_step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run_step(${CMAKE_COMMAND} -S ${SOURCE_DIR}/standalone -B ${BINARY_DIR} -G ${GENERATOR}
         -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=Debug)
run_step(${CMAKE_COMMAND} --build ${BINARY_DIR})

file(MAKE_DIRECTORY ${BINARY_DIR}/corpus ${BINARY_DIR}/artifacts)
run_step(${BINARY_DIR}/compute_parameters_fuzzer
         ${BINARY_DIR}/corpus ${SOURCE_DIR}/corpus
         -dict=${SOURCE_DIR}/compute_parameters.dict
         -max_total_time=${FUZZ_SECONDS}
         -max_len=256
         -print_final_stats=1
         -artifact_prefix=${BINARY_DIR}/artifacts/)
