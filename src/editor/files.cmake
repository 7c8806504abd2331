# The Open and Save commands' windows: the file dialog and the Loading notice.
add_library(kav_files_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/filedialog.cpp ${CMAKE_CURRENT_LIST_DIR}/filedialog.h
  ${CMAKE_CURRENT_LIST_DIR}/loadingwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/loadingwindow.h
  ${CMAKE_CURRENT_LIST_DIR}/filecommandsui.cpp ${CMAKE_CURRENT_LIST_DIR}/filecommandsui.h)
target_include_directories(kav_files_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_files_ui PUBLIC kav_files Qt6::Widgets)
