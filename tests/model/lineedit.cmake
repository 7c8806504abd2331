kav_add_test(lineedit_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lineedit_test.cpp
  LIBS kav_model)
