# Unity builds: each target's C++ files compile in batches, one translation unit per batch. Most
# of a small file's compile time is fixed cost (loading the precompiled headers, instantiating
# the same Qt and GoogleTest templates), which a batch pays once.
#
# The batches are written here rather than by CMake's UNITY_BUILD, which (in 3.25) includes each
# file by its absolute path: __FILE__ then names the checkout, so no clone could reuse another's
# compiler cache. Ours include each file relative to the batch, below the build folder.
#
# Runs once every folder has been read, over every target of the project. A file stays out of
# the batches when it has SKIP_UNITY_BUILD_INCLUSION, SKIP_PRECOMPILE_HEADERS or compile settings
# of its own, or when two targets of one folder share it (the batch takes the file from the
# folder, so the other target would lose it). Touching a file rebuilds its batch.

option(FENLARK_UNITY_BUILD "Compile each target's sources in batches" ON)
set(FENLARK_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")
# A target whose files are heavy sets its own FENLARK_UNITY_BATCH_SIZE property, so that no batch
# grows past about 20 CPU-seconds.

function(_fenlark_unity_collect dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _fenlark_unity_collect(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target's C++ files that may go in a batch, as absolute paths.
function(_fenlark_unity_candidates target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(candidates "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    set(own_settings FALSE)
    foreach(property HEADER_FILE_ONLY SKIP_UNITY_BUILD_INCLUSION SKIP_PRECOMPILE_HEADERS
        COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_settings TRUE)
      endif()
    endforeach()
    if(NOT own_settings)
      list(APPEND candidates ${path})
    endif()
  endforeach()
  set(${out} ${candidates} PARENT_SCOPE)
endfunction()

function(_fenlark_unity_batch target files)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unity_dir ${binary_dir}/${target}_unity)
  get_target_property(size ${target} FENLARK_UNITY_BATCH_SIZE)
  if(NOT size)
    set(size ${FENLARK_UNITY_BATCH_SIZE})
  endif()
  set(batch "")
  set(index 0)
  list(LENGTH files count)
  set(position 0)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${unity_dir} ${file})
    string(APPEND batch "#include \"${relative}\"\n")
    math(EXPR position "${position} + 1")
    math(EXPR filled "${position} % ${size}")
    if(filled EQUAL 0 OR position EQUAL count)
      math(EXPR index "${index} + 1")
      set(unity_file ${unity_dir}/batch_${index}.cpp)
      file(CONFIGURE OUTPUT ${unity_file} CONTENT "// Generated: one unity batch of ${target}.\n${batch}")
      target_sources(${target} PRIVATE ${unity_file})
      # GCC takes the batch's files for headers and warns when a class of one holds a type of
      # its anonymous namespace; each batch is one translation unit, so that cannot clash.
      set_source_files_properties(${unity_file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON
                                  COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      set(batch "")
    endif()
  endforeach()
  set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

function(_fenlark_unity_build_all)
  _fenlark_unity_collect(${PROJECT_SOURCE_DIR} targets)
  set(compiled "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    list(APPEND compiled ${target})
    _fenlark_unity_candidates(${target} _fenlark_unity_${target})
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(file IN LISTS _fenlark_unity_${target})
      string(MD5 key "${source_dir}|${file}")
      if(DEFINED _fenlark_unity_uses_${key})
        set(_fenlark_unity_uses_${key} 2)
      else()
        set(_fenlark_unity_uses_${key} 1)
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS compiled)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files "")
    foreach(file IN LISTS _fenlark_unity_${target})
      string(MD5 key "${source_dir}|${file}")
      if(_fenlark_unity_uses_${key} EQUAL 1)
        list(APPEND files ${file})
      endif()
    endforeach()
    list(LENGTH files count)
    if(count GREATER 1)
      _fenlark_unity_batch(${target} "${files}")
    endif()
  endforeach()
endfunction()

# Other deferred calls at the top level add sources too (the QML plugin imports); going to the
# end of the queue once more lets the batches see them.
function(_fenlark_unity_defer)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _fenlark_unity_build_all)
endfunction()

if(FENLARK_UNITY_BUILD)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _fenlark_unity_defer)
endif()
