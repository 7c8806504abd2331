# Editing the program from the listing: the instruction picker, the base of
# the instruction dialogs with their registry, and the limit-branch setting.
add_library(kav_editing STATIC
  ${CMAKE_CURRENT_LIST_DIR}/instdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/instdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/pickerlogic.cpp ${CMAKE_CURRENT_LIST_DIR}/pickerlogic.h
  ${CMAKE_CURRENT_LIST_DIR}/picker.cpp ${CMAKE_CURRENT_LIST_DIR}/picker.h
  ${CMAKE_CURRENT_LIST_DIR}/pickerflow.cpp ${CMAKE_CURRENT_LIST_DIR}/pickerflow.h
  ${CMAKE_CURRENT_LIST_DIR}/limitbranch.cpp ${CMAKE_CURRENT_LIST_DIR}/limitbranch.h)
target_include_directories(kav_editing PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_editing PUBLIC kav_model kav_listingrules kav_dialogcommon Qt6::Widgets)

# The editing parts wired to the main window (used by the program).
add_library(kav_editing_wiring STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pickerwiring.cpp ${CMAKE_CURRENT_LIST_DIR}/pickerwiring.h)
target_link_libraries(kav_editing_wiring PUBLIC kav_editing kav_mainwindow)
