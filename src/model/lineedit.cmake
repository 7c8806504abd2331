target_sources(kav_model PRIVATE ${CMAKE_CURRENT_LIST_DIR}/lineedit.cpp)
