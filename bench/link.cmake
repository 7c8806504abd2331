# The serial link's transfers against the simulated hub at 19200 baud.
if(TARGET kav_hubsim)
  kav_add_bench(link_bench SOURCES link/link_bench.cpp LIBS kav_link kav_hubsim kav_testsupport)
  target_include_directories(link_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
endif()

# A running hub's messages at 19200 baud against the receive handler and the
# status window.
if(TARGET kav_hubsim AND TARGET kav_linkui)
  kav_add_bench(run_bench SOURCES link/run_bench.cpp LIBS kav_linkui kav_hubsim kav_testsupport)
  target_include_directories(run_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
endif()
