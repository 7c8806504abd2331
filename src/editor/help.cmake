# Help: the channel to the help viewer, the service the Help buttons call,
# and (in src/helpviewer) the viewer program and the help documents.
find_package(Qt6 REQUIRED COMPONENTS Network)

# The channel's line protocol; QtCore only.
add_library(kav_helpchannel STATIC ${CMAKE_CURRENT_LIST_DIR}/helpprotocol.cpp)
target_include_directories(kav_helpchannel PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_helpchannel PUBLIC Qt6::Core)

add_library(kav_help STATIC
  ${CMAKE_CURRENT_LIST_DIR}/helplink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp)
target_link_libraries(kav_help PUBLIC kav_helpchannel kav_model Qt6::Network)

add_subdirectory(${PROJECT_SOURCE_DIR}/src/helpviewer ${CMAKE_BINARY_DIR}/src/helpviewer)
