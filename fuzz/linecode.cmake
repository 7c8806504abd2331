kav_add_fuzzer(fuzz_decode_slot
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_decode_slot.cpp
  LIBS kav_linecode)
