# What comes from the hub: the receive handler and its message assembly,
# the panel display stream, the terminal's transcript, the scan and check
# replies, and a whole uploaded image. They run on the scripted port of the
# link tests.
foreach(_t fuzz_receive fuzz_panel_stream fuzz_term_bytes fuzz_upload_image)
  kav_add_fuzzer(${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp LIBS kav_link)
endforeach()
kav_add_fuzzer(fuzz_scan_replies
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_scan_replies.cpp ${CMAKE_CURRENT_LIST_DIR}/scan_replies_execute.cpp
  LIBS kav_drives)
foreach(_t fuzz_receive fuzz_panel_stream fuzz_term_bytes fuzz_upload_image fuzz_scan_replies)
  target_include_directories(${_t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/link ${CMAKE_CURRENT_LIST_DIR})
endforeach()
