# The card frames of the main window: show procedures and edit handlers.
vh_add_test(test_editor_cards
  ${CMAKE_CURRENT_LIST_DIR}/TransparentGif.h
  ${CMAKE_CURRENT_LIST_DIR}/CardEditorsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardShowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardBacksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardFacesTest.cpp
  LIBS vh_editor)
