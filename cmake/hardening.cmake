# Debian's hardening, in one place; included by the top-level CMakeLists.txt
# before any target.
#
# Position-independent programs in every build: CMake compiles each
# executable as -fPIE and links it as -pie (POSITION_INDEPENDENT_CODE, which
# check_pie_supported lets reach the link). The static libraries link only
# into these programs and are compiled as they are, as position-independent
# executable code, the compiler's own default on Debian: the -fPIC that
# POSITION_INDEPENDENT_CODE gives a library would make the engine's calls
# interposable and cost it inlining in its hot loops.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(FATAL_ERROR "The C++ linker cannot make position-independent executables:\n${pie_output}")
endif()

# The rest for the optimised builds that ship: read-only relocations bound
# at start-up (-z now), stack protector, and fortified C library calls (these
# need optimisation, and are left to the sanitizers in their builds, whose
# interceptors they would bypass).
set(zembra_optimised "$<CONFIG:Release,RelWithDebInfo>")
add_compile_options("$<${zembra_optimised}:-fstack-protector-strong>")
add_link_options("$<${zembra_optimised}:LINKER:-z,relro;LINKER:-z,now>")
if(NOT ZEMBRA_SANITIZE)
  add_compile_options("$<${zembra_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# Run when the top-level directory is done: the static libraries of every
# directory below it keep the compiler's position-independent executable code.
function(zembra_libraries_as_programs dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zembra_libraries_as_programs("${subdir}")
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL zembra_libraries_as_programs
               "${CMAKE_SOURCE_DIR}")
