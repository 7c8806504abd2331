// Any input to the program-file reader ends in a loaded program or in the
// damaged-file path, with every value in the range the program holds.
#include <cstdint>

#include "fuzz_file_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kav::fuzz::OpenBytes(data, size, QStringLiteral("fuzz.omx"));
}
