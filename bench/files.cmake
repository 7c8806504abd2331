# Save and open of a full program file.
kav_add_bench(bench_files SOURCES files_bench.cpp LIBS kav_files)
