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


# The described problems of the problem_<kind> targets (problem_description.h): a
# choices byte, the size texts, the origin for distance, then every cell row by row.
CELL_TOKENS = [
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "-1", "-2", "0.5", "1.5", "2,5", "-0.5", "x", "X", "M",
    "1e38", "1.7E38", "3.4e38", "1e39", "-1e38", "1E-38", "1e-7", "0.000001", "999999", "1000000",
    "99999999999999999999", "+3", " 3", "3 ", "03", "1e", "e5", ".5", "5.", "--1", "inf", "nan", "1/2", "0x10",
    "A", "B", "C", "Ñ", "Tarea 1", "Serv 1", "Orig 1", "Dest 1", "Oferta", "Demanda", "A&B", "<b>",
    "<script>1</script>", "\"'", "\t", "\x1b[31m", "\x01", "ñandú", "€", "\U0001D11E", "]]>", "&amp;",
    "\u00c3", "-0", "0.0000001", "1e-40", "12345678901234567890", "M+1"]


def described_cell(t):
    if t == "":
        return bytes([0])
    if t in CELL_TOKENS:
        return bytes([CELL_TOKENS.index(t) + 1])
    if t.isdigit() and int(t) <= 150 and str(int(t)) == t:
        return bytes([73 + int(t)])
    raw = t.encode("cp1252")
    assert 1 <= len(raw) <= 16, t
    return bytes([0xF0 + len(raw) - 1]) + raw


def described_size(n):
    assert 2 <= n <= 16
    return bytes([n - 2]) if n <= 8 else bytes([0xE0 + n - 9])


def described(choices, sizes, cells, cols, rows, origin=None):
    out = bytes([choices]) + b"".join(described_size(n) for n in sizes)
    if origin is not None:
        out += described_cell(origin)
    for r in range(rows):
        for c in range(cols):
            out += described_cell(cells.get((c, r), ""))
    return out


def node_labels(n, cells):
    for k in range(1, n + 1):
        cells[(0, k)] = cells[(k, 0)] = node_label(k)
    return cells


def described_seeds():
    # Maximum flow: arc i -> j in row i, column j.
    flow = node_labels(4, {(2, 1): "3", (3, 1): "2", (4, 2): "2", (4, 3): "3", (3, 2): "1.5"})
    write("problem_flow", "dos_caminos", described(0, [4], flow, 5, 5))
    write("problem_flow", "arcos_vacios", described(2, [4], flow, 5, 5))
    six = node_labels(6, {(2, 1): "10", (3, 1): "10", (4, 2): "4", (5, 2): "8", (3, 2): "2", (5, 3): "9",
                          (4, 5): "6", (6, 4): "10", (6, 5): "10"})
    write("problem_flow", "seis", described(0, [6], six, 7, 7))
    write("problem_flow", "enorme", described(0, [3], node_labels(3, {(2, 1): "1e38", (3, 2): "0.000001",
                                                                      (3, 1): "x"}), 4, 4))
    # Assignment: task j in column j, server i in row i.
    asg = {}
    for k in range(1, 4):
        asg[(0, k)] = "Serv %d" % k
        asg[(k, 0)] = "Tarea %d" % k
    for i, row in enumerate([["4", "1", "3"], ["2", "0", "5"], ["3", "2", "2"]]):
        for j, c in enumerate(row):
            asg[(j + 1, i + 1)] = c
    write("problem_assignment", "tres", described(0, [3, 3], asg, 4, 4))
    write("problem_assignment", "tres_max", described(3, [3, 3], asg, 4, 4))
    write("problem_assignment", "prohibidas", described(0, [3, 2], with_cells(asg, {(1, 1): "x", (2, 2): "x"}), 4, 3))
    five = {(j, i): str((i * j * 7) % 11) for i in range(1, 6) for j in range(1, 6)}
    write("problem_assignment", "cinco", described(0, [5, 5], five, 6, 6))
    # Transportation: supplies in column 0, demands in row 0, labels in row and column 1.
    trp = {(1, 0): "Demanda", (0, 1): "Oferta"}
    for i, s in enumerate(["20", "30", "25"]):
        trp[(0, i + 2)] = s
        trp[(1, i + 2)] = "Orig %d" % (i + 1)
    for j, d in enumerate(["10", "25", "20", "20"]):
        trp[(j + 2, 0)] = d
        trp[(j + 2, 1)] = "Dest %d" % (j + 1)
    for i, row in enumerate([["3", "2", "7", "6"], ["7", "5", "2", "3"], ["2", "5", "4", "5"]]):
        for j, c in enumerate(row):
            trp[(j + 2, i + 2)] = c
    write("problem_transport", "ejemplo", described(0, [3, 4], trp, 6, 5))
    write("problem_transport", "ejemplo_max", described(3, [3, 4], trp, 6, 5))
    write("problem_transport", "prohibidas", described(0, [3, 4], with_cells(trp, {(2, 2): "x", (5, 4): "x"}), 6, 5))
    write("problem_transport", "desbalanceado", described(0, [3, 4], with_cells(trp, {(0, 2): "40"}), 6, 5))
    # Distance: the choices byte holds the symmetric flag (bit 0) and the model (bits 2-3).
    dis = node_labels(4, {(2, 1): "2", (1, 2): "2", (3, 2): "3", (2, 3): "3", (4, 3): "1", (3, 4): "1",
                          (4, 1): "x", (1, 4): "x", (3, 1): "7", (1, 3): "7"})
    for model, name in ((0, "rutas"), (1, "arbol"), (2, "viajante")):
        write("problem_distance", name, described(1 | model << 2, [4], dis, 5, 5, origin="1"))
    write("problem_distance", "rutas_desde_c", described(2, [4], dis, 5, 5, origin="C"))
    write("problem_distance", "negativo", described(0, [3], node_labels(3, {(2, 1): "-1", (1, 2): "-1"}), 4, 4,
                                                    origin="1"))
    ring = node_labels(6, {})
    for k in range(1, 7):
        j = k % 6 + 1
        ring[(j, k)] = ring[(k, j)] = str(k + 1)
    write("problem_distance", "viajante_seis", described(1 | 2 << 2, [6], ring, 7, 7, origin="1"))


