# Fonts, icons and other build-time assets, and the QML module plumbing that embeds them.
#
#   fenlark_qml_module(<area lib> URI <uri> [QML_FILES ...] [...])
#       makes an area library a QML module with the project's version and resource prefix, so
#       its files live under qrc:/qt/qml/<uri as path>/, and records it in FENLARK_QML_LIBS.
#   fenlark_qml_singleton_instance(<area lib> <QML name> <C++ class>)
#       declares, for qmllint and qmlcachegen, a singleton that the composition root registers
#       with qmlRegisterSingletonInstance; the C++ class itself carries QML_ANONYMOUS.
#   fenlark_target_qml_sources(<area lib> <qml files relative to the current folder>)
#       adds a subfolder's QML files to its area's module, at module level.
#   fenlark_link_qml_modules(<executable>)
#       links the shared library of every area and QML module (fenlark_modules) into the
#       executable in place of the static area libraries it names, and imports the plugins;
#       runs once all folders are read, as src/app comes before src/ui.
#   fenlark_link_modules(<executable>)
#       the same link in place of the area libraries, without the QML plugin imports.
#   fenlark_qmllint(<name> FILES <qml files>)
#       lints QML that belongs to no module (Quick Test files, render samples) as part of
#       all_qmllint, against the project's modules.
#   fenlark_add_brand_fonts(<target>), fenlark_add_lucide_icons(<target>)
#       embed the prepared brand fonts (qrc:/fenlark/fonts/) and the Lucide SVGs
#       (qrc:/fenlark/icons/lucide/) as resources of the target.

# Module output folders must end in the module's target path (Fenlark/Ui) for qmllint and
# qmlcachegen to resolve imports between our modules.
set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

