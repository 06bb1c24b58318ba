#pragma once
// The question the shortest routes ask before they are computed: from which node.
// The window shows it as a one-line input query; the answer is a row number or
// the node's label.
//
//   std::optional<std::string> answer = inputQuery(kOriginCaption, kOriginPrompt, kOriginDefault);
//   std::optional<int> origin = AcceptOrigin(answer, n, rowLabel);   // nullopt: show kOriginMessage
#include <functional>
#include <optional>
#include <string>

namespace nodra::distance {

inline constexpr const char* kOriginCaption = "Ingrese el origen";
inline constexpr const char* kOriginPrompt = "Número de fila en la matriz de distancias:";
inline constexpr const char* kOriginDefault = "1";
inline constexpr const char* kOriginMessage =
    "Debe ingresar el número de fila correspondiente al nodo desde donde calcular las distancias";

// `answer` is the dialog's text when OK was pressed, nullopt when cancelled. The
// origin is a row number 1..n in integer syntax (leading blanks only).
std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n);
// The same, and an answer that is not a row number in range may name the node by
// its row label (`rowLabel(k)`, k in 1..n), exactly or with blanks around either;
// the first row with that label is the origin. "3" is row 3 even where another
// node is labelled "3"; an empty answer names no node.
std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n,
                                const std::function<std::string(int row)>& rowLabel);

}  // namespace nodra::distance
