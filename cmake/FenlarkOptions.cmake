# Compiler settings and helpers shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
# A launcher given on the command line (scripts/measure-build) takes the place of the cache.
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(fenlark_options INTERFACE)
target_compile_options(fenlark_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(fenlark_options INTERFACE
  QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS)

# Test programs' own code is compiled for build speed: what they exercise lives in the area
# libraries, which keep the build type's optimisation, while -O2 on test bodies, fixtures and
# fakes cost a fifth of each test file's compile time and bought nothing. The tests' precompiled
# headers carry the same level, so they still fit.
add_library(fenlark_test_options INTERFACE)
target_compile_options(fenlark_test_options INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)

# How much debug information the build type's -g carries. "lines" (-g1) keeps functions, files
# and lines for backtraces and sanitizer reports, but objects shrink about fourfold and each
# file compiles about a quarter faster; scripts/test builds that way. "none" drops it all.
set(FENLARK_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
set_property(CACHE FENLARK_DEBUG_INFO PROPERTY STRINGS full lines none)
if(FENLARK_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(FENLARK_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(NOT FENLARK_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "FENLARK_DEBUG_INFO is full, lines or none, not ${FENLARK_DEBUG_INFO}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/FenlarkUnity.cmake)

# lld links the test programs about four times faster than the default linker, which matters
# with dozens of them; scripts/setup installs it, and any other linker still works.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FENLARK_HAVE_LLD)
if(FENLARK_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Most of each test program is debug information, copied whole into every one of them: compressed,
# a build tree takes about half the disk for about half a second more a link.
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib FENLARK_HAVE_COMPRESSED_DEBUG)
if(FENLARK_HAVE_COMPRESSED_DEBUG AND NOT FENLARK_DEBUG_INFO STREQUAL "none")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# The fuzz build: every library carries coverage instrumentation, so the fuzzers see the code
# they reach in it; only the fuzz targets link libFuzzer itself.
if(BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(FENLARK_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()

# Adds every direct subfolder of the current source folder that has a CMakeLists.txt.
macro(fenlark_add_subfolders)
  file(GLOB _fenlark_subs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_fenlark_sub IN LISTS _fenlark_subs)
    if(IS_DIRECTORY ${_fenlark_sub} AND EXISTS ${_fenlark_sub}/CMakeLists.txt)
      add_subdirectory(${_fenlark_sub})
    endif()
  endforeach()
endmacro()

# One static library per area; its subfolders add their sources with target_sources.
function(fenlark_area name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC fenlark_options)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  fenlark_use_library_pch(${name})
  set_property(GLOBAL APPEND PROPERTY FENLARK_AREA_LIBS ${name})
endfunction()
