# The help viewer's poke parser reads whatever arrives on its channel.
kav_add_fuzzer(fuzz_help_pokes SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_pokes.cpp LIBS kav_help)
