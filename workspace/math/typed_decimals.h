#pragma once
// Numbers as the student typed them, exactly: every text of a problem read as a
// decimal and all of them put on one common scale (units of 10^-scale), so that
// sums, differences and products by amounts hold exactly as printed.
//
//   TypedDecimals d({"2.5", "3", "0.125"});    // scale 3: 2500, 3000, 125
//   if (d.exact()) std::string s = d.text(d.value(0) - d.value(2));   // "2.375"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

using DecimalUnits = __int128;

class TypedDecimals {
 public:
  explicit TypedDecimals(const std::vector<std::string>& texts);

  // False when some text is not a number (as ParseDecimalText reads it), has more
  // than 30 significant digits, or the scale would not leave room for sums of a
  // hundred products.
  bool exact() const { return exact_; }
  int scale() const { return scale_; }
  DecimalUnits value(std::size_t k) const { return values_.at(k); }
  // The units of a text read on this scale; nullopt when it does not fit.
  std::optional<DecimalUnits> unitsOf(std::string_view text) const;
  // "2.375", "-40", "0.5": the shortest decimal of units at this scale.
  std::string text(DecimalUnits units) const { return TextAtScale(units, scale_); }

  static std::string TextAtScale(DecimalUnits units, int scale);

 private:
  bool exact_ = true;
  int scale_ = 0;
  std::vector<DecimalUnits> values_;
};

}  // namespace nodra
