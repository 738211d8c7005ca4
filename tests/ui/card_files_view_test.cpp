// The SD card's files in the Input / Output window: listed while the card
// holds any, and opened in a viewer showing their lines.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "source/sketch_loading.h"
#include "ui/card_files_view.h"
#include "ui/io_window.h"

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>

namespace {

// The host is declared before the simulator because members are built in declaration order, and
// sim is constructed on host.
struct Board {
    pinwright::HeadlessHost host;
    pinwright::Simulator sim{host};
};

}  // namespace

class CardFilesViewTest : public QObject {
    Q_OBJECT

private slots:
    void a_logging_sketch_lists_its_file_and_the_viewer_shows_its_lines()
    {
        QTemporaryDir dir;
        // The directory and the sketch file inside it are removed when dir goes out of scope at
        // the end of the test.
        const std::string path = dir.filePath("logger.ino").toStdString();
        {
            // The inner block closes the stream, so the sketch is flushed to disk before
            // load_sketch_file reads it.
            std::ofstream out(path);
            out << "#include <SD.h>\n"
                   "void setup() {\n"
                   "  SD.begin(4);\n"
                   "  File f = SD.open(\"log.txt\", FILE_WRITE);\n"
                   "  f.println(\"12\");\n"
                   "  f.println(\"34\");\n"
                   "  f.close();\n"
                   "}\n"
                   "void loop() {\n"
                   "}\n";
        }
        Board board;
        QCOMPARE(pinwright::load_sketch_file(board.sim, path), pinwright::LoadResult::Loaded);
        pinwright::ui::IoWindow window(board.sim);
        window.show();
        // refresh is called before the visibility check so the view reflects the card as it is
        // now, which is still empty because setup has not run.
        window.refresh();
        pinwright::ui::CardFilesView* files = window.card_files();
        QVERIFY(files != nullptr);
        // An empty card shows no list.
        QVERIFY(!files->isVisibleTo(&window));

        // Steps the sketch at most 40 times and stops early once the host records an error, so a
        // failing sketch cannot loop here.
        for (int n = 0; n < 40 && board.host.errors.empty(); ++n) pinwright::step_once(board.sim);
        QVERIFY(board.host.errors.empty());
        window.refresh();
        QVERIFY(files->isVisibleTo(&window));
        QCOMPARE(files->list()->count(), 1);
        // The 8 bytes are 2 × (2 digits + a 2-byte line ending) from the two println calls, while
        // the viewer below shows the same two lines as 6 characters.
        QCOMPARE(files->list()->item(0)->text(), QString("log.txt  (8 bytes)"));

        QTest::mouseClick(files->open_button(), Qt::LeftButton);
        QVERIFY(files->viewer() != nullptr);
        // The viewer sits in a window of its own, its parent widget, which is shown and titled
        // after the file.
        QVERIFY(files->viewer()->parentWidget()->isVisible());
        QCOMPARE(files->viewer()->toPlainText(), QString("12\n34\n"));
        QCOMPARE(files->viewer()->parentWidget()->windowTitle(), QString("SD card: log.txt"));
    }

    void the_list_follows_the_card_as_files_come_and_go()
    {
        Board board;
        pinwright::ui::CardFilesView view(board.sim);
        // b.txt is created before a.txt, yet a.txt comes first in the list, so the list is ordered
        // by name and not by creation. The empty a.txt still counts as a file of 0 bytes.
        board.sim.sd.card.content("b.txt") = "x";
        board.sim.sd.card.content("a.txt") = "";
        view.refresh();
        QCOMPARE(view.list()->count(), 2);
        QCOMPARE(view.list()->item(0)->text(), QString("a.txt  (0 bytes)"));
        // Row 1 is selected before b.txt grows from "x" to "xyz" (3 bytes), which checks that
        // refresh keeps the selection when a size changes.
        view.list()->setCurrentRow(1);
        board.sim.sd.card.content("b.txt") += "yz";
        view.refresh();
        QCOMPARE(view.list()->item(1)->text(), QString("b.txt  (3 bytes)"));
        QCOMPARE(view.list()->currentRow(), 1);
        board.sim.sd.card.remove("a.txt");
        board.sim.sd.card.remove("b.txt");
        // With both files removed the card is empty, and refresh must hide the whole view as well
        // as empty the list.
        view.refresh();
        QCOMPARE(view.list()->count(), 0);
        QVERIFY(view.isHidden());
    }
};

QTEST_MAIN(CardFilesViewTest)
#include "card_files_view_test.moc"
