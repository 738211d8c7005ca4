// The error dialog shows the message and the place, answers each button with
// its choice, and copies the place to the clipboard.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "ui/error_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using pinwright::ErrorDialogChoice;
using pinwright::ErrorDialogContent;
using pinwright::ui::ErrorDialog;

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to carry it as test data.
Q_DECLARE_METATYPE(ErrorDialogChoice)

namespace {

ErrorDialogContent sample_content()
{
    ErrorDialogContent content;
    // The position text below is what the copy test expects to find on the clipboard.
    content.message = "Sketch Error - digitalWrite Pin 99 past maximum of 69 (Use Mega)";
    content.position = " Line 7:  digitalWrite(99, HIGH);";
    content.sketch_error = true;
    return content;
}

// Clicks a button of whichever dialog is modal once the event loop runs.
void click_when_shown(const QString& button_name)
{
    // ask blocks inside the dialog's own event loop, so the click is queued with a zero timeout
    // and runs only once that loop is running and the dialog is the active modal widget. A failing
    // QVERIFY here returns only from the lambda; it records the failure and skips the click.
    QTimer::singleShot(0, [button_name] {
        auto* dialog = qobject_cast<ErrorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Buttons are found by object name, so the dialog's buttons must carry exactly these
        // names.
        auto* button = dialog->findChild<QPushButton*>(button_name);
        QVERIFY(button);
        button->click();
    });
}

}  // namespace

class ErrorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void labels_show_the_content()
    {
        const ErrorDialogContent content = sample_content();
        ErrorDialog dialog(content);
        // Both sides are compared as std::string, matching the content's own type.
        QCOMPARE(dialog.message_label()->text().toStdString(), content.message);
        QCOMPARE(dialog.position_label()->text().toStdString(), content.position);
        QCOMPARE(dialog.windowTitle(), QString("Error Message"));
        // Texts are shown as written, never as markup.
        ErrorDialogContent markup;
        markup.message = "Unknown command: a<b>c";
        ErrorDialog plain(markup);
        // Plain-text format makes the label show "<b>" literally instead of reading it as a bold
        // tag.
        QCOMPARE(plain.message_label()->textFormat(), Qt::PlainText);
        QCOMPARE(plain.message_label()->text(), QString("Unknown command: a<b>c"));
    }

    // The _data function feeds the test of the same name, which Qt Test runs once per row with the
    // button name and its expected choice.
    void each_button_gives_its_choice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ErrorDialogChoice>("choice");
        QTest::newRow("Close") << "closeButton" << ErrorDialogChoice::Close;
        QTest::newRow("Skip All") << "skipAllButton" << ErrorDialogChoice::SkipAll;
        QTest::newRow("Exit Simulator") << "exitButton" << ErrorDialogChoice::ExitSimulator;
    }
    void each_button_gives_its_choice()
    {
        QFETCH(QString, button);
        QFETCH(ErrorDialogChoice, choice);
        click_when_shown(button);
        // The parent is null; ask returns the choice of whichever button closed the dialog.
        QCOMPARE(ErrorDialog::ask(sample_content(), nullptr), choice);
    }

    void captions_are_the_menu_words()
    {
        ErrorDialog dialog(sample_content());
        QCOMPARE(dialog.close_button()->text(), QString("Close"));
        QCOMPARE(dialog.skip_all_button()->text(), QString("Skip All"));
        QCOMPARE(dialog.exit_button()->text(), QString("Exit Simulator"));
        QCOMPARE(dialog.copy_button()->text(), QString("Copy"));
    }

    void escape_counts_as_close()
    {
        // The Escape key goes to the modal dialog itself, and the dialog must map it to Close
        // instead of some other choice.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(ErrorDialog::ask(sample_content(), nullptr), ErrorDialogChoice::Close);
    }

    void copy_puts_the_place_on_the_clipboard_and_keeps_the_dialog_open()
    {
        // The clipboard is seeded first so the later comparison proves that Copy wrote the
        // position and not an older text.
        QApplication::clipboard()->setText("before");
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ErrorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->copy_button()->click();
            QVERIFY(dialog->isVisible());
            QCOMPARE(QApplication::clipboard()->text(), QString(" Line 7:  digitalWrite(99, HIGH);"));
            // Copy left the dialog open, so Skip All is what ends ask; that is why SkipAll is the
            // expected answer.
            dialog->skip_all_button()->click();
        });
        QCOMPARE(ErrorDialog::ask(sample_content(), nullptr), ErrorDialogChoice::SkipAll);
    }

    // Through report_error: Skip All turns errors off, so the next error shows nothing.
    void skip_all_through_the_interpreter()
    {
        // Counts each time the interpreter asks to show an error and shows the real dialog, so a
        // queued click can answer it.
        struct DialogHost : pinwright::HeadlessHost {
            int shown = 0;
            ErrorDialogChoice show_error_dialog(const ErrorDialogContent& content) override
            {
                ++shown;
                return ErrorDialog::ask(content, nullptr);
            }
        } host;
        pinwright::Simulator sim(host);
        // Only one click is queued. A second dialog would wait with nothing to close it, so a
        // count of 1 and errors switched off show that the second report opened none.
        click_when_shown("skipAllButton");
        pinwright::report_error(sim, "Sketch Error - first");
        pinwright::report_error(sim, "Sketch Error - second");
        QCOMPARE(host.shown, 1);
        QVERIFY(!sim.errors.ErrorsEnabled);
    }

    // Writes a picture for a person to look at when GRID_RENDER names a folder.
    void render()
    {
        const QString folder = qEnvironmentVariable("GRID_RENDER");
        // Without the variable the test is skipped instead of failing.
        if (folder.isEmpty()) QSKIP("GRID_RENDER not set");
        ErrorDialog dialog(sample_content());
        dialog.show();
        // Waits until the window is exposed so grab captures it as drawn, not blank.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(folder + "/grid-error-dialog.png"));
    }
};

QTEST_MAIN(ErrorDialogTest)
#include "error_dialog_test.moc"