ODD_SIZES = ["", "0", "1", "51", "99", "-1", "a", " 3", "3 ", "05", "2x", "+4", "49", "\u00c3", "1 ", "-"]


class DescriptionReader:
    """Reads a described problem as problem_description.h does, to show what a found input is."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def byte(self):
        value = self.data[self.at] if self.at < len(self.data) else 0
        self.at += 1
        return value

    def cell(self):
        c = self.byte()
        if c == 0:
            return ""
        if c <= len(CELL_TOKENS):
            return CELL_TOKENS[c - 1]
        if c < 0xE0:
            return str(c - len(CELL_TOKENS) - 1)
        if c < 0xE8:
            high = self.byte()
            return "%dE%d" % (high << 8 | self.byte(), (c - 0xE0) * 6)
        if c < 0xEC:
            a, b = self.byte(), self.byte()
            return {0xE8: "%d.%d", 0xE9: "-%d.%d", 0xEA: "%d,%d", 0xEB: "0.00%d%d"}[c] % (a, b)
        if c == 0xEC:
            return "-%d" % self.byte()
        if c < 0xF0:
            letter = chr(ord("A") + self.byte() % 26)
            return letter + str(self.byte())
        raw = self.data[self.at:self.at + c - 0xF0 + 1]
        self.at += c - 0xF0 + 1
        return raw.decode("cp1252", errors="replace")

    def size(self):
        c = self.byte()
        if c < 0xE0:
            return 2 + c % 7, str(2 + c % 7)
        if c < 0xF0:
            return 9 + (c - 0xE0) % 8, str(9 + (c - 0xE0) % 8)
        return 4, ODD_SIZES[c - 0xF0]


def scanned(counts, names, readings, answer):
    """An answer_scanner input: counts, names (raw), four bytes of readings, the answer."""
    out = bytes([counts])
    for n in names:
        b = n.encode()
        out += bytes([0xC0 + len(b)]) + b
    a = answer if isinstance(answer, bytes) else answer.encode()
    return out + bytes(readings) + bytes([len(a)]) + a + b"\0"


def answer_scanner_seeds():
    refs, numbers, words, ends = [0] * 4, [0x55] * 4, [0xAA] * 4, [0xFF] * 4
    write("answer_scanner", "celda_origen_destino", scanned(3 | 1 << 4, ["Orig 1", "Orig 2", "Orig 3", "o"], refs,
                                                            "O3 D1"))
    write("answer_scanner", "numeros", scanned(0, [], numbers, " 12,50 -2,5 1e2 −3 "))
    write("answer_scanner", "camino_flechas", scanned(5, list("ABCDE"), refs, "A → C → B ⟶ E"))
    write("answer_scanner", "lineas", scanned(3 | 2 << 4 | 2 << 6, ["Serv 1", "Serv 2", "Serv 3", "fila", "f",
                                                                    "fila", "columna"],
                                              [0x26] * 3 + [0xFF], "fila Serv 3; columna Tarea 2"))
    write("answer_scanner", "si_no", scanned(1 << 6, ["sí"], words, "Sí"))
    write("answer_scanner", "acentos", scanned(4, ["Ñandú", "Árbol", "A B", "A"], [0, 0, 0xFF, 0], "ÑANDÚ árbol A B A"))
    write("answer_scanner", "matriz", scanned(4, ["1", "2", "3", "4"], numbers, "1 2 3 / 4 5 6 / 7,5 8 9"))
    write("answer_scanner", "ilegible", scanned(2, ["Orig 1", "Orig 2"], [0, 0x55, 0xAA, 0xFF],
                                                b"\xff\xfe \x1b[31m \xc3"))


def practised(kind, source, rest=b"", origin=0):
    """A practice input: the kind (0 flow, 1 assignment, 2 transport, 3 distance), the
    source (0: a seed file of the open_* corpora, chosen by the next byte), the origin
    (a cell byte of problem_description.h), then the rest (see practice_fuzzer.cpp)."""
    return bytes([kind, source, origin]) + rest


def random_options(rows, cols, decimals=0, shares=0, model=0, narrow=1, seed=7, edits=b"\0"):
    return bytes([rows, cols, decimals, shares, model, narrow]) + seed.to_bytes(4, "big") + edits


def practice_seeds():
    kinds = {0: "flujo", 1: "asignacion", 2: "transporte", 3: "distancia"}
    # Every seed file of each kind and every step method, finished by the method's answers.
    files = {0: 3, 1: 3, 2: 3, 3: 4}  # the open_* seed files of each kind
    for kind, name in kinds.items():
        for file in range(files[kind]):
            for method in range(3):
                write("practice", "%s_archivo%d_metodo%d" % (name, file, method),
                      practised(kind, 0, bytes([file, method]), origin=0 if kind != 3 else 3))
    # Random problems with ties and a mix of answers: text, a cell text, pista, mostrar,
    # the method's answer and changes of it (operations of Practise()).
    answers = (bytes([0, 9]) + b"no s\xc3\xa9" + bytes([1, 0x40, 2, 3, 4, 6, 4, 0, 7, 0x0D, 2, 5, 11, 1, 3]) +
               bytes([0, 0]) + bytes([8 + 7, 0x12, 5, 14, 3]) + bytes([4, 5]))
    for kind, name in kinds.items():
        write("practice", "%s_al_azar" % name, practised(kind, 1, random_options(2, 2) + b"\0" + answers))
        write("practice", "%s_empates" % name, practised(kind, 1, random_options(3, 3, narrow=0, seed=11) + b"\1"
                                                         + answers))
        write("practice", "%s_decimales" % name, practised(kind, 2, random_options(4, 3, decimals=2, shares=2 | 0x40,
                                                                                   model=1, narrow=2, seed=99) +
                                                           b"\2" + answers))
    # Cells typed over a random problem: a forbidden mark, a negative and a raw byte.
    write("practice", "asignacion_celdas", practised(1, 1, random_options(3, 3, edits=bytes(
        [3, 1, 1, 18, 2, 2, 12, 3, 0, 0xF0, 0xFF])) + b"\0" + answers))
    write("practice", "distancia_origen_c", practised(3, 1, random_options(3, 3, model=0) + b"\0" + answers,
                                                      origin=47))


def describe(target, path):
    with open(path, "rb") as f:
        d = DescriptionReader(f.read())
    kind = target.replace("problem_", "")
    choices = d.byte()
    print("choices: %d (bit 0 %d, bit 1 %d)" % (choices, choices & 1, choices >> 1 & 1))
    if kind in ("flow", "distance"):
        n, text = d.size()
        print("nodes: %r" % text)
        if kind == "distance":
            print("model: %d, origin: %r" % (choices >> 2 & 3, d.cell()))
        cols = rows = n + 1
    else:
        a, text_a = d.size()
        b, text_b = d.size()
        print("sizes: %r %r" % (text_a, text_b))
        cols, rows = (a + 1, b + 1) if kind == "assignment" else (b + 2, a + 2)
    for r in range(rows):
        print("row %d: %s" % (r, [d.cell() for _ in range(cols)]))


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
    described_seeds()
    answer_scanner_seeds()
    practice_seeds()


if __name__ == "__main__":
    import sys
    if len(sys.argv) == 4 and sys.argv[1] == "--describe":
        describe(sys.argv[2], sys.argv[3])
    else:
        main()
