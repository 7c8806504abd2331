// Any input to the import of the sibling tool's file ends in an imported
// program or in the damaged-file path, with every value in range.
#include <cstdint>

#include "fuzz_file_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kav::fuzz::OpenBytes(data, size, QStringLiteral("fuzz.IXV"));
}
