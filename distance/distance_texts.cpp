/*
 * Builds the default comment by index into 31 empty strings, so unassigned lines such as 2, 5, 9
 * and 13 to 30 stay blank.
 */
#include "distance/distance_texts.h"

namespace nodra::distance {

std::vector<std::string> DefaultDistanceComment() {
  std::vector<std::string> lines(31);
  lines[0] = "Dentro de los algorimos de distancia ";
  lines[1] = "en redes tenemos: ";
  lines[3] = " * Ruta más corta desde un origen a un ";
  lines[4] = "destino;  ";
  lines[6] = " * Árbol de mínima expansión: conecta ";
  lines[7] = "todos los nodos por medio de un ";
  lines[8] = "árbol;";
  lines[10] = " * Viajante de comercio: cómo recorrer ";
  lines[11] = "todos los nodos de modo de minimizar ";
  lines[12] = "la distancia recorrida.";
  return lines;
}

}  // namespace nodra::distance
