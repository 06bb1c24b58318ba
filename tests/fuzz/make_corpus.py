#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (corpus/<target>/): valid problem files
of the four kinds, command sequences for the cell rules and texts for the number
conversions. Run it again after a change of the file layout; the files are kept in
the tree so that every test run feeds the same inputs."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
LETTERS = "A B C D E F G H I J K L M N Ñ O P Q R S T U V W X Y Z".split()


def node_label(k):
    return LETTERS[k - 1] if k <= 27 else LETTERS[k - 28] + str(k - 27)


def text(value, capacity):
    data = value.encode("cp1252")[:capacity]
    return bytes([len(data)]) + data + b"\0" * (capacity - len(data))


def record(comment, fields, cells):
    """fields: ('byte', n) or ('size', text); cells: {(col, row): text} over defaults."""
    out = b"".join(text(comment[i] if i < len(comment) else "", 40) for i in range(31))
    for kind, value in fields:
        out += bytes([value]) if kind == "byte" else text(value, 2)
    for c in range(51):
        for r in range(51):
            out += text(cells.get((c, r), ""), 20)
    return out


def node_cells(fill="0"):
    cells = {}
    for k in range(1, 51):
        cells[(0, k)] = cells[(k, 0)] = node_label(k)
        for j in range(1, 51):
            cells[(j, k)] = fill
    return cells


def assignment_cells():
    cells = {(0, 0): ""}
    for k in range(1, 51):
        cells[(0, k)] = "Serv %d" % k
        cells[(k, 0)] = "Tarea %d" % k
        for j in range(1, 51):
            cells[(j, k)] = "0"
    return cells


def transport_cells():
    cells = {(1, 0): "Demanda", (0, 1): "Oferta"}
    for k in range(2, 51):
        cells[(1, k)] = "Orig %d" % (k - 1)
        cells[(k, 1)] = "Dest %d" % (k - 1)
        cells[(0, k)] = cells[(k, 0)] = "0"
        for j in range(2, 51):
            cells[(j, k)] = "0"
    return cells


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def with_cells(base, changes):
    cells = dict(base)
    cells.update(changes)
    return cells


def main():
    comment = ["Un problema de prueba", "con dos líneas"]
    # Maximum flow: the node count, then the capacities (row i, column j: arc i -> j).
    write("open_flow", "nuevo.flu", record([], [("size", "5")], node_cells()))
    write("open_flow", "dos_caminos.flu", record(comment, [("size", "4")], with_cells(node_cells(), {
        (2, 1): "3", (3, 1): "2", (4, 2): "2", (4, 3): "3", (3, 2): "1.5"})))
    write("open_flow", "cincuenta.flu", record([], [("size", "50")], with_cells(node_cells(), {
        (50, 1): "1e30", (2, 1): "x", (49, 48): "0.000001"})))
    # Distance: model, symmetric flag, node count.
    for model, name in ((0, "rutas"), (1, "arbol"), (2, "viajante")):
        write("open_distance", name + ".dis", record(comment, [("byte", model), ("byte", 1), ("size", "4")],
                                                      with_cells(node_cells(), {
            (2, 1): "2", (1, 2): "2", (3, 2): "3", (2, 3): "3", (4, 3): "1", (3, 4): "1", (4, 1): "x", (1, 4): "x"})))
    write("open_distance", "negativo.dis", record([], [("byte", 0), ("byte", 0), ("size", "3")],
                                                   with_cells(node_cells(), {(2, 1): "-1", (1, 2): "-1"})))
    # Transportation: minimise flag, origins, destinations.
    example = transport_cells()
    for i, s in enumerate(["20", "30", "25"]):
        example[(0, i + 2)] = s
    for j, d in enumerate(["10", "25", "20", "20"]):
        example[(j + 2, 0)] = d
    for i, row in enumerate([["3", "2", "7", "6"], ["7", "5", "2", "3"], ["2", "5", "4", "5"]]):
        for j, c in enumerate(row):
            example[(j + 2, i + 2)] = c
    write("open_transport", "ejemplo.trp", record(comment, [("byte", 1), ("size", "3"), ("size", "4")], example))
    write("open_transport", "prohibidas.trp", record([], [("byte", 0), ("size", "3"), ("size", "4")],
                                                      with_cells(example, {(2, 2): "x", (5, 4): "x"})))
    write("open_transport", "nuevo.trp", record([], [("byte", 1), ("size", "4"), ("size", "4")], transport_cells()))
    # Assignment: minimise flag, tasks, servers.
    asg = assignment_cells()
    for i, row in enumerate([["4", "1", "3"], ["2", "0", "5"], ["3", "2", "2"]]):
        for j, c in enumerate(row):
            asg[(j + 1, i + 1)] = c
    write("open_assignment", "tres.asg", record(comment, [("byte", 1), ("size", "3"), ("size", "3")], asg))
    write("open_assignment", "prohibidas.asg", record([], [("byte", 0), ("size", "3"), ("size", "2")],
                                                       with_cells(asg, {(1, 1): "x", (2, 2): "x"})))
    write("open_assignment", "nuevo.asg", record([], [("byte", 1), ("size", "5"), ("size", "5")], assignment_cells()))
    # Cell rules: window, then operations (see cell_rules_fuzzer.cpp).
    sequences = {
        "flujo": bytes([0, 0, 2, 1, 3]) + b"1.5" + bytes([7, 0]),
        "distancia": bytes([1, 4, 0, 0, 1, 2]) + b"Lugar"[:2] + bytes([3, 1, 2, 8]) + b"x" + bytes([7, 1]) + b"1",
        "transporte": bytes([2, 5, 2, 1]) + b"9" + bytes([0, 0, 2, 2]) + b"30" + bytes([7, 0]),
        "asignacion": bytes([3, 6, 2]) + b"70" + bytes([0, 1, 1, 1]) + b"x" + bytes([4, 3, 0, 1, 5]) + b"1e39x",
    }
    for name, data in sequences.items():
        write("cell_rules", name, data)
    # Number conversions.
    for i, t in enumerate(["12.5", "  -7", "1e39", "1.7E38", "-0", "2147483648", "0,5", "1e-4950", ".5", "5.",
                           "abc", "\x80\x81\xff", "99999999999999999999", "+3"]):
        write("numbers", "texto%02d" % i, t.encode("latin-1"))


if __name__ == "__main__":
    main()
