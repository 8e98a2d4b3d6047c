# Compiler settings and helpers shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(fenlark_options INTERFACE)
target_compile_options(fenlark_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(fenlark_options INTERFACE
  QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS)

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
endfunction()
