# Listing texts (no widgets): shared with the printed listing.
add_library(kav_linetext STATIC linetext.cpp linetext.h)
target_include_directories(kav_linetext PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_linetext PUBLIC kav_model Qt6::Core)

# The message boxes every window shows its fixed messages in.
add_library(kav_qtmessages STATIC qtmessages.cpp qtmessages.h)
target_include_directories(kav_qtmessages PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_qtmessages PUBLIC kav_model Qt6::Widgets)
