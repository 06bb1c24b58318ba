#pragma once
// A Real6 value held as its exact Extended image, for the inner loops of the
// stepping-stone method: a store rounds exactly as a store to Real6 does (and throws
// likewise), a load costs nothing.
//
//   StoredReal w = (u + v) - g;   // arithmetic in Extended, rounded to 40 bits
//   Extended x = w;               // exact
#include "workspace/real6.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {

class StoredReal {
 public:
  StoredReal() = default;
  StoredReal(Extended x) : value_(RoundToReal6(x)) {}  // NOLINT: stores read as assignments
  StoredReal(const Real6& r) : value_(r) {}           // NOLINT
  operator Extended() const { return value_; }        // NOLINT

 private:
  Extended value_ = 0;
};

inline bool IsPositive(const StoredReal& x) { return Extended(x) > 0; }
// Exact: a Real6 value fits a double.
inline double ScreenValue(const StoredReal& x) { return double(Extended(x)); }

}  // namespace nodra::transport
