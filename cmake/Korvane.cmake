# Helpers shared by every area: two static targets and one test executable.
#
# korvane_area(NAME <area> [DEPENDS <libs...>] [UI_DEPENDS <libs...>])
#   <area>     widget-free logic: *.cpp at the area's root (Qt6::Core)
#   <area>_ui  windows: ui/*.cpp
#   <area>_tests  tests/*.cpp, when any exist
#
# Test labels come from the suite name: a suite ending in Db, Ui or Xml gets the
# label db, ui or xml; every other suite is labelled unit.
function(korvane_area)
  cmake_parse_arguments(A "" "NAME" "DEPENDS;UI_DEPENDS;TEST_DEPENDS" ${ARGN})
  set(area ${A_NAME})
  file(GLOB logic_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE data_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER data_src EXCLUDE REGEX "/(ui|tests)/")
  if(NOT logic_src)
    # an area that has only windows so far still gets its logic target
    set(logic_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${area} STATIC ${logic_src} ${data_src})
  target_include_directories(${area} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${area} PUBLIC Qt6::Core ${A_DEPENDS})

  file(GLOB ui_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_src)
    add_library(${area}_ui STATIC ${ui_src})
    target_link_libraries(${area}_ui PUBLIC ${area} Qt6::Widgets Qt6::PrintSupport ${A_UI_DEPENDS})
  endif()

  file(GLOB test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(test_src)
    add_executable(${area}_tests ${test_src})
    set(libs ${area})
    if(TARGET ${area}_ui)
      list(APPEND libs ${area}_ui)
    endif()
    target_link_libraries(${area}_tests PRIVATE ${libs} korvane_testing_core ${A_TEST_DEPENDS})
    # tests find their data files by this path, never by __FILE__ (ccache may make that relative)
    target_compile_definitions(${area}_tests PRIVATE KORVANE_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests")
    korvane_discover(${area}_tests)
  endif()
endfunction()

function(korvane_discover exe)
  set(env "QT_QPA_PLATFORM=offscreen;KORVANE_TEST_CACHE=${PROJECT_BINARY_DIR}/test-cache")
  foreach(kind Db Ui Xml)
    string(TOLOWER ${kind} label)
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      TEST_FILTER "*${kind}.*:*${kind}/*"
      PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 300)
  endforeach()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    TEST_FILTER "-*Db.*:*Db/*:*Ui.*:*Ui/*:*Xml.*:*Xml/*"
    PROPERTIES LABELS unit ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# korvane_lazy_library(<target> <library file> <macro> [HEADERS <dirs...>])
#   <target> compiles against the library's headers and gets its SONAME as the string
#   macro <macro>, but does not link it: the code opens it on first use through
#   platform::SharedLibrary, so the program starts without it.
function(korvane_lazy_library target file macro)
  cmake_parse_arguments(L "" "" "HEADERS" ${ARGN})
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  string(REGEX MATCH "SONAME +([^ \t\r\n]+)" found "${dump}")
  if(NOT rc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "No SONAME found in ${file}")
  endif()
  target_compile_definitions(${target} PRIVATE ${macro}="${CMAKE_MATCH_1}")
  if(L_HEADERS)
    target_include_directories(${target} PUBLIC ${L_HEADERS})
  endif()
  target_link_libraries(${target} PUBLIC platform_library)
endfunction()
