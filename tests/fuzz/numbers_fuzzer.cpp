// Fuzzes the number conversions: reading a text as a number and as an integer,
// formatting the value back, storing it to Real6 and loading it, and the
// Windows-1252 codec. Checks the properties they promise along the way.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "workspace/numbers.h"
#include "workspace/real6.h"
#include "workspace/run_time_error.h"
#include "workspace/windows1252.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const NumberParse number = ParseNumber(text);
  if (number.ok) {
    (void)FormatNumber(number.value);
    (void)FormatFixed(number.value, int(size % 20), int(size % 12));
    try {
      const Real6 stored = number.value;
      const Extended loaded = stored;
      Check(Real6(loaded).bytes() == stored.bytes());  // a loaded value stores back exactly
      Check(RoundToReal6(number.value) == loaded);
    } catch (const RunTimeError&) {
      // beyond the Real6 range: the defined overflow
    }
  }
  const IntegerParse integer = ParseInteger(text);
  if (integer.ok) Check(ParseInteger(FormatInteger(integer.value)).value == integer.value);

  // Any six bytes load as a Real6 value or stand for one; loading never fails.
  if (size >= 6) {
    Real6::Bytes bytes;
    std::memcpy(bytes.data(), data, 6);
    (void)Real6::fromBytes(bytes).load();
  }

  // Decoding then encoding gives back every byte.
  Check(EncodeWindows1252(DecodeWindows1252(text)) == text);
  (void)EncodeWindows1252(text);
  return 0;
}
