// The conversions under a user locale whose decimal symbol is a comma: the C
// library then writes and reads "1,5", while the system's own texts keep their
// syntax and only FormatNumber shows the user's symbol, once it is set.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "workspace/numbers.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("nodra-locale-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    const std::string command =
        "localedef -i es_ES -f UTF-8 '" + (folder_ / "es_ES.UTF-8").string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());
    if (!fs::exists(folder_ / "es_ES.UTF-8")) GTEST_SKIP() << "no localedef to build es_ES.UTF-8";
    remember("LOCPATH", savedLocPath_);
    remember("LC_ALL", savedLcAll_);
    ::setenv("LOCPATH", folder_.c_str(), 1);
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    // localedef may leave a partial locale behind when the system lacks the locale
    // sources; only a locale that loads can be tested.
    locale_t built = ::newlocale(LC_ALL_MASK, "es_ES.UTF-8", static_cast<locale_t>(0));
    if (built == static_cast<locale_t>(0)) GTEST_SKIP() << "es_ES.UTF-8 could not be built here";
    ::freelocale(built);
  }
  void TearDown() override {
    ::setlocale(LC_ALL, "C");
    restore("LOCPATH", savedLocPath_);
    restore("LC_ALL", savedLcAll_);
    SetDecimalSymbol(".");
    fs::remove_all(folder_);
  }

  static void remember(const char* name, std::optional<std::string>& saved) {
    if (const char* value = ::getenv(name)) saved = value;
  }
  static void restore(const char* name, const std::optional<std::string>& saved) {
    if (saved)
      ::setenv(name, saved->c_str(), 1);
    else
      ::unsetenv(name);
  }

  fs::path folder_;
  std::optional<std::string> savedLocPath_, savedLcAll_;
};

TEST_F(CommaLocale, OnlyTheGeneralFormatFollowsTheUserSymbol) {
  EXPECT_EQ(DecimalSymbolFromLocale(), ",");

  // A desktop toolkit sets the C locale from the environment at start-up.
  ASSERT_NE(::setlocale(LC_ALL, ""), nullptr);
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_EQ(std::string(probe), "1,5");

  EXPECT_EQ(FormatNumber(Real6(0.1L)), "0.1");
  EXPECT_EQ(FormatNumber(Real6(0x1p-60L)), "8.67361737989E-19");  // read back by the C library
  EXPECT_EQ(FormatNumber(1.7e37L), "1.7E37");
  EXPECT_EQ(FormatFixed(2.125L, 8, 2), "    2.13");
  EXPECT_EQ(ParseNumber("12.5").value, 12.5L);
  EXPECT_FALSE(ParseNumber("1,5").ok);

  SetDecimalSymbol(DecimalSymbolFromLocale());
  EXPECT_EQ(FormatNumber(2.0L / 3), "0,666666666666667");
  EXPECT_EQ(FormatNumber(1.25e-7L), "1,25E-7");
  EXPECT_EQ(FormatFixed(-1234.5L, 0, 1), "-1234.5");
}

TEST(DecimalSymbolFromLocale, IsAPointInTheCLocale) {
  const char* saved = ::getenv("LC_ALL");
  const std::string previous = saved ? saved : "";
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DecimalSymbolFromLocale(), ".");
  if (saved)
    ::setenv("LC_ALL", previous.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace nodra
