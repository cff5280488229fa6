# Runs COMMAND (arguments separated by "|") and fails unless it exits with EXPECTED_EXIT; what
# the command printed is passed on, so that the test can also match its message.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "wrong exit code: ${result} instead of ${EXPECTED_EXIT}")
endif()
