# The instruction picker, the instruction-dialog base and registry, and the
# limit-branch setting; the widgets run offscreen.
kav_add_test(editing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/editing_picker_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/editing_limitbranch_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/editing_wiring_test.cpp
  LIBS kav_editing_wiring kav_testsupport)
