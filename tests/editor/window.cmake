find_package(Qt6 REQUIRED COMPONENTS Test)

vh_add_test(test_editor_window
  ${CMAKE_CURRENT_LIST_DIR}/WindowFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThroughWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ShownKeysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputKeysTest.cpp
  LIBS vh_editor Qt6::Test)

vh_add_test(test_editor_controls
  ${CMAKE_CURRENT_LIST_DIR}/ControlsTest.cpp
  LIBS vh_editor)
