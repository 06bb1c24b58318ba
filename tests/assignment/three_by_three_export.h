/*
 * Supplies one expected text, so that the program's export can be compared with it byte for byte.
 */
#pragma once
// The text export of the 3 x 3 example 4,1,3 / 2,0,5 / 3,2,2 with the default
// comment and labels, once calculated (minimising, value 5), as UTF-8 text.
namespace nodra::assignment::testing {

// Lines end in CRLF and columns are split by tabs, and the blanks before some line ends belong to
// the text too. The 0/1 table picks 1, 2 and 2 from the data matrix, which sum to the value 5.
inline constexpr const char* kThreeByThreeExport =
    "Problema de Asignación\r\n"
    "\r\n"
    "El problema de Asignación consiste en asignar tareas a servidores con un \r\n"
    "costo mínimo o con un beneficio máximo.\r\n"
    "Como cada servidor puede trabajar \r\n"
    "sólo en una tarea y cada tarea requiere de un solo servidor, si hay \r\n"
    "más tareas que servidores, quedará una tarea sin realizar.\r\n"
    "Si, en cambio, hay más servidores que tareas, quedará un servidor sin \r\n"
    "asignar.\r\n"
    "\r\n"
    "Objetivo: Minimización\r\n"
    "\r\n"
    "Matriz de datos:\r\n"
    "\tTarea 1\tTarea 2\tTarea 3\r\n"
    "Serv 1\t4\t1\t3\r\n"
    "Serv 2\t2\t0\t5\r\n"
    "Serv 3\t3\t2\t2\r\n"
    "\r\n"
    "Solución:\r\n"
    "\tTarea 1\tTarea 2\tTarea 3\r\n"
    "Serv 1\t0\t1\t0\r\n"
    "Serv 2\t1\t0\t0\r\n"
    "Serv 3\t0\t0\t1\r\n"
    "\r\n"
    "Las asignaciones óptimas son:\r\n"
    "Serv 1\tTarea 2\r\n"
    "Serv 2\tTarea 1\r\n"
    "Serv 3\tTarea 3\r\n"
    "\r\n"
    "Valor:        5\r\n"
    "\r\n";

}  // namespace nodra::assignment::testing
