#pragma once
// The fixed texts of the distance window that its components show.
#include <array>
#include <string>
#include <vector>

#include "distance/distance_model.h"

namespace nodra::distance {

inline constexpr const char* kCostGridHint =
    "Introduzca etiquetas en los encabezados  y costos en el resto. Para rutas prohibidas: x ";

inline constexpr const char* kMatrixCaption = "Matriz de distancias";
inline constexpr std::array<const char*, 2> kMatrixItems{"Simétrica", "No Simétrica"};

inline constexpr const char* kModelCaption = "Modelo";
inline constexpr std::array<const char*, 3> kModelItems{"Ruta más corta", "Árbol de mínima expansión",
                                                        "Viajante de comercio"};

inline constexpr const char* kTreeNeedsSymmetricMessage =
    "En el árbol de mínima expansión la matriz debe ser simétrica";
inline constexpr const char* kNegativeCycleMessage = "La red tiene un ciclo de costo negativo: no hay rutas más cortas";

// The comment a new window shows: 31 lines, the ones not listed empty.
std::vector<std::string> DefaultDistanceComment();

}  // namespace nodra::distance
