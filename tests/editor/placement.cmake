# Placing pictures and sizing frames in the previews, copy and paste of
# cards and the set statistics, driven through the window.
vh_add_test(test_editor_placement
  ${CMAKE_CURRENT_LIST_DIR}/PlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameHandlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CopyPasteTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatisticsTest.cpp
  LIBS vh_editor Qt6::Test)
