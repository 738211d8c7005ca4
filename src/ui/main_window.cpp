#include "ui/main_window.h"

#include "engine/simulator.h"
#include "source/sketch_loading.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace pinwright::ui {

MainWindow::MainWindow(Simulator& sim, QWidget* parent) : QMainWindow(parent), sim_(sim)
{
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    setCentralWidget(tabs_);
    for (QLabel*& panel : status_) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }
    build_menu();
    setWindowTitle("Pinwright");
    resize(900, 640);
    refresh_listing();
}

void MainWindow::build_menu()
{
    QMenu* file = menuBar()->addMenu("&File");
    QAction* load = file->addAction("Load Sketch F4");
    load->setShortcut(Qt::Key_F4);
    connect(load, &QAction::triggered, this, &MainWindow::load_sketch);
    file->addSeparator();
    QAction* exit = file->addAction("Exit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::load_sketch()
{
    Open1Click(sim_);
    refresh_listing();
}

QListWidget* MainWindow::listing(int tab) const
{
    for (int page = 0; page < tabs_->count(); ++page)
        if (tabs_->widget(page)->property("tab").toInt() == tab) return static_cast<QListWidget*>(tabs_->widget(page));
    return nullptr;
}

void MainWindow::refresh_listing()
{
    const QFont code_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    tabs_->clear();
    for (int tab = 1; tab <= kMaxTabs; ++tab) {
        const Tab& t = sim_.lines.tabs[tab];
        if (!t.visible) continue;
        auto* list = new QListWidget(tabs_);
        list->setFont(code_font);
        list->setProperty("tab", tab);
        for (const std::string& line : t.lines) list->addItem(QString::fromLocal8Bit(line));
        tabs_->addTab(list, QString::fromStdString(t.caption));
    }
    select_line(sim_.lines.CurrentTab, sim_.lines.CurrentLine);
}

void MainWindow::select_line(int tab, int line)
{
    QListWidget* list = listing(tab);
    if (!list) return;
    tabs_->setCurrentWidget(list);
    if (line >= 0 && line < list->count()) list->setCurrentRow(line);
}

void MainWindow::show_status(int panel, const QString& text)
{
    if (panel >= 0 && panel < 5) status_[panel]->setText(text);
}

}  // namespace pinwright::ui
