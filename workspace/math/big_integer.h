#pragma once
// A signed integer of any size, for exact decimal arithmetic on costs as typed: a
// decimal is an integer count of a common unit 10^scale. Only what that needs:
// sums, differences, comparison, multiplication by a small factor, decimal digits.
//
//   BigInteger a = BigInteger::FromDigits("12345678901234567890");
//   BigInteger b = a + a - BigInteger(7);
//   std::string s = b.toString();   // "24691357802469135773"
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nodra {

class BigInteger {
 public:
  BigInteger() = default;
  explicit BigInteger(std::int64_t value);
  // Decimal digits only, no sign.
  static BigInteger FromDigits(std::string_view digits);

  bool isZero() const { return magnitude_.empty(); }
  bool isNegative() const { return negative_; }

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  // Multiplies by a factor 0..2^32-1.
  BigInteger& multiplySmall(std::uint32_t factor);

  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

  // "-123", "0".
  std::string toString() const;

 private:
  using Limbs = std::vector<std::uint32_t>;  // least significant first, no leading zeros
  static std::strong_ordering CompareMagnitudes(const Limbs& a, const Limbs& b);
  static void AddMagnitude(Limbs& a, const Limbs& b);
  static void SubtractMagnitude(Limbs& a, const Limbs& b);  // requires |a| >= |b|
  void add(const BigInteger& other, bool negateOther);
  void trim();

  bool negative_ = false;
  Limbs magnitude_;
};

}  // namespace nodra
