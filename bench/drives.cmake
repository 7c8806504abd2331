# Rescaling a full program after the drive window's OK.
kav_add_bench(bench_drives SOURCES drives_bench.cpp LIBS kav_drives)
