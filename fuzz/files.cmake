# Program-file reader and the import of the sibling tool's files.
kav_add_fuzzer(fuzz_program_file SOURCES fuzz_program_file.cpp LIBS kav_files)
kav_add_fuzzer(fuzz_ixo_file SOURCES fuzz_ixo_file.cpp LIBS kav_files)
