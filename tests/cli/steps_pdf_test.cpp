// The steps' PDF of the largest transportation problem, as `nodra --pasos F -o P.pdf`
// writes it (the same page the steps window exports and prints): a document a teacher
// prints, written in seconds, its tables at 9 points or more, and every page a band of
// a tableau runs onto starting with the band's heading line. Laid out as the browser's
// page it was 1,598 pages in two and a half minutes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/pdf_words.h"
#include "tests/cli/nodra_process.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

constexpr double kMillimetre = 72 / 25.4;

TEST(StepsPdf, TheLargestTransportationProblemPrintsInAFewDozenPagesAndSeconds) {
  const fs::path folder = fs::temp_directory_path() / ("nodra-steps-pdf-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string problem = (folder / "grande.trp").string();
  ASSERT_EQ(
      testing::RunNodra(
          {"--generar", "transporte", "--filas", "48", "--columnas", "48", "--semilla", "7", "-o", problem}, folder)
          .status,
      0);
  // The north-west corner's one tableau to start, and Russell's two for each allocation.
  for (const char* method : {"esquina-noroeste", "russell"}) {
    SCOPED_TRACE(method);
    const std::string pdf = (folder / (std::string(method) + ".pdf")).string();
    const auto start = std::chrono::steady_clock::now();
    const testing::NodraRun run = testing::RunNodra({"--pasos", problem, "--metodo", method, "-o", pdf}, folder);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.status, 0) << run.err;
    // Measured on a loaded machine: 0.5 to 1.3 s, 42 and 65 pages.
    EXPECT_LT(seconds, 20 * kSlowdown);
    const std::vector<testing::PdfPage> pages = testing::ReadPdfWords(testing::FileBytes(pdf));
    ASSERT_GE(pages.size(), 20u);
    EXPECT_LE(pages.size(), 80u);
    int tableWords = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      ASSERT_FALSE(pages[p].words.empty());
      const testing::PdfWord* top = &pages[p].words.front();  // the first word of the page's first line
      for (const testing::PdfWord& word : pages[p].words)
        if (word.yMin < top->yMin - 1 || (word.yMin < top->yMin + 1 && word.xMin < top->xMin)) top = &word;
      EXPECT_NE(top->text, "Orig") << "page " << p + 1 << " goes on with a band without its heading";
      for (const testing::PdfWord& word : pages[p].words) {
        if (word.yMin > pages[p].height - 12 * kMillimetre - 18) continue;  // the page's number at its foot
        EXPECT_GE(word.points(), 8.9) << word.text << " on page " << p + 1;
        tableWords += word.text == "Dest";
      }
    }
    EXPECT_GT(tableWords, 5 * 48) << "five tableaux of 48 destinations at least";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace nodra
