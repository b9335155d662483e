# Finds GMP with its C++ interface (Debian: libgmp-dev), which installs no CMake package of its
# own, and defines the imported target GMP::gmpxx: gmpxx.h and the libraries gmpxx and gmp. The
# library never needs it; the tests and examples of the unbounded types use it where found.
find_path(GMP_INCLUDE_DIR gmpxx.h)
find_library(GMP_GMPXX_LIBRARY gmpxx)
find_library(GMP_LIBRARY gmp)
mark_as_advanced(GMP_INCLUDE_DIR GMP_GMPXX_LIBRARY GMP_LIBRARY)

# The C++ library is compiled for one standard library (Debian's for libstdc++): a build with
# another, libc++ say, cannot link its <<, and finds no GMP.
if(GMP_INCLUDE_DIR AND GMP_GMPXX_LIBRARY AND GMP_LIBRARY)
  include(CheckCXXSourceCompiles)
  include(CMakePushCheckState)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_INCLUDES ${GMP_INCLUDE_DIR})
  set(CMAKE_REQUIRED_LIBRARIES ${GMP_GMPXX_LIBRARY} ${GMP_LIBRARY})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include <gmpxx.h>
#include <iostream>
int main() { std::cout << mpz_class(1) << mpq_class(1, 2); }" GMP_CXX_LINKS)
  cmake_pop_check_state()
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(GMP REQUIRED_VARS GMP_GMPXX_LIBRARY GMP_LIBRARY GMP_INCLUDE_DIR GMP_CXX_LINKS)

if(GMP_FOUND AND NOT TARGET GMP::gmpxx)
  add_library(GMP::gmp UNKNOWN IMPORTED)
  set_target_properties(GMP::gmp PROPERTIES IMPORTED_LOCATION "${GMP_LIBRARY}"
                                            INTERFACE_INCLUDE_DIRECTORIES "${GMP_INCLUDE_DIR}")
  add_library(GMP::gmpxx UNKNOWN IMPORTED)
  set_target_properties(GMP::gmpxx PROPERTIES IMPORTED_LOCATION "${GMP_GMPXX_LIBRARY}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${GMP_INCLUDE_DIR}"
                                              INTERFACE_LINK_LIBRARIES GMP::gmp)
endif()
