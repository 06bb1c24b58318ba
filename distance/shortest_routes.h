#pragma once
// The "Ruta más corta" model: the cheapest route from one origin node to every
// other node, reported one line per reachable node as the chain of labels and its
// total ("A-B-C;  Costo total: 5"). Routes through forbidden links are left out.
//
//   std::optional<int> origin = AcceptOrigin(dialogText, n);   // nullopt: kOriginMessage
//   RouteReport report = ShortestRoutes(matrices, labels, *origin);
//   if (report.status == RouteReport::Status::NegativeCycle) show(kNegativeCycleMessage);
//
// O(n^3) (Floyd over the working matrix).
#include <optional>
#include <string>
#include <vector>

#include "distance/distance_matrix.h"
#include "distance/result_memo.h"
#include "workspace/real6.h"

namespace nodra::distance {

// The origin dialog (the toolkit's one-line input query).
inline constexpr const char* kOriginCaption = "Ingrese el origen";
inline constexpr const char* kOriginPrompt = "Número de fila en la matriz de distancias:";
inline constexpr const char* kOriginDefault = "1";
inline constexpr const char* kOriginMessage =
    "Debe ingresar el número de fila correspondiente al nodo desde donde calcular las distancias";
inline constexpr const char* kNegativeCycleMessage =
    "La red tiene un ciclo de costo negativo: no hay rutas más cortas";

// `answer` is the dialog's text when OK was pressed, nullopt when cancelled. The
// origin is a row number 1..n in integer syntax (leading blanks only).
std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n);

struct Route {
  int node = 0;            // the destination
  std::vector<int> nodes;  // origin, intermediate nodes, destination
  Extended total = 0;      // Real6-exact
};

struct RouteReport {
  enum class Status {
    Routes,
    NegativeCycle,  // nothing written: the window shows kNegativeCycleMessage
  };
  Status status = Status::Routes;
  ResultMemo memo;
  std::vector<Route> routes;  // one per route line, from memo line 3 on
};

RouteReport ShortestRoutes(const DistanceMatrices& matrices, const NodeLabels& labels, int origin);

}  // namespace nodra::distance
