# Compile options every target of this tree shares: warnings, and no fused
# multiply-add so every float and double store rounds where the formula says.
function(set_common_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic
    -ffp-contract=off -fno-fast-math)
endfunction()

# A GoogleTest executable for a pure library, registered with CTest.
function(add_gtest name)
  add_executable(${name} ${ARGN})
  set_common_options(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# A Qt Test executable for a window, run on the offscreen platform.
function(add_qtest name)
  add_executable(${name} ${ARGN})
  set_common_options(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endfunction()
