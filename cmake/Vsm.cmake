# One static library per second-level folder, one test executable per library.
#
#   vsm_library(core/objects DEPS vsm_platform_rtl [QT Core Gui] [LIBS ...])
#     builds every .cpp of the folder into vsm_core_objects.
#   vsm_tests(core/objects LABEL core [DEPS ...])
#     builds tests/core/objects/*.cpp into test_core_objects, linked with the
#     library and GoogleTest, and registers it with CTest.

set(VSM_PCH_HEADERS
  <cstdint> <cstring> <memory> <string> <vector> <functional> <utility> <algorithm>
  <QtCore/QString> <QtCore/QByteArray> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>)

# Precompiled headers are shared: a target reuses the one of a small donor,
# one for the libraries and one for the tests. The Qt module definitions that
# differ between targets appear in none of these headers, so GCC takes the
# header whatever modules a target links (-Winvalid-pch would say otherwise).
# A header of its own per target cost about 100 MB of disk each.
function(_vsm_pch target kind)
  set(donneur vsm_pch_${kind})
  if(NOT TARGET ${donneur})
    set(vide ${CMAKE_BINARY_DIR}/vide/pch.cpp)
    if(NOT EXISTS ${vide})
      file(WRITE ${vide} "")
    endif()
    add_library(${donneur} STATIC ${vide})
    target_link_libraries(${donneur} PRIVATE Qt6::Core)
    target_compile_definitions(${donneur} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
    if(kind STREQUAL "tests")
      target_link_libraries(${donneur} PRIVATE GTest::gtest GTest::gmock)
      target_precompile_headers(${donneur} PRIVATE ${VSM_PCH_HEADERS} <gtest/gtest.h>)
    else()
      target_precompile_headers(${donneur} PRIVATE ${VSM_PCH_HEADERS})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donneur})
endfunction()

function(_vsm_target_name folder out)
  string(REPLACE "/" "_" n "${folder}")
  set(${out} "${n}" PARENT_SCOPE)
endfunction()

function(vsm_library folder)
  cmake_parse_arguments(A "" "" "DEPS;QT;LIBS" ${ARGN})
  _vsm_target_name(${folder} n)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    # A folder not written yet still gives a library, so that others can name it.
    set(vide ${CMAKE_BINARY_DIR}/vide/${n}.cpp)
    file(WRITE ${vide} "")
    set(srcs ${vide})
  endif()
  add_library(vsm_${n} STATIC ${srcs})
  target_include_directories(vsm_${n} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(vsm_${n} PUBLIC Qt6::Core ${A_DEPS} ${A_LIBS})
  foreach(q ${A_QT})
    target_link_libraries(vsm_${n} PUBLIC Qt6::${q})
  endforeach()
  target_compile_definitions(vsm_${n} PUBLIC QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
  _vsm_pch(vsm_${n} lib)
  set_property(GLOBAL APPEND PROPERTY VSM_LIBRARIES vsm_${n})
endfunction()

function(vsm_tests folder)
  if(NOT VSM_TESTS)
    return()
  endif()
  # SHARDS n: the tests run as n CTest tests (GoogleTest shards), so a large
  # suite stays well under the timeout and spreads over the cores.
  cmake_parse_arguments(A "" "LABEL;SHARDS" "DEPS" ${ARGN})
  _vsm_target_name(${folder} n)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${n} ${srcs})
  target_link_libraries(test_${n} PRIVATE vsm_${n} ${A_DEPS} vsm_tests_main GTest::gtest GTest::gmock)
  _vsm_pch(test_${n} tests)
  set(env "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testhome/config;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/testhome/data")
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME ${n} COMMAND test_${n})
    set_tests_properties(${n} PROPERTIES LABELS "${A_LABEL}" TIMEOUT 300 ENVIRONMENT "${env}")
    return()
  endif()
  math(EXPR last "${A_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${n}_shard${i} COMMAND test_${n})
    set_tests_properties(${n}_shard${i} PROPERTIES LABELS "${A_LABEL}" TIMEOUT 300
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
