# Editing every field: lists, check boxes, picture, colour and font buttons,
# and fonts chosen on the previews.
find_package(Qt6 REQUIRED COMPONENTS Test)

vh_add_test(test_editor_fields
  ${CMAKE_CURRENT_LIST_DIR}/FieldsSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/ThroughWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ComboBoxesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckBoxesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureButtonsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColourFontButtonsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewFontsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldsRoundTripTest.cpp
  LIBS vh_editor Qt6::Test)
