# The feed dialogs' move analysis and speed graph on a keystroke.
kav_add_bench(bench_motionprofile SOURCES motionprofile_bench.cpp LIBS kav_motionprofile)
