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
