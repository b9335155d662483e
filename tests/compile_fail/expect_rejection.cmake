# Compiles SOURCE twice: as it stands it must compile; with LEAVE_OUT defined it must fail, and
# the first lines of the compiler's diagnostic must name CONCEPT (a concept, or the rule that a
# static_assert or a deleted overload states), so that the reader meets the cause at once.
#   cmake -DCOMPILER=... -DFLAGS=... -DSOURCE=... -DCONCEPT=... -P expect_rejection.cmake
separate_arguments(flags NATIVE_COMMAND "${FLAGS}")
execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only ${SOURCE} RESULT_VARIABLE status ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile even with the operation in place:\n${output}")
endif()
execute_process(COMMAND ${COMPILER} ${flags} -DLEAVE_OUT -fsyntax-only ${SOURCE} RESULT_VARIABLE status
                ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles without the operation")
endif()
# The first lines, taken by position: the output holds semicolons, so it is no CMake list.
set(first_lines "")
set(rest "${output}")
foreach(line RANGE 1 10)
  string(FIND "${rest}" "\n" end)
  if(end EQUAL -1)
    string(APPEND first_lines "${rest}")
    break()
  endif()
  math(EXPR next "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${next} text)
  string(APPEND first_lines "${text}")
  string(SUBSTRING "${rest}" ${next} -1 rest)
endforeach()
# The concept's own name, not a longer name that contains it (ElementOf, FieldElement).
if(NOT first_lines MATCHES "[^A-Za-z_]${CONCEPT}[^A-Za-z_]")
  message(FATAL_ERROR "the first lines of the diagnostic do not name ${CONCEPT}:\n${output}")
endif()
