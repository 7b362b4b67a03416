# Card faces, fonts, word wrap, plates and the artist strip.
vh_add_test(test_render_faces
  ${CMAKE_CURRENT_LIST_DIR}/FacesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WordWrapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatesTest.cpp
  LIBS vh_render)
