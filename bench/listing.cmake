kav_add_bench(bench_listing SOURCES listing_bench.cpp LIBS kav_listing)
