# Finds FLINT (Debian: libflint-dev), which installs no CMake package of its own, and defines
# the imported target FLINT::flint. FLINT's interface is built on GMP's types (its headers
# include gmp.h), so the target brings GMP too. Only the benchmarks use it.
find_path(FLINT_INCLUDE_DIR flint/fmpq_mat.h)
find_library(FLINT_LIBRARY flint)
find_library(FLINT_GMP_LIBRARY gmp)
mark_as_advanced(FLINT_INCLUDE_DIR FLINT_LIBRARY FLINT_GMP_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FLINT REQUIRED_VARS FLINT_LIBRARY FLINT_GMP_LIBRARY FLINT_INCLUDE_DIR)

if(FLINT_FOUND AND NOT TARGET FLINT::flint)
  add_library(FLINT::flint UNKNOWN IMPORTED)
  set_target_properties(FLINT::flint PROPERTIES IMPORTED_LOCATION "${FLINT_LIBRARY}"
                                                INTERFACE_INCLUDE_DIRECTORIES "${FLINT_INCLUDE_DIR}"
                                                INTERFACE_LINK_LIBRARIES "${FLINT_GMP_LIBRARY}")
endif()
