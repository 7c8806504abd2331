# The Open and Save commands' windows, offscreen.
kav_add_test(files_ui_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/files_ui_test.cpp LIBS kav_files_ui)
