// The window's captions follow the language table: the window pop-up's
// language entries, "Languages.txt" written and read back, the choice kept
// between runs.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "ui/main_window.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::kBoardEntries;
using pinwright::ui::kLanguageEntries;
using pinwright::ui::MainWindow;

namespace {

// Opens the native-format user store under the "Pinwright" names, where the window keeps
// "Edit/Language". Tests read the saved choice through it.
struct UserSettings : QSettings {
    UserSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright") {}
};

// Members are built in order host, sim, window, so the window receives a constructed simulator.
// The constructor sets StartFolder before start_up so start_up sees it; an empty argument leaves
// the default.
struct Bench {
    HeadlessHost host;
    Simulator sim{host};
    MainWindow window{sim};
    explicit Bench(const QString& start_folder = QString())
    {
        if (!start_folder.isEmpty()) sim.StartFolder = start_folder.toStdString();
        window.start_up();
    }
    // Maps a caption to its action using the same index i in kLanguageEntries and
    // actions().languages. Returns null when no caption matches.
    QAction* language_entry(const char* caption) const
    {
        for (std::size_t i = 0; i < kLanguageEntries.size(); ++i)
            if (QString(kLanguageEntries[i].caption) == caption) return window.actions().languages[i];
        return nullptr;
    }
    // Collects the texts of the checked language actions. The tests expect exactly one.
    QStringList checked_languages() const
    {
        QStringList checked;
        for (QAction* entry : window.actions().languages)
            if (entry->isChecked()) checked << entry->text();
        return checked;
    }
    // The first menu's title gives a quick check of which language is active.
    QString first_menu() const { return window.menuBar()->actions().first()->text(); }
    // Every caption the menus show, the board entries left out.
    QStringList menu_captions() const
    {
        QStringList captions;
        for (QAction* menu : window.menuBar()->actions()) {
            captions << menu->text();
            for (QAction* entry : menu->menu()->actions()) {
                // Board entries are skipped because they keep their own names in every language.
                // Separators and submenu entries are dropped too, so only translatable captions
                // are counted.
                const bool board = std::find(window.actions().boards.begin(), window.actions().boards.end(), entry) !=
                                   window.actions().boards.end();
                if (!entry->isSeparator() && !entry->menu() && !board) captions << entry->text();
            }
        }
        return captions;
    }
};

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(store_.isValid());
        // Redirects the native user store into the temporary folder for the whole run.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store_.path());
    }

    void init()
    {
        UserSettings settings;
        // Clear then sync, so each test starts with no saved language.
        settings.clear();
        settings.sync();
    }

    void english_is_the_first_start_language()
    {
        Bench bench;
        QCOMPARE(bench.first_menu(), QString("File"));
        QCOMPARE(bench.checked_languages(), QStringList{"English"});
        QCOMPARE(bench.window.actions().step_into->text(), QString("Step Into F7"));
        // The status bar's fields are checked by index, by prefix wherever they carry changing
        // values.
        QCOMPARE(bench.window.status_text(4), QString("F1=Help"));
        QVERIFY(bench.window.status_text(0).startsWith("Line: "));
        QVERIFY(bench.window.status_text(3).startsWith("Loop Level: "));
    }

    void choosing_francais_translates_and_checks_only_it()
    {
        Bench bench;
        bench.language_entry("Francais")->trigger();
        QCOMPARE(bench.first_menu(), QString("Fichier"));
        QCOMPARE(bench.checked_languages(), QStringList{"Francais"});
        const auto& a = bench.window.actions();
        QCOMPARE(a.close_sketch->text(), QString("Fermer"));
        QCOMPARE(a.step_into->text(), QString("Pas à pas détaillé F7"));
        QCOMPARE(a.load->iconText(), QString("Charger"));
        QCOMPARE(a.save_languages->text(), QString("Enregistrer dans Languages.txt"));
        QCOMPARE(bench.window.status_text(4), QString("F1=Aide"));
        QVERIFY2(bench.window.status_text(0).startsWith("Ligne: "), qPrintable(bench.window.status_text(0)));
        QVERIFY(bench.window.status_text(2).startsWith("Suivant: "));
        QVERIFY(bench.window.status_text(3).startsWith("Niveau de boucle: "));
        // The language entries keep their own names.
        QCOMPARE(bench.language_entry("Czech")->text(), QString("Czech"));
        // The choice is saved as a number: 1 here, 0 for English below and 9 for Other.
        QCOMPARE(UserSettings().value("Edit/Language").toInt(), 1);

        bench.language_entry("English")->trigger();
        QCOMPARE(bench.first_menu(), QString("File"));
        QCOMPARE(bench.checked_languages(), QStringList{"English"});
        QCOMPARE(UserSettings().value("Edit/Language").toInt(), 0);
    }

    void other_shows_question_marks_but_keeps_the_boards()
    {
        Bench bench;
        bench.language_entry("Other")->trigger();
        QCOMPARE(bench.checked_languages(), QStringList{"Other"});
        const QStringList captions = bench.menu_captions();
        const auto unknown = std::count(captions.begin(), captions.end(), QString("?"));
        // At least 80% of the captions must read "?". The integer form unknown*10 >= size*8 avoids
        // floating point.
        QVERIFY2(unknown * 10 >= captions.size() * 8, qPrintable(captions.join(" | ")));
        QCOMPARE(bench.first_menu(), QString("?"));
        for (std::size_t i = 0; i < kBoardEntries.size(); ++i)
            QCOMPARE(bench.window.actions().boards[i]->text(), QString(kBoardEntries[i].caption));
        QCOMPARE(bench.window.status_text(4), QString("F1=?"));
        // Board captions keep their own texts, and the Other choice is saved as 9.
        QCOMPARE(UserSettings().value("Edit/Language").toInt(), 9);
    }

    void the_choice_is_kept_for_the_next_start()
    {
        {
            Bench bench;
            // The first Bench is destroyed at the end of the block, so the next start reads only
            // what was saved.
            bench.language_entry("Czech")->trigger();
        }
        Bench next;
        QCOMPARE(next.first_menu(), QString("Soubor"));
        QCOMPARE(next.checked_languages(), QStringList{"Czech"});
        // A damaged value means English.
        UserSettings().setValue("Edit/Language", "garbage");
        // A value that does not read as a number falls back to English.
        Bench damaged;
        QCOMPARE(damaged.first_menu(), QString("File"));
        QCOMPARE(damaged.checked_languages(), QStringList{"English"});
    }

    void languages_file_written_edited_and_read_back()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Bench bench(folder.path());
        const QString path = folder.filePath("Languages.txt");

        // Reading before any file exists: the message, and nothing changes.
        bench.language_entry("Italien")->trigger();
        bench.window.actions().read_languages->trigger();
        // Exactly one error: the message telling the user to write the file first.
        QCOMPARE(bench.host.errors.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(bench.host.errors[0].message),
                 QString("Sketch Error - Unable to find Languages.txt file - click Output first, modify, then click "
                         "Input. Thanks"));
        QCOMPARE(bench.first_menu(), QString("File"));  // Italian's "File" is "File" too
        QCOMPARE(bench.window.actions().close_sketch->text(), QString("Chiudere"));

        bench.window.actions().save_languages->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Each row holds one quoted text per language column and ends with a comma and CRLF.
        QVERIFY(text.contains("('Close','Fermer','Chiudere','Fechar','Zavřít'),\r\n"));
        // The user corrects the Italian "Close" and adds an "Other" column to row 1.
        text.replace("('Close','Fermer','Chiudere','Fechar','Zavřít')", "('Close','Fermer','Chiudi','Fechar','Zavřít')");
        // Akte sits in the tenth column, index 9, with blanks between. This matches Other being
        // stored as 9.
        text.replace("('File','Fichier','File','Ficheiro','Soubor')",
                     "('File','Fichier','File','Ficheiro','Soubor','','','','','Akte')");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        bench.window.actions().read_languages->trigger();
        // Reading the edited file raises no new error. Italian's Close now reads "Chiudi", and
        // Italien stays checked.
        QCOMPARE(bench.host.errors.size(), std::size_t{1});
        QCOMPARE(bench.window.actions().close_sketch->text(), QString("Chiudi"));
        QCOMPARE(bench.checked_languages(), QStringList{"Italien"});
        bench.language_entry("Other")->trigger();
        QCOMPARE(bench.first_menu(), QString("Akte"));
        QCOMPARE(bench.window.actions().close_sketch->text(), QString());  // read back empty, not "?"
    }

private:
    QTemporaryDir store_;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
