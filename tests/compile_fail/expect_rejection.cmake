# Compiles SOURCE twice: as it stands it must compile; with LEAVE_OUT defined it must fail, and
# the compiler's diagnostic must name CONCEPT.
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
# The concept's own name, not a longer name that contains it (ElementOf, FieldElement).
if(NOT output MATCHES "[^A-Za-z_]${CONCEPT}[^A-Za-z_]")
  message(FATAL_ERROR "the diagnostic does not name ${CONCEPT}:\n${output}")
endif()
