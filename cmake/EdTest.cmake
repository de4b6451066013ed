include(GoogleTest)

# ed_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every case runs under the offscreen Qt platform, each case
# alone, and the whole program once more in a shuffled order, twice over (ctest label
# "whole"), so that no case depends on what another left behind.
function(ed_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ed_options ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.whole COMMAND ${name} --gtest_shuffle --gtest_repeat=2)
  set_tests_properties(${name}.whole PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS whole
    TIMEOUT 900)
endfunction()
