vh_add_test(test_editor_window
  ${CMAKE_CURRENT_LIST_DIR}/WindowFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTest.cpp
  LIBS vh_editor)
