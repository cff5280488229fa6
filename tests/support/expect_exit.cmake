# Runs a command and checks its exit code and, when OUTPUT_MATCHES is given, that its standard
# output followed by its standard error matches that pattern:
#   cmake -DEXIT_CODE=N [-DOUTPUT_MATCHES=REGEX] -P expect_exit.cmake -- COMMAND [ARGUMENTS...]
set(command)
set(afterSeparator FALSE)
math(EXPR lastArgument "${CMAKE_ARGC} - 1")
foreach(i RANGE ${lastArgument})
  if(afterSeparator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(afterSeparator TRUE)
  endif()
endforeach()
# Captured apart and joined in a fixed order: a shared pipe would interleave them by buffering.
execute_process(COMMAND ${command} RESULT_VARIABLE exitCode OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
set(output "${output}${errors}")
if(NOT exitCode STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${exitCode}, expected ${EXIT_CODE}; output:\n${output}")
endif()
if(DEFINED OUTPUT_MATCHES AND NOT output MATCHES "${OUTPUT_MATCHES}")
  message(FATAL_ERROR "output does not match '${OUTPUT_MATCHES}':\n${output}")
endif()
