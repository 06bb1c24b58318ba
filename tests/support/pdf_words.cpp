/*
 * Turns PDF bytes into text or into pages of placed words by running the external pdftotext. Both
 * public functions go through RunPdfToText, which passes the bytes and the output through
 * temporary files; ReadPdfWords then scans the tagged output in order, while PdfText returns its
 * output as it is. A failed run is recorded as a test failure but does not stop the caller, which
 * goes on with whatever text was written.
 */
#include "support/pdf_words.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace nodra::testing {

namespace {

namespace fs = std::filesystem;

// The output of `pdftotext OPTIONS pdf -` for the bytes, through files of our own.
std::string RunPdfToText(const std::string& pdf, const std::string& options) {
  // The process id keeps test programs running side by side apart, this counter the calls within
  // one.
  static int calls = 0;
  const fs::path base =
      fs::temp_directory_path() / ("nodra-pdf-" + std::to_string(::getpid()) + "-" + std::to_string(++calls));
  const std::string in = base.string() + ".pdf", out = base.string() + ".txt";
  // The unnamed stream closes at the end of the statement, so the bytes are on file before the
  // command reads them.
  std::ofstream(in, std::ios::binary) << pdf;
  const std::string command = "pdftotext " + options + " '" + in + "' '" + out + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::ifstream read(out, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
  fs::remove(in);
  fs::remove(out);
  if (status != 0) ADD_FAILURE() << "pdftotext could not read the PDF (is poppler-utils installed?)";
  return text;
}

std::string Unescaped(std::string text) {
  // The ampersand comes last: "&amp;lt;" must end as "&lt;", but decoding it first would go on to
  // "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::strlen(entity), character);
  return text;
}

}  // namespace

std::vector<PdfPage> ReadPdfWords(const std::string& pdf) {
  const std::string xml = RunPdfToText(pdf, "-bbox");
  std::vector<PdfPage> pages;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::size_t at = 0;
  while (true) {
    const std::size_t nextPage = xml.find("<page ", at), nextWord = xml.find("<word ", at);
    if (nextPage == std::string::npos && nextWord == std::string::npos) break;
    std::smatch m;
    // npos is the largest size_t, so a missing tag loses the comparison: after the last page,
    // words still take the else branch.
    if (nextPage < nextWord) {
      const std::string tag = xml.substr(nextPage, xml.find('>', nextPage) + 1 - nextPage);
      if (std::regex_search(tag, m, page)) pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
      at = nextPage + 1;
    } else {
      const std::string tag = xml.substr(nextWord, xml.find("</word>", nextWord) + 7 - nextWord);
      if (std::regex_search(tag, m, word) && !pages.empty())
        pages.back().words.push_back(
            {Unescaped(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
      at = nextWord + 1;
    }
  }
  return pages;
}

std::string PdfText(const std::string& pdf) { return RunPdfToText(pdf, "-layout"); }

}  // namespace nodra::testing
