# Precompiled headers. Most of a file's compile time went to parsing Qt, the standard library
# and, in tests, GoogleTest and simdjson; each set is parsed once here and reused by every
# library and test program. The compiler falls back to the plain headers, silently, when a
# target's flags do not match; -Winvalid-pch in a build shows where that happens. Headers whose
# meaning depends on per-target macros (Qt Test's data folders) stay out.

set(_fenlark_pch_common
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QPointer>
  <QtCore/QDateTime> <QtCore/QAbstractListModel> <QtCore/QCoreApplication> <QtCore/QTimer>
  <QtCore/QHash> <QtCore/QSettings>
  <algorithm> <array> <atomic> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional> <set>
  <string> <string_view> <tuple> <type_traits> <utility> <variant> <vector>)

add_library(fenlark_pch_lib STATIC ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
target_link_libraries(fenlark_pch_lib PRIVATE fenlark_options Qt6::Core)
target_precompile_headers(fenlark_pch_lib PRIVATE ${_fenlark_pch_common})

# A library of the project parses the common set once.
function(fenlark_use_library_pch target)
  target_precompile_headers(${target} REUSE_FROM fenlark_pch_lib)
endfunction()

# Tests add GoogleTest, Qt Gui and simdjson. No test uses GoogleMock; carrying it here made every
# test file load a larger set.
function(fenlark_add_test_pch)
  find_package(GTest REQUIRED)
  add_library(fenlark_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
  target_link_libraries(fenlark_pch_test PRIVATE fenlark_options fenlark_test_options Qt6::Core Qt6::Gui GTest::gtest
    PkgConfig::SIMDJSON)
  target_precompile_headers(fenlark_pch_test PRIVATE ${_fenlark_pch_common}
    <QtGui/QGuiApplication> <gtest/gtest.h> <simdjson.h>)
endfunction()

function(fenlark_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM fenlark_pch_test)
endfunction()

# Qt's glue of each QML module (the plugin class, the plugin's import and the byte code's loader)
# compiles outside the batches, one small file a target, and parsing Qt QML's headers was most
# of each file's few seconds. The plugin's files are compiled with QT_STATICPLUGIN, which Qt's
# plugin header reads, so they have a set of their own.
set(_fenlark_pch_qml_plugin <QtCore/QtPlugin> <QtQml/qqmlextensionplugin.h>)
set(_fenlark_pch_qml_loader <QtQml/qqmlprivate.h> <QtCore/qdir.h> <QtCore/qurl.h> <QtCore/qhash.h>
  <QtCore/qstring.h>)

add_library(fenlark_pch_qml_plugin STATIC ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
target_link_libraries(fenlark_pch_qml_plugin PRIVATE fenlark_options Qt6::Qml)
target_compile_definitions(fenlark_pch_qml_plugin PRIVATE QT_PLUGIN QT_STATICPLUGIN)
target_precompile_headers(fenlark_pch_qml_plugin PRIVATE ${_fenlark_pch_qml_plugin})
set_target_properties(fenlark_pch_qml_plugin PROPERTIES AUTOMOC OFF)

add_library(fenlark_pch_qml_loader STATIC ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
target_link_libraries(fenlark_pch_qml_loader PRIVATE fenlark_options Qt6::Qml)
target_precompile_headers(fenlark_pch_qml_loader PRIVATE ${_fenlark_pch_qml_loader})
set_target_properties(fenlark_pch_qml_loader PROPERTIES AUTOMOC OFF)

# Runs once every folder has been read: the loader's target is made with the module's first QML
# file. Only the plugin class has a Q_OBJECT; moc's file of its target is empty, so it stays
# without the headers, and the other glue targets (and the modules' resource targets) need no
# moc run at all.
function(_fenlark_qml_glue_pch)
  get_property(libs GLOBAL PROPERTY FENLARK_QML_LIBS)
  foreach(lib IN LISTS libs)
    target_precompile_headers(${lib}plugin REUSE_FROM fenlark_pch_qml_plugin)
    get_target_property(binary_dir ${lib}plugin BINARY_DIR)
    set_source_files_properties(${binary_dir}/${lib}plugin_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${lib}plugin PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_precompile_headers(${lib}plugin_init REUSE_FROM fenlark_pch_qml_plugin)
    set(quiet ${lib}plugin_init)
    if(TARGET ${lib}_qmlcache)
      target_precompile_headers(${lib}_qmlcache REUSE_FROM fenlark_pch_qml_loader)
      list(APPEND quiet ${lib}_qmlcache)
    endif()
    get_target_property(resources ${lib} _qt_generated_resource_target_count)
    if(resources)
      foreach(index RANGE 1 ${resources})
        list(APPEND quiet ${lib}_resources_${index})
      endforeach()
    endif()
    set_target_properties(${quiet} PROPERTIES AUTOMOC OFF)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _fenlark_qml_glue_pch)
