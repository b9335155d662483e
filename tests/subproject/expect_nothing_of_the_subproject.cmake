# Fails naming every program of LIST (lines <target>=<file>) whose file exists, and every file
# that an install of the parent's build in BINARY_DIR puts into a scratch prefix: the parent
# installs nothing of its own, so all of them would be the subproject's.
#   cmake -DLIST=... -DBINARY_DIR=... -P expect_nothing_of_the_subproject.cmake
file(STRINGS ${LIST} entries)
set(built "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "=.*" "" target "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
  if(EXISTS "${file}")
    list(APPEND built ${target})
  endif()
endforeach()
if(built)
  list(JOIN built " " built)
  message(FATAL_ERROR "the parent's all built programs of the subproject: ${built}")
endif()

set(prefix ${BINARY_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix} COMMAND_ERROR_IS_FATAL ANY
                OUTPUT_QUIET)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
if(installed)
  list(JOIN installed " " installed)
  message(FATAL_ERROR "the parent's install installed files of the subproject: ${installed}")
endif()
