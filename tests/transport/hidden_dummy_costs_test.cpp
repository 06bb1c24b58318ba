// The sentence about a dummy whose costs come from a hidden row or column: when it
// is said, how each cost is written, and how the row or column is named.
#include "transport/hidden_dummy_costs.h"

#include <gtest/gtest.h>

#include <string>

#include "transport_desk.h"

namespace nodra::transport {
namespace {

using testing::TransportDesk;

TEST(HiddenDummyCosts, NamedOnlyWhenTheHiddenRowOrColumnHoldsOtherThanZero) {
  struct Case {
    const char* what;
    const char* supplies;
    const char* demands;
    const char* costs;
    int col, row;  // a hidden cell typed before the grid shrank to the problem
    const char* hidden;
    bool maximise;
    const char* label;  // the dummy's label cell, when not the default
    const char* said;
  } cases[] = {
      {"balanced: no dummy", "10 10", "10 10", "1 2 / 2 1", 4, 2, "100", false, nullptr, ""},
      {"a hidden column of zeros", "20 10", "10 10", "1 2 / 2 1", 4, 2, "0", false, nullptr, ""},
      {"a hidden column as typed long ago", "20 10", "10 10", "1 2 / 2 1", 4, 3, "100", false, nullptr,
       "El destino ficticio toma sus costos de la columna oculta 4 (Dest 3): 0, 100."},
      {"a hidden row, its decimals in the shortest form", "10 10", "15 15", "1 2 / 2 1", 3, 4, "2.50", false, nullptr,
       "El origen ficticio toma sus costos de la fila oculta 4 (Orig 3): 0, 2.5."},
      {"0.1 as typed, not as stored", "10 10", "15 15", "1 2 / 2 1", 2, 4, "0.1", false, nullptr,
       "El origen ficticio toma sus costos de la fila oculta 4 (Orig 3): 0.1, 0."},
      {"a forbidden hidden route", "20 10", "10 10", "1 2 / 2 1", 4, 2, "x", false, nullptr,
       "El destino ficticio toma sus costos de la columna oculta 4 (Dest 3): x, 0."},
      {"benefits when maximising", "20 10", "10 10", "1 2 / 2 1", 4, 2, "7", true, nullptr,
       "El destino ficticio toma sus beneficios de la columna oculta 4 (Dest 3): 7, 0."},
      {"a label edited away", "20 10", "10 10", "1 2 / 2 1", 4, 2, "7", false, "",
       "El destino ficticio toma sus costos de la columna oculta 4: 7, 0."},
  };
  for (const Case& c : cases) {
    TransportDesk desk;
    desk.setProblem(c.supplies, c.demands, c.costs);
    desk.costs.setCell(c.col, c.row, c.hidden);
    if (c.label) desk.costs.setCell(4, 1, c.label);
    const TransportInput input =
        ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), testing::ObjectiveOf(c.maximise));
    ASSERT_EQ(input.status, InputStatus::Ready) << c.what;
    EXPECT_EQ(HiddenDummyCostsNote(input.problem, desk.reader()), c.said) << c.what;
  }
}

}  // namespace
}  // namespace nodra::transport
