# The serial link's transfers against the simulated hub at 19200 baud.
if(TARGET kav_hubsim)
  kav_add_bench(link_bench SOURCES link/link_bench.cpp LIBS kav_link kav_hubsim kav_testsupport)
  target_include_directories(link_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
endif()
