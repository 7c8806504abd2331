# The help viewer's poke parser reads whatever arrives on its channel.
kav_add_fuzzer(fuzz_help_pokes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_pokes.cpp ${PROJECT_SOURCE_DIR}/src/editor/help/helpprotocol.cpp
  LIBS Qt6::Core)
target_include_directories(fuzz_help_pokes PRIVATE ${PROJECT_SOURCE_DIR}/src)
