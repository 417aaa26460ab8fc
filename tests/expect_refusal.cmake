# Runs a scenario script that the game must refuse (or fail): the script's first line names the exit
# code, `# exit N`, and the output must point at the line, `FILE:LINE:`.
#   cmake -DGAME=path/to/kerbside -DSCRIPT=path/to/script.scn-fails [-DLAUNCHER=node] -P expect_refusal.cmake
# LAUNCHER, when set, runs the game (the browser build's test program runs under node).
if(NOT GAME OR NOT SCRIPT)
  message(FATAL_ERROR "usage: cmake -DGAME=... -DSCRIPT=... -P expect_refusal.cmake")
endif()
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^# exit ([0-9]+)")
  message(FATAL_ERROR "${SCRIPT}: the first line must be '# exit N', the exit code the game must give")
endif()
set(expected_code "${CMAKE_MATCH_1}")
string(REPLACE " " ";" launcher "${LAUNCHER}")
execute_process(COMMAND ${launcher} "${GAME}" --headless --script "${SCRIPT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
if(NOT code STREQUAL expected_code)
  message(FATAL_ERROR "${SCRIPT}: exit ${code}, expected ${expected_code}; output:\n${output}")
endif()
string(FIND "${output}" "${SCRIPT}:" at)
if(at EQUAL -1 OR NOT output MATCHES ":[0-9]+: ")
  message(FATAL_ERROR "${SCRIPT}: the output does not point at FILE:LINE:; output:\n${output}")
endif()
message(STATUS "${SCRIPT}: exit ${code} as expected: ${output}")