set(FENLARK_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
# Debian's interpreter, which has python3-fonttools; a pyenv python3 on PATH does not.
set(FENLARK_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with fontTools for build-time font preparation")
set(FENLARK_MANROPE_DIR /usr/share/fonts/truetype/manrope CACHE PATH "Manrope TTF files (fonts-manrope)")

function(_fenlark_require_asset path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing; run scripts/setup to install the fonts and icons.")
  endif()
endfunction()

function(fenlark_qml_module target)
  qt_add_qml_module(${target} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${ARGN})
  # Byte code only: compiling qmlcachegen's C++ translation of every file cost more build time
  # than anything else the views add, for no visible difference at run time.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  set_property(GLOBAL APPEND PROPERTY FENLARK_QML_LIBS ${target})
endfunction()

# A declarative QML_SINGLETON cannot be used: Qt 6.4 would register a singleton without a factory
# under the same name and refuse the instance registered at start-up. So the instance's type is
# declared for the tools alone, in a second typeinfo file of the module's qmldir.
function(fenlark_qml_singleton_instance target name class)
  get_target_property(uri ${target} QT_QML_MODULE_URI)
  get_target_property(out_dir ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
  set(file ${target}_instances.qmltypes)
  get_property(components TARGET ${target} PROPERTY _fenlark_instance_components)
  string(APPEND components "    Component {
        name: \"${class}@${name}\"
        accessSemantics: \"reference\"
        prototype: \"${class}\"
        exports: [\"${uri}/${name} 1.0\"]
        isCreatable: false
        isSingleton: true
        exportMetaObjectRevisions: [256]
    }
")
  set_property(TARGET ${target} PROPERTY _fenlark_instance_components "${components}")
  file(CONFIGURE OUTPUT ${out_dir}/${file} CONTENT
    "import QtQuick.tooling 1.2\n\n// Generated: singletons registered as instances at start-up.\nModule {\n${components}}\n")
  get_property(listed TARGET ${target} PROPERTY _fenlark_instance_typeinfo SET)
  if(NOT listed)
    # Qt writes the qmldir from this property at the end of the folder's CMakeLists.txt.
    set_property(TARGET ${target} APPEND_STRING PROPERTY _qt_internal_qmldir_content "typeinfo ${file}\n")
    set_property(TARGET ${target} PROPERTY _fenlark_instance_typeinfo ON)
  endif()
endfunction()

# qt_target_qml_sources puts the qmlcachegen commands in the calling folder, but CMake emits a
# folder's custom commands only for targets of that folder; so a target here asks for them (and
# for the copies Qt makes of the files).
# A file given with its folder (a sub-feature's views/X.qml) keeps its bare name in the module,
# as the module's other files have.
function(fenlark_target_qml_sources target)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    get_source_file_property(alias ${file} QT_RESOURCE_ALIAS)
    if(NOT name STREQUAL file AND NOT alias)
      set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endif()
  endforeach()
  qt_target_qml_sources(${target} QML_FILES ${ARGN})
  # Qt copies each file into the module's output folder at configure time and adds a rule here
  # to copy it again when it changes; that rule, too, runs only for a target of this folder, so
  # the target below depends on the copies as well as on the byte code. Otherwise qmllint and
  # the tools read a stale copy after an edit until CMake runs again.
  get_target_property(module_dir ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
  set(outputs "")
  foreach(file IN LISTS ARGN)
    string(REGEX REPLACE "\\.(js|mjs|qml)$" "_\\1" name ${file})
    string(REGEX REPLACE "[$#?]+" "_" name ${name})
    list(APPEND outputs ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${name}.cpp)
    get_source_file_property(alias ${file} QT_RESOURCE_ALIAS)
    if(alias)
      list(APPEND outputs ${module_dir}/${alias})
    else()
      list(APPEND outputs ${module_dir}/${file})
    endif()
  endforeach()
  # Named by the folder's path: sub-features each have a views folder.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder "${folder}")
  add_custom_target(${target}_${folder}_qmlcache DEPENDS ${outputs})
  add_dependencies(${target} ${target}_${folder}_qmlcache)
endfunction()

function(fenlark_link_qml_modules target)
  # Deferred arguments are expanded when the call runs, so the name is baked in here.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _fenlark_link_qml_modules_now [[${target}]])")
endfunction()

# Every area library and QML plugin, whole, in one shared library that the programs showing the
# views link. Linked statically, each of these programs carried its own copy of all of them
# (about 90 MB a test program) and the build spent its last minutes linking the same code again.
function(_fenlark_modules_library)
  if(TARGET fenlark_modules)
    return()
  endif()
  get_property(areas GLOBAL PROPERTY FENLARK_AREA_LIBS)
  get_property(libs GLOBAL PROPERTY FENLARK_QML_LIBS)
  set(plugins "")
  foreach(lib IN LISTS libs)
    if(NOT TARGET ${lib}plugin)
      message(FATAL_ERROR "QML module ${lib} has no plugin target ${lib}plugin")
    endif()
    list(APPEND plugins ${lib}plugin)
  endforeach()
  add_library(fenlark_modules SHARED ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
  set_target_properties(fenlark_modules PROPERTIES AUTOMOC OFF)
  set(whole "")
  foreach(lib IN LISTS areas plugins)
    list(APPEND whole $<TARGET_FILE:${lib}>)
  endforeach()
  # Linked normally as well, for their own dependencies and for Qt's objects of each module (its
  # resources, byte code loader and plugin import). Nothing of it passes on to the programs.
  target_link_libraries(fenlark_modules PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive
    ${areas} ${plugins})
  # A missing dependency fails here rather than when a program starts; the sanitizer and
  # coverage runtimes come with the program.
  if(NOT FENLARK_SANITIZE AND NOT BUILD_FUZZERS)
    target_link_options(fenlark_modules PRIVATE -Wl,--no-undefined)
  endif()
  # Its calls to its own functions bind at link time: a test case's process spent about a sixth
  # of its start looking up the library's own symbols. The programs are position independent, so
  # a function's address is the same seen from either side (Qt's signal lookups compare them).
  target_link_options(fenlark_modules PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# fenlark_link_modules(<executable>): the program links the shared library in place of the
# static area libraries it names (test programs, whose cases each start a process of their own,
# load it in about the time a static program starts).
function(fenlark_link_modules target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _fenlark_link_modules_now [[${target}]])")
endfunction()

function(_fenlark_link_modules_now target)
  get_property(done TARGET ${target} PROPERTY _fenlark_links_modules)
  if(done)
    return()
  endif()
  _fenlark_modules_library()
  get_target_property(links ${target} LINK_LIBRARIES)
  set_property(TARGET ${target} PROPERTY LINK_LIBRARIES fenlark_modules ${links})
  set_property(TARGET ${target} PROPERTY _qt_object_libraries_finalizer_mode ON)
  set_property(TARGET ${target} PROPERTY _fenlark_links_modules ON)
endfunction()

function(_fenlark_link_qml_modules_now target)
  _fenlark_modules_library()
  get_property(libs GLOBAL PROPERTY FENLARK_QML_LIBS)
  # The program still names the area libraries and modules, for their headers and flags, but the
  # shared library comes first on its link line, so no member of their archives is taken; and
  # Qt leaves the modules' objects out of a target with this property.
  set(imports "")
  foreach(lib IN LISTS libs)
    get_target_property(class ${lib}plugin QT_PLUGIN_CLASS_NAME)
    target_link_libraries(${target} PRIVATE ${lib} ${lib}plugin)
    string(APPEND imports "Q_IMPORT_QML_PLUGIN(${class})\n")
  endforeach()
  _fenlark_link_modules_now(${target})
  set(out ${CMAKE_BINARY_DIR}/qml_imports/${target}_qml_imports.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
    "// Generated: the project's static QML plugins linked into ${target}.\n#include <QtQml/qqmlextensionplugin.h>\n\n${imports}")
  target_sources(${target} PRIVATE ${out})
endfunction()

function(fenlark_qmllint name)
  cmake_parse_arguments(L "" "" "FILES" ${ARGN})
  list(TRANSFORM L_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  # Not --bare: Qt's own modules come from the default import path.
  add_custom_target(${name}_qmllint
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/qmllint-retry.sh $<TARGET_FILE:Qt6::qmllint>
            -I ${QT_QML_OUTPUT_DIRECTORY} ${L_FILES}
    DEPENDS ${L_FILES} $<TARGET_NAME_IF_EXISTS:all_qmltyperegistrations>
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
  if(NOT TARGET all_qmllint)
    add_custom_target(all_qmllint)
  endif()
  add_dependencies(all_qmllint ${name}_qmllint)
endfunction()

# Manrope comes in static weights from Debian; Space Grotesk from npm as web-font subsets, whose
# latin and latin-ext parts are merged. Each weight also gets a tabular-digit twin family.
function(fenlark_add_brand_fonts target)
  execute_process(COMMAND ${FENLARK_PYTHON} -c "import fontTools.merge"
    RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
  if(fonttools_missing)
    message(FATAL_ERROR "${FENLARK_PYTHON} cannot import fontTools; run scripts/setup (python3-fonttools).")
  endif()

  set(script ${PROJECT_SOURCE_DIR}/tools/fonts/prepare_fonts.py)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
  set(space_grotesk_dir ${FENLARK_NODE_MODULES}/@fontsource/space-grotesk/files)
  file(MAKE_DIRECTORY ${out_dir})

  set(jobs
    "Manrope|200|ExtraLight" "Manrope|300|Light" "Manrope|400|Regular" "Manrope|500|Medium"
    "Manrope|600|SemiBold" "Manrope|700|Bold" "Manrope|800|ExtraBold"
    "Space Grotesk|300|Light" "Space Grotesk|400|Regular" "Space Grotesk|500|Medium"
    "Space Grotesk|600|SemiBold" "Space Grotesk|700|Bold")
  set(outputs "")
  foreach(job IN LISTS jobs)
    string(REPLACE "|" ";" parts "${job}")
    list(GET parts 0 family)
    list(GET parts 1 weight)
    list(GET parts 2 style)
    if(family STREQUAL "Manrope")
      set(sources ${FENLARK_MANROPE_DIR}/Manrope-${style}.ttf)
    else()
      set(sources
        ${space_grotesk_dir}/space-grotesk-latin-${weight}-normal.woff
        ${space_grotesk_dir}/space-grotesk-latin-ext-${weight}-normal.woff)
    endif()
    foreach(source IN LISTS sources)
      _fenlark_require_asset(${source})
    endforeach()
    string(REPLACE " " "" stem "${family}")
    set(plain ${out_dir}/${stem}-${style}.ttf)
    set(tabular ${out_dir}/${stem}Tabular-${style}.ttf)
    add_custom_command(OUTPUT ${plain} ${tabular}
      COMMAND ${FENLARK_PYTHON} ${script} --family ${family} --weight ${weight} --out ${plain}
        --tabular-family "${family} Tabular" --tabular-out ${tabular} ${sources}
      DEPENDS ${script} ${sources}
      COMMENT "Preparing font ${family} ${style}"
      VERBATIM)
    list(APPEND outputs ${plain} ${tabular})
  endforeach()

  qt_add_resources(${target} fenlark_fonts PREFIX /fenlark/fonts BASE ${out_dir} FILES ${outputs})
endfunction()

function(fenlark_add_lucide_icons target)
  set(icons_dir ${FENLARK_NODE_MODULES}/lucide-static/icons)
  _fenlark_require_asset(${icons_dir})
  file(GLOB icons CONFIGURE_DEPENDS ${icons_dir}/*.svg)
  if(NOT icons)
    message(FATAL_ERROR "${icons_dir} holds no SVG files; run scripts/setup.")
  endif()
  qt_add_resources(${target} lucide_icons PREFIX /fenlark/icons/lucide BASE ${icons_dir} FILES ${icons})
endfunction()
