// An exercise sheet of 20 problems of the largest sizes (5 of each kind: 50 nodes,
// 48 x 48 matrices), its key with every exercise's steps, timed from the options to
// the files written, as `nodra --hoja` makes them:
//   sheet_bench [FOLDER]   prints "html <ms>" and "pdf <ms>" (the best of three runs)
// Target: at most 5 s each.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/problem_kinds.h"
#include "ui/application.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/exercise_sheet_arguments.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  ui::qt::QtDesktopServices desktop;
  ui::Application app(desktop);
  QTemporaryDir temporary;
  const std::string folder = argc > 1 ? argv[1] : temporary.path().toStdString();
  const std::vector<const nodra::ProblemKind*>& kinds = nodra::ProblemKinds();
  nodra::SheetArguments a;
  a.kinds = "flujo:5,asignacion:5,transporte:5,distancia:5";
  a.size = "50";
  a.rows = a.cols = "48";
  a.seed = "9";
  a.date = "4 de enero de 2027";
  a.withSteps = true;
  const nodra::SheetReading reading = nodra::ReadSheetArguments(a, kinds);
  if (reading.refusal) {
    std::fprintf(stderr, "%s\n", reading.refusal->c_str());
    return 2;
  }
  for (const char* extension : {"html", "pdf"}) {
    qint64 best = -1;
    for (int run = 0; run < 3; ++run) {
      QElapsedTimer clock;
      clock.start();
      const nodra::ExerciseSheet sheet = nodra::BuildExerciseSheet(reading.options, kinds);
      const std::string failure = nodra::WriteExerciseSheet(
          sheet, {folder + "/hoja." + extension, folder + "/clave." + extension, folder + "/archivos"},
          nodra::SheetKindNames(kinds), desktop);
      if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
      }
      best = best < 0 ? clock.elapsed() : std::min(best, clock.elapsed());
    }
    std::printf("%s %lld\n", extension, static_cast<long long>(best));
  }
  return 0;
}
