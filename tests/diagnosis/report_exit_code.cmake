# Runs the command given as -DCOMMAND=program|arg|arg..., then prints its standard output, its
# standard error and "exit code: N", so that one regular expression checks the messages and the
# exact code together.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${out}${err}exit code: ${code}")
