# Listing texts (no widgets): shared with the printed listing.
add_library(kav_linetext STATIC linetext.cpp linetext.h)
target_include_directories(kav_linetext PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_linetext PUBLIC kav_model Qt6::Core)

# The message boxes every window shows its fixed messages in.
add_library(kav_qtmessages STATIC qtmessages.cpp qtmessages.h)
target_include_directories(kav_qtmessages PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_qtmessages PUBLIC kav_model Qt6::Widgets)

# The listing's rules without widgets: layout, scrolling, arrows, marks.
add_library(kav_listingrules STATIC listingrules.cpp listingrules.h)
target_include_directories(kav_listingrules PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_listingrules PUBLIC kav_model Qt6::Gui)

# The listing widget and its pictures.
add_library(kav_listing STATIC proglisting.cpp proglisting.h iconart.cpp iconart.h)
target_include_directories(kav_listing PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_listing PUBLIC kav_listingrules kav_linetext Qt6::Widgets)

# Main window, splash, About, and the application object.
add_library(kav_mainwindow STATIC
  longform.cpp longform.h aboutform.cpp aboutform.h startform.cpp startform.h
  appwiring.cpp appwiring.h mainhooks.h)
target_include_directories(kav_mainwindow PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_mainwindow PUBLIC kav_listing kav_qtmessages Qt6::Widgets)
