# Character cards, playing pieces, user-made backs, picture frames and picture files.
vh_add_test(test_render_backs
  ${CMAKE_CURRENT_LIST_DIR}/WmfTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WmfBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewBackTest.cpp
  LIBS vh_render)
