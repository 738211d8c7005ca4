/*
 * Loads a test file into tests_ through load_test_file, shows its tests in a grid, and runs them
 * with run_tests or run_single_test, which update state_ and the rows' results. Tests are numbered
 * from 1, and rows[0] of tests_ holds the column captions, so grid row j-1 shows test j. A load
 * resets the run state and selects the first test. Each load and run ends by calling
 * on_model_changed so other views can follow. The elapsed-time clock starts at the first full run
 * and later runs do not restart it.
 */
#include "ui/unit_test_window.h"

#include "engine/simulator.h"
#include "ui/tool_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

// The folder under StartFolder where the default checks file is looked for.
constexpr const char* kTestFolder = "_Sim Test";
constexpr const char* kDefaultChecks = "_T5_Checks.txt";
constexpr int kRowsAboveShown = 12;  // the grid keeps the running row this far from its top

QString local_text(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size())); }

QPushButton* button(const char* caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

UnitTestWindow::UnitTestWindow(Simulator& sim, QWidget* parent) : QWidget(parent, Qt::Tool), sim_(sim)
{
    setObjectName("UnitTestWindow");
    setWindowTitle("Unit Test");

    table_ = make_tool_table("tests", 0, kTestColumns, this);
    const int widths[kTestColumns] = {40, 260, 70, 70, 140, 160};
    for (int column = 0; column < kTestColumns; ++column) table_->setColumnWidth(column, widths[column]);
    table_->setHorizontalHeaderLabels({"No", "Command", "Int", "Float", "String", "Result"});

    counts_ = new QLabel("Tests=0", this);
    counts_->setObjectName("counts");
    last_error_ = new QLabel(this);
    last_error_->setObjectName("lastError");

    auto* load = button("Load", "loadButton", this);
    auto* reload = button("Reload", "reloadButton", this);
    auto* test = button("Test", "testButton", this);
    auto* single = button("Single", "singleButton", this);
    auto* next = button("->", "nextButton", this);
    next->setToolTip("Select the next row that did not pass");
    connect(load, &QPushButton::clicked, this, &UnitTestWindow::choose_file);
    connect(reload, &QPushButton::clicked, this, &UnitTestWindow::reload);
    connect(test, &QPushButton::clicked, this, &UnitTestWindow::run_all);
    connect(single, &QPushButton::clicked, this, &UnitTestWindow::run_single);
    connect(next, &QPushButton::clicked, this, &UnitTestWindow::select_next_unpassed);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {load, reload, test, single, next}) buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(counts_);
    buttons->addSpacing(12);
    buttons->addWidget(last_error_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
    resize(820, 420);
}

QString UnitTestWindow::test_folder() const
{
    return QDir(QString::fromStdString(sim_.StartFolder)).filePath(kTestFolder);
}

void UnitTestWindow::load_default_file()
{
    // The default file is loaded only when none is loaded yet and it exists, so it never replaces
    // a file the user chose.
    const QString checks = QDir(test_folder()).filePath(kDefaultChecks);
    if (tests_.file.empty() && QFileInfo::exists(checks)) load_file(checks);
}

void UnitTestWindow::choose_file()
{
    // The dialog opens in the test folder when that exists, otherwise in StartFolder.
    const QString start = QFileInfo::exists(test_folder()) ? test_folder() : QString::fromStdString(sim_.StartFolder);
    const QString path = QFileDialog::getOpenFileName(this, "Load unit tests", start, "Test files (*.txt);;All files (*)");
    if (!path.isEmpty()) load_file(path);
}

bool UnitTestWindow::load_file(const QString& path)
{
    // When loading fails, false is returned before the grid, counts and run state are touched.
    if (!load_test_file(sim_, path.toStdString(), tests_)) return false;
    state_ = TestRunState{};
    fill_grid();
    counts_->setText(QString("Tests=%1").arg(tests_.test_count()));
    last_error_->clear();
    if (tests_.test_count() > 0) table_->selectRow(0);
    if (on_model_changed) on_model_changed();
    return true;
}

void UnitTestWindow::reload()
{
    // Reloading goes through load_file, so the run state is reset as well.
    if (!tests_.file.empty()) load_file(QString::fromStdString(tests_.file));
}

void UnitTestWindow::fill_grid()
{
    table_->setRowCount(tests_.test_count());
    if (!tests_.rows.empty()) {
        QStringList captions;
        for (const std::string& caption : tests_.rows.front().cells) captions << local_text(caption);
        // An empty last caption in the file's header row is shown as "Result".
        if (captions.last().isEmpty()) captions.last() = "Result";
        table_->setHorizontalHeaderLabels(captions);
    }
    // Test j of tests_ goes to grid row j-1.
    for (int j = 1; j <= tests_.test_count(); ++j) show_row(j);
}

void UnitTestWindow::show_row(int j)
{
    const TestRow& row = tests_.rows[static_cast<std::size_t>(j)];
    for (int column = 0; column < kTestColumns; ++column) {
        QString text = local_text(row.cells[static_cast<std::size_t>(column)]);
        // For a row whose verdict is Error, the result cell also shows the stored error message
        // after a space.
        if (column == kResultColumn && row.verdict == TestVerdict::Error && !row.error.empty())
            text += " " + local_text(row.error);
        auto* cell = table_->item(j - 1, column);
        if (!cell) table_->setItem(j - 1, column, cell = new QTableWidgetItem);
        cell->setText(text);
        // A result starting with "PASS" is green and any other non-empty result red; an empty
        // result keeps the colour the cell had.
        if (column == kResultColumn && !text.isEmpty())
            cell->setForeground(text.startsWith("PASS") ? QColor(0, 128, 0) : QColor(192, 0, 0));
    }
}

int UnitTestWindow::selected_row() const
{
    const int current = table_->currentRow();
    // With no current row the run starts at test 1; otherwise grid row r is test r+1.
    return current < 0 ? 1 : current + 1;
}

void UnitTestWindow::show_counts()
{
    counts_->setText(local_text(state_.caption));
    last_error_->setText(state_.last_error_row > 0 ? QString("Last Error = %1  ").arg(state_.last_error_row)
                                                   : QString());
}

void UnitTestWindow::show_elapsed()
{
    const qint64 seconds = started_.elapsed() / 1000;
    // Elapsed seconds shown as minutes and two-digit seconds: 125 seconds gives "Unit Test 2:05".
    setWindowTitle(QString::asprintf("Unit Test %d:%.2d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60)));
}

void UnitTestWindow::run_all()
{
    if (!started_.isValid()) started_.start();
    last_error_->clear();
    // Runs from the selected test. After each test the callback redraws that test's row, the
    // counts and the clock.
    run_tests(sim_, tests_, state_, selected_row(), [this](int j) {
        show_row(j);
        show_counts();
        show_elapsed();
        // The running row stays in view.
        table_->scrollToItem(table_->item(std::max(j - kRowsAboveShown, 1) - 1, 0), QAbstractItemView::PositionAtTop);
        // processEvents lets the window repaint and handle input between tests during a long run.
        QCoreApplication::processEvents();
    });
    show_counts();
    // After the run, a failing test, if there is one, is scrolled into view.
    if (state_.first_failing_row > 0) table_->scrollToItem(table_->item(state_.first_failing_row - 1, 0));
    if (on_model_changed) on_model_changed();
}

void UnitTestWindow::run_single()
{
    if (tests_.test_count() < 1) return;
    last_error_->clear();
    // j is read before the call because run_single_test updates state_, and the row redrawn must
    // be the one that just ran. The selection then follows state_.single_row.
    const int j = state_.single_row;
    run_single_test(sim_, tests_, state_);
    show_row(j);
    show_counts();
    table_->selectRow(state_.single_row - 1);
    if (on_model_changed) on_model_changed();
}

void UnitTestWindow::select_next_unpassed()
{
    // next_unpassed_row gives a test number; zero or less leaves the selection as it is.
    const int j = next_unpassed_row(tests_, selected_row());
    if (j > 0) table_->selectRow(j - 1);
}

void UnitTestWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window here, before the forwarder sees the key.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (key_forwarder_ && key_forwarder_(event)) return;
    QWidget::keyPressEvent(event);
}

}  // namespace pinwright::ui
