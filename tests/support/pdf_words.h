#pragma once
// The words of a PDF file as poppler's pdftotext -bbox reads them: their text, the
// page they are on and their box in points, and from the box the size of their
// font. The reference for what a reader sees on paper: point sizes, clipping.
//
//   const PdfPages pages = ReadPdfWords(pdfBytes);
//   for (const PdfWord& w : pages.front().words) EXPECT_GE(w.points(), 9);
#include <string>
#include <vector>

namespace nodra::testing {

struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  // The font size: the box is the font's ascent and descent high, 1.164 em for
  // DejaVu Sans, the font Nodra prints in.
  double points() const { return (yMax - yMin) / 1.164; }
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;  // in reading order
};

// Empty when pdftotext cannot read the bytes (the failure is reported).
std::vector<PdfPage> ReadPdfWords(const std::string& pdf);

// The text of the whole file, as pdftotext writes it (for comparing two files).
std::string PdfText(const std::string& pdf);

}  // namespace nodra::testing
