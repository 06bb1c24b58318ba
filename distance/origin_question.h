#pragma once
// The question the shortest routes ask before they are computed: from which node.
// The window shows it as a one-line input query; the answer is a row number.
//
//   std::optional<std::string> answer = inputQuery(kOriginCaption, kOriginPrompt, kOriginDefault);
//   std::optional<int> origin = AcceptOrigin(answer, n);   // nullopt: show kOriginMessage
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

}  // namespace nodra::distance
