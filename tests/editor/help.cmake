kav_add_test(help_protocol_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_protocol_test.cpp
  LIBS kav_helpviewer_core kav_testsupport)

# Runs the real viewer and reads the built help documents.
kav_add_test(help_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_test.cpp
  LIBS kav_help kav_testsupport)
add_dependencies(help_test IxoHelp kav_help_docs)
target_compile_definitions(help_test PRIVATE
  KAV_IXOHELP_PATH="$<TARGET_FILE:IxoHelp>"
  KAV_HELP_DIR="${CMAKE_BINARY_DIR}/app/Help/")
