// The file dialogs as a student reads them on a system that is not set to Spanish
// (the tests run in the C locale): "archivo", never "fichero"; sizes and dates
// written in Spanish; and no column too narrow for what it shows (the name takes
// the room the others leave, so only a very long name is shortened).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "tests/qt/qt_test_support.h"
#include "ui/qt/missing_spanish_texts.h"
#include "ui/qt/qt_desktop_services.h"

namespace {

// Every text the dialog shows in its labels, buttons, menus and lists of types.
QStringList ShownTexts(const QFileDialog& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    texts << button->text() << button->toolTip();
  for (const QComboBox* box : dialog.findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

TEST(FileDialogQtTest, SaysArchivoWritesSizesAndDatesInSpanishAndCutsNoColumn) {
  nodra_test::TestQtApplication();
  ASSERT_NE(QLocale::system().language(), QLocale::Spanish) << "the test needs a system that is not set to Spanish";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QDir(folder.path()).mkdir(QStringLiteral("ejercicios"));
  QFile big(folder.filePath(QStringLiteral("problema del segundo parcial.trp")));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(QByteArray(150000, '\0'));
  big.close();
  QFile text(folder.filePath(QStringLiteral("notas.trp")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("hola\n");
  text.close();

  QStringList shown, sizes, dates;
  QString tooNarrow;
  bool seen = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;  // not open yet
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details || details->model()->rowCount(details->rootIndex()) < 3) return;  // still reading the folder
    look.stop();
    QTest::qWait(100);  // the sizes and dates arrive after the names
    seen = true;
    shown = ShownTexts(*dialog);
    const QString pictures = qEnvironmentVariable("NODRA_PICTURES");
    if (!pictures.isEmpty()) dialog->grab().save(pictures + "/dialogo_abrir.png");
    const QAbstractItemModel& model = *details->model();
    QHeaderView& header = *details->header();
    for (int row = 0; row < model.rowCount(details->rootIndex()); ++row) {
      const QModelIndex name = model.index(row, 0, details->rootIndex());
      sizes << model.index(row, 1, details->rootIndex()).data().toString();
      dates << model.index(row, 3, details->rootIndex()).data().toString();
      for (int column = 0; column < header.count(); ++column) {
        const QModelIndex cell = name.siblingAtColumn(column);
        // A cell shows its text whole when its column is at least as wide as it asks.
        const int needs = std::max(details->sizeHintForIndex(cell).width(), header.sectionSizeHint(column));
        if (header.sectionSize(column) < needs) tooNarrow += cell.data().toString() + " ";
      }
    }
    dialog->reject();
  });
  look.start(50);
  ui::qt::QtDesktopServices desktop;
  ui::FileDialogOptions options;
  options.filter = "Transporte|*.trp";
  options.folder = folder.path().toStdString();
  EXPECT_EQ(desktop.openFileName(options), std::nullopt);
  ASSERT_TRUE(seen);

  EXPECT_TRUE(shown.contains(QStringLiteral("&Nombre de archivo:"))) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Archivos de tipo:"))) << shown.join(" | ").toStdString();
  for (const QString& t : shown) EXPECT_FALSE(t.contains(QStringLiteral("ichero"))) << t.toStdString();
  EXPECT_TRUE(sizes.contains(QStringLiteral("146,5 kB"))) << sizes.join(" | ").toStdString();
  EXPECT_TRUE(sizes.contains(QStringLiteral("5 bytes"))) << sizes.join(" | ").toStdString();
  const QString made = QLocale(QLocale::Spanish).toString(QFileInfo(big).lastModified(), QLocale::ShortFormat);
  EXPECT_TRUE(dates.contains(made)) << made.toStdString() << " in " << dates.join(" | ").toStdString();
  EXPECT_EQ(tooNarrow.toStdString(), "");
}

TEST(SpanishTexts, FicheroBecomesArchivoAsAWholeWord) {
  EXPECT_EQ(ui::qt::WithArchivo(QStringLiteral("Nombre de fichero:")), QStringLiteral("Nombre de archivo:"));
  EXPECT_EQ(ui::qt::WithArchivo(QStringLiteral("Ficheros de tipo:")), QStringLiteral("Archivos de tipo:"));
  EXPECT_EQ(ui::qt::WithArchivo(QStringLiteral("El fichero %1 ya existe. ¿Reemplazar el fichero?")),
            QStringLiteral("El archivo %1 ya existe. ¿Reemplazar el archivo?"));
  EXPECT_EQ(ui::qt::WithArchivo(QStringLiteral("ficheroX")), QStringLiteral("ficheroX"));
  // Qt's own texts come through the mended catalogue.
  nodra_test::TestQtApplication();
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "All Files (*)"), QStringLiteral("Todos los archivos (*)"));
}

}  // namespace
