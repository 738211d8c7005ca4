/*
 * A terminal over the shared serial port. Settings are loaded from QSettings before any widget is
 * built, because the combo boxes and menu checks start from them, and they are written back when
 * the window closes. Incoming bytes go through receive: they can be fed into the simulator's
 * serial input, are formatted into lines by the SerialTerminal, and are mirrored into the list a
 * piece at a time by sync_list. Outgoing bytes come from the send line with its line ending, from
 * keys typed into the list, from the clipboard and from the iWRAP toolbar, which frames its
 * commands while multiplexing. bridge_serial_bytes routes the sketch's serial output to this
 * window and the logger.
 */
#include "ui/serial_monitor_window.h"

#include "engine/simulator.h"
#include "instruments/serial_terminal.h"
#include "ui/serial_logger_window.h"
#include "ui/serial_port_link.h"
#include "ui/tool_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

// The wrap column is the list's viewport width divided by this, but at least 20: a 450-pixel
// viewport wraps at 50 characters.
constexpr int kCharacterWidth = 9;  // pixels per character of the list's font
constexpr int kGuardTimeMs = 1000;   // silence around "+++" for the module's command mode

QByteArray bytes_of(const std::string& text) { return QByteArray(text.data(), static_cast<int>(text.size())); }

QAction* check_entry(QMenu* menu, const QString& caption, bool checked)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

}  // namespace

SerialMonitorWindow::SerialMonitorWindow(Simulator& sim, SerialPortLink& link, QWidget* parent)
    : QWidget(parent, Qt::Tool), sim_(sim), link_(link)
{
    setObjectName("SerialMonitorWindow");
    setWindowTitle("Serial Monitor");
    read_settings();

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);

    auto* port_row = new QHBoxLayout;
    port_box_ = new QComboBox(this);
    port_box_->setObjectName("portBox");
    port_box_->setEditable(true);  // a port the system does not list, such as a pseudo-terminal
    port_box_->setMinimumWidth(160);
    port_box_->setToolTip("Serial port; type a device path to use one not listed");
    baud_box_ = new QComboBox(this);
    baud_box_->setObjectName("baudBox");
    // Each item carries its rate as data; findData returns -1 for a rate that is not listed, which
    // leaves the box with nothing selected.
    for (const int rate : kBaudRates) baud_box_->addItem(QString("%1 baud").arg(rate), rate);
    baud_box_->setCurrentIndex(baud_box_->findData(settings_.baud));
    ending_box_ = new QComboBox(this);
    ending_box_->setObjectName("endingBox");
    // Item indices 0 to 3 are the LineEnding values themselves; set_line_ending and the box's
    // activated handler depend on that.
    for (int k = 0; k <= 3; ++k) ending_box_->addItem(line_ending_caption(static_cast<LineEnding>(k)));
    ending_box_->setCurrentIndex(static_cast<int>(settings_.ending));
    auto* open_button = new QPushButton("Open", this);
    open_button->setObjectName("openButton");
    port_row->addWidget(new QLabel("Port", this));
    port_row->addWidget(port_box_, 1);
    port_row->addWidget(open_button);
    port_row->addWidget(baud_box_);
    port_row->addWidget(ending_box_);
    layout->addLayout(port_row);

    // The toolbar must exist before build_menus, because apply_options, which build_menus calls,
    // sets the toolbar's visibility.
    iwrap_bar_ = build_iwrap_toolbar();
    layout->addWidget(iwrap_bar_);

    auto* send_row = new QHBoxLayout;
    send_line_ = new QLineEdit(this);
    send_line_->setObjectName("sendLine");
    auto* send_button = new QPushButton("Send", this);
    send_button->setObjectName("sendButton");
    auto* restore_button = new QPushButton("Restore Send", this);
    send_row->addWidget(send_line_, 1);
    send_row->addWidget(send_button);
    send_row->addWidget(restore_button);
    layout->addLayout(send_row);

    list_ = new QListWidget(this);
    list_->setObjectName("receiveList");
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses in the list are caught by eventFilter, so typing sends characters to the port.
    list_->installEventFilter(this);
    layout->addWidget(list_, 1);
    build_menus(bar);
    sync_list();
    resize(620, 420);

    // An explicit open shows a message box when the port cannot be opened.
    connect(open_button, &QPushButton::clicked, this, [this] { set_com(port_box_->currentText(), true); });
    // Enter or "Open" opens the port; an editable box also reports a choice when
    // it merely loses the focus, which must not reopen a port.
    connect(port_box_->lineEdit(), &QLineEdit::returnPressed, this, [this] { set_com(port_box_->currentText(), true); });
    // activated fires only for the user's choices, so reopening applies the new rate to the
    // remembered port, if one was ever chosen.
    connect(baud_box_, &QComboBox::activated, this, [this] {
        settings_.baud = baud_box_->currentData().toInt();
        reopen();
    });
    connect(ending_box_, &QComboBox::activated, this,
            [this](int index) { set_line_ending(static_cast<LineEnding>(index)); });
    connect(send_button, &QPushButton::clicked, this, &SerialMonitorWindow::send);
    connect(send_line_, &QLineEdit::returnPressed, this, &SerialMonitorWindow::send);
    connect(restore_button, &QPushButton::clicked, this, &SerialMonitorWindow::restore_send);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        // Clearing the terminal changes its clear count, which makes sync_list empty the list.
        menu.addAction("Clear", [this] {
            terminal_.clear();
            sync_list();
        });
        menu.addAction("Select All", list_, &QListWidget::selectAll);
        menu.addAction("Copy", [this] { copy_lines(); });
        menu.addAction("Paste", [this] { paste(); });
        menu.exec(list_->mapToGlobal(at));
    });
    connect(&link_, &SerialPortLink::received, this, &SerialMonitorWindow::receive);
    connect(&link_, &SerialPortLink::lost, this, &SerialMonitorWindow::port_lost);
}

void SerialMonitorWindow::build_menus(QMenuBar* bar)
{
    QMenu* port = bar->addMenu("Port");
    port->addAction("AutoDetect", this, &SerialMonitorWindow::auto_detect);
    // The caption changes to the offline form of the remembered port name, which stays in
    // settings_.
    port->addAction("Close Port", this, [this] {
        link_.close();
        setWindowTitle(QString::fromStdString(offline_caption(settings_.port)));
    });

    // Each menu is an exclusive group of checkable entries. Choosing entry k stores it through
    // apply and reopens the port, so the new framing takes effect immediately.
    const auto choice_menu = [this, bar](const QString& title, const QStringList& captions, int chosen,
                                         const std::function<void(int)>& apply) {
        QMenu* menu = bar->addMenu(title);
        auto* group = new QActionGroup(menu);
        for (int k = 0; k < captions.size(); ++k) {
            QAction* action = check_entry(menu, captions[k], k == chosen);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [this, apply, k] {
                apply(k);
                reopen();
            });
        }
    };
    // Entry 0 is 7 data bits and entry 1 is 8; any stored value other than 7 checks the "8" entry.
    choice_menu("DataBits", {"7", "8"}, settings_.data_bits == 7 ? 0 : 1,
                [this](int k) { settings_.data_bits = k == 0 ? 7 : 8; });
    // The entry index is the Parity value itself.
    choice_menu("Parity", {"None", "Odd", "Even"}, static_cast<int>(settings_.parity),
                [this](int k) { settings_.parity = static_cast<Parity>(k); });
    // One and two stop bits are entries 0 and 1.
    choice_menu("StopBits", {"1", "2"}, settings_.stop_bits - 1, [this](int k) { settings_.stop_bits = k + 1; });

    QMenu* options = bar->addMenu("Options");
    echo_ = check_entry(options, "Sim Output data Echo", settings_.echo);
    sketch_input_ = check_entry(options, "Sim Real Serial Input", settings_.sketch_input);
    hex_view_ = check_entry(options, "Hex Read", settings_.hex_view);
    unreadable_ = check_entry(options, "UnReadable", settings_.unreadable);
    auto_scroll_ = check_entry(options, "AutoScroll", settings_.auto_scroll);
    iwrap_option_ = check_entry(options, "BlueGiga Toolbar", settings_.iwrap_toolbar);
    options->addSeparator();
    // The doubled ampersand shows a single "&" in the menu caption; the entry puts the last sent
    // text back and sends it again.
    options->addAction("Repeat && Send", this, [this] {
        restore_send();
        send();
    });
    // A change to any one option runs apply_options, which copies all six check states.
    for (QAction* option : {echo_, sketch_input_, hex_view_, unreadable_, auto_scroll_, iwrap_option_})
        connect(option, &QAction::toggled, this, &SerialMonitorWindow::apply_options);
    // This first call brings the terminal options and the toolbar's visibility in line with the
    // loaded settings.
    apply_options();
}

QToolBar* SerialMonitorWindow::build_iwrap_toolbar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName("iwrapToolbar");
    // Each command button shows the caption, has the hint as its tooltip and sends the text
    // through iwrap_send.
    const auto command = [this, bar](const QString& caption, const QString& hint, const QString& text) {
        QAction* action = bar->addAction(caption, this, [this, text] { iwrap_send(text); });
        action->setToolTip(hint);
        action->setObjectName("iwrap " + caption);
    };
    command("S", "SET", "SET");
    command("RESET", "RESET", "RESET");
    command("INQUIRY 5 NAME", "INQUIRY 5 NAME", "INQUIRY 5 NAME");
    command("LIST", "LIST", "LIST");
    // The address is whatever the MAC box holds at the moment the button is clicked.
    bar->addAction("CALL SPP", this, [this] { iwrap_send("CALL " + mac_box_->currentText() + " 1101 RFCOMM"); });
    bar->addAction("CMD/DATA", this, [this] {
        // Outside multiplex mode the "+++" is written one guard time after the click.
        if (multiplex_) {
            notify("No CMD/Data modes in Multiplex mode");
            return;
        }
        // The module takes "+++" only after a second of silence, and before one.
        QTimer::singleShot(kGuardTimeMs, this, [this] { link_.write("+++"); });
    })->setToolTip("+++");
    command("PIO1", "PIO SETDIR FF FF", "PIO SETDIR FC FC");
    command("PIO2", "PIO SET FF FF", "PIO SET FC FC");
    command("PIO3", "PIO SET FF 00", "PIO SET FC 00");
    multiplex_box_ = new QCheckBox("Multiplex", bar);
    multiplex_box_->setObjectName("multiplexBox");
    bar->addWidget(multiplex_box_);
    channel_box_ = new QComboBox(bar);
    for (const char* channel : {"0", "1", "2", "3", "4", "5", "6", "255"}) channel_box_->addItem(channel);
    bar->addWidget(channel_box_);
    bar->addAction("SELECT", this, [this] {
        if (!multiplex_) return;
        send_command_on_control_channel("SELECT " + QString::number(channel_));
        channel_ = channel_box_->currentText().toInt();
    });
    // The close command names the channel in use and is sent on the control channel.
    bar->addAction("CLOSE", this, [this] { send_command_on_control_channel("CLOSE " + QString::number(channel_)); });
    mac_box_ = new QComboBox(bar);
    mac_box_->setObjectName("macBox");
    mac_box_->setEditable(true);
    mac_box_->setMinimumWidth(150);
    bar->addWidget(new QLabel(" MAC ", bar));
    bar->addWidget(mac_box_);
    connect(multiplex_box_, &QCheckBox::toggled, this, &SerialMonitorWindow::set_multiplex);
    // Choosing a channel in the box does nothing outside multiplex mode. Otherwise it selects the
    // new channel on the control channel and then makes that channel the current one.
    connect(channel_box_, &QComboBox::activated, this, [this] {
        if (!multiplex_) return;
        send_command_on_control_channel("SELECT " + channel_box_->currentText());
        channel_ = channel_box_->currentText().toInt();
    });
    return bar;
}

// The line ending is pushed to the terminal again here, so the terminal always follows settings_
// after any option change.
void SerialMonitorWindow::apply_options()
{
    settings_.echo = echo_->isChecked();
    settings_.sketch_input = sketch_input_->isChecked();
    settings_.hex_view = hex_view_->isChecked();
    settings_.unreadable = unreadable_->isChecked();
    settings_.auto_scroll = auto_scroll_->isChecked();
    settings_.iwrap_toolbar = iwrap_option_->isChecked();
    terminal_.options.hex_view = settings_.hex_view;
    terminal_.options.unreadable = settings_.unreadable;
    terminal_.options.ending = settings_.ending;
    iwrap_bar_->setVisible(settings_.iwrap_toolbar);
}

// The box is set as well, so a change made in code keeps the box, the settings and the terminal in
// step.
void SerialMonitorWindow::set_line_ending(LineEnding ending)
{
    settings_.ending = ending;
    ending_box_->setCurrentIndex(static_cast<int>(ending));
    terminal_.options.ending = ending;
}

// The change goes through the menu entry, so its toggled signal runs apply_options and updates
// settings_; if the state is already as asked, nothing happens.
void SerialMonitorWindow::set_sketch_input(bool on) { sketch_input_->setChecked(on); }

bool SerialMonitorWindow::set_com(const QString& port, bool show)
{
    const QString name = port.trimmed();
    // A name that is blank after trimming changes nothing.
    if (name.isEmpty()) return false;
    // The name is stored before the open attempt, so a port that fails to open is still remembered
    // and saved on close.
    settings_.port = name.toStdString();
    if (port_box_->findText(name) < 0) port_box_->addItem(name);
    port_box_->setCurrentText(name);
    QString problem;
    if (!link_.open(settings_, problem)) {
        setWindowTitle(QString::fromStdString(offline_caption(settings_.port)));
        // A quiet call leaves only the offline caption as a sign of the failure.
        if (show) notify("Unable to Open Port " + name + "\n" + problem);
        return false;
    }
    setWindowTitle(QString::fromStdString(online_caption(settings_)));
    return true;
}

void SerialMonitorWindow::reopen()
{
    if (!settings_.port.empty()) set_com(QString::fromStdString(settings_.port), true);
}

// The box is refilled with the ports the system lists, and a typed name is kept even when the
// system does not list it.
void SerialMonitorWindow::auto_detect()
{
    const QString current = port_box_->currentText();
    port_box_->clear();
    port_box_->addItems(SerialPortLink::available_ports());
    if (!current.isEmpty() && port_box_->findText(current) < 0) port_box_->addItem(current);
    port_box_->setCurrentText(current);
}

// Nothing happens when a port is already open or no port is listed. The remembered port is used
// only when it is listed, so a remembered unlisted device path is not opened here; otherwise the
// first listed port is tried. No message box is shown.
void SerialMonitorWindow::open_port_quietly()
{
    if (link_.is_open()) return;
    auto_detect();
    const QString remembered = QString::fromStdString(settings_.port);
    const QStringList listed = SerialPortLink::available_ports();
    if (listed.contains(remembered)) set_com(remembered, false);
    else if (!listed.isEmpty()) set_com(listed.front(), false);
}

void SerialMonitorWindow::sketch_byte(unsigned char byte)
{
    // The sketch's serial output reaches the real port only while this window is shown.
    if (isVisible()) link_.write(QByteArray(1, static_cast<char>(byte)));
}

void SerialMonitorWindow::send()
{
    // The text is kept before the field is cleared, so Restore Send can bring it back.
    last_sent_ = send_line_->text();
    const std::string bytes = last_sent_.toStdString() + std::string(line_ending_bytes(settings_.ending));
    link_.write(bytes_of(bytes));
    send_line_->clear();
    if (settings_.echo) {
        terminal_.echo(bytes);
        sync_list();
    }
}

void SerialMonitorWindow::restore_send() { send_line_->setText(last_sent_); }

void SerialMonitorWindow::iwrap_send(const QString& text)
{
    const std::string command = text.toStdString();
    // A command goes framed whenever multiplexing is on or the current channel is the control
    // channel; otherwise it is wrapped by iwrap_command.
    if (multiplex_ || channel_ == kIwrapControlChannel) {
        const auto frame = iwrap_frame(channel_, command);
        // A command that cannot be framed is not sent; the message explains why, based on the
        // command's length.
        if (!frame) {
            notify(QString::fromStdString(iwrap_frame_refusal(command.size())));
            return;
        }
        link_.write(bytes_of(*frame));
        if (settings_.echo) {
            terminal_.add_line(iwrap_frame_echo(channel_, command));
            sync_list();
        }
    } else {
        link_.write(bytes_of(iwrap_command(command)));
    }
}

// The current channel is switched to the control channel only for this one command and then
// restored, so the user's data channel is kept.
void SerialMonitorWindow::send_command_on_control_channel(const QString& text)
{
    if (!multiplex_) {
        iwrap_send(text);
        return;
    }
    const int channel = channel_;
    channel_ = kIwrapControlChannel;
    iwrap_send(text);
    channel_ = channel;
}

void SerialMonitorWindow::set_multiplex(bool on)
{
    // A call with the current state does nothing; this also ends the second call caused when
    // setChecked below emits toggled.
    if (on == multiplex_) return;
    if (on) {
        // Turning multiplexing on sends the command unframed, since the module is not multiplexing
        // yet. The hex option is then cleared through its menu entry.
        link_.write(bytes_of(iwrap_command("SET CONTROL MUX 1")));
        multiplex_ = true;
        channel_ = kIwrapControlChannel;
        unreadable_->setChecked(false);
    } else {
        // Turning it off sends the command framed on the control channel, because the module is
        // still multiplexing; only after that is multiplex_ cleared and channel_ set to -1.
        channel_ = kIwrapControlChannel;
        iwrap_send("SET CONTROL MUX 0");
        multiplex_ = false;
        channel_ = -1;
    }
    // When the change comes from code and not from the box, the box is set to match.
    if (multiplex_box_->isChecked() != on) multiplex_box_->setChecked(on);
}

void SerialMonitorWindow::receive(const QByteArray& bytes)
{
    if (!isVisible()) return;  // closed: nothing is shown or bridged
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // With sketch input on, the bytes are also fed into the simulator, and on_sketch_input runs
    // when the feed reports true.
    if (settings_.sketch_input && feed_serial_input(sim_, data) && on_sketch_input) on_sketch_input();
    // The wrap column is worked out again on every receipt, so resizing the window affects the
    // text that arrives afterwards.
    terminal_.options.wrap_column = std::max(20, list_->viewport()->width() / kCharacterWidth);
    terminal_.receive(data);
    sync_list();
    // Each address the terminal has collected is added to the MAC box once; a newly added address
    // becomes the selection.
    for (const std::string& address : terminal_.addresses()) {
        const QString text = QString::fromStdString(address);
        if (mac_box_->findText(text) < 0) {
            mac_box_->addItem(text);
            mac_box_->setCurrentIndex(mac_box_->count() - 1);
        }
    }
}

void SerialMonitorWindow::port_lost(const QString& message)
{
    setWindowTitle(QString::fromStdString(offline_caption(settings_.port)));
    notify(message);
}

// Mirrors the terminal's lines into the list without rebuilding it each time.
void SerialMonitorWindow::sync_list()
{
    const auto& lines = terminal_.lines();
    // A new clear count means the terminal was cleared, so the list restarts empty and its dropped
    // count is reset.
    if (terminal_.clears() != list_clears_) {
        list_->clear();
        list_clears_ = terminal_.clears();
        list_dropped_ = 0;
    }
    // For every line the terminal dropped since the last sync, one item is removed from the top;
    // the loop stops early if the list runs out, and the count is taken from the terminal
    // afterwards.
    for (; list_dropped_ < terminal_.dropped_lines() && list_->count() > 0; ++list_dropped_) delete list_->takeItem(0);
    list_dropped_ = terminal_.dropped_lines();
    // Earlier lines never change: only the line being filled and the new ones.
    const int count = static_cast<int>(lines.size());
    // With 10 items and 12 terminal lines, k starts at 9: item 9 is rewritten because its line may
    // have grown, and items 10 and 11 are added.
    for (int k = std::max(0, list_->count() - 1); k < count; ++k) {
        const QString text = QString::fromLatin1(lines[static_cast<std::size_t>(k)].data(),
                                                 static_cast<int>(lines[static_cast<std::size_t>(k)].size()));
        if (k < list_->count()) list_->item(k)->setText(text);
        else list_->addItem(text);
    }
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    if (settings_.auto_scroll) list_->scrollToBottom();
}

void SerialMonitorWindow::notify(const QString& message)
{
    // The text is kept in last_message_ as well. The box deletes itself when it closes.
    last_message_ = message;
    // Not modal: the port's events and the run go on while it shows.
    auto* box = new QMessageBox(QMessageBox::Warning, "Serial Monitor", message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void SerialMonitorWindow::copy_lines()
{
    QString text;
    // Every terminal line is copied, not just the selected ones, each ended with CR LF.
    for (const std::string& line : terminal_.lines()) text += QString::fromLatin1(line.data(), static_cast<int>(line.size())) + "\r\n";
    QApplication::clipboard()->setText(text);
}

void SerialMonitorWindow::paste()
{
    // Clipboard text goes to the port as UTF-8, with no line ending added and no echo.
    link_.write(QApplication::clipboard()->text().toUtf8());
}

bool SerialMonitorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the list are handled here; every other event goes to the default filter.
    if (watched != list_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key->modifiers() & Qt::ControlModifier) {
        if (key->key() == Qt::Key_A) list_->selectAll();
        else if (key->key() == Qt::Key_C) copy_lines();
        else if (key->key() == Qt::Key_V) paste();
        else if (key_forwarder_) key_forwarder_(key);
        // Any Ctrl combination is consumed, including those the forwarder does not handle.
        return true;
    }
    // Run and step keys stay commands; a typed character goes out as typed.
    if (key_forwarder_ && key_forwarder_(key)) return true;
    if (!key->text().isEmpty()) link_.write(key->text().toUtf8());
    // Every key press in the list is consumed, so the list does no key navigation of its own.
    return true;
}

void SerialMonitorWindow::keyPressEvent(QKeyEvent* event)
{
    if (!tool_window_key(this, event, key_forwarder_)) QWidget::keyPressEvent(event);
}

void SerialMonitorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the window tries to open a port without any message boxes.
    open_port_quietly();
}

void SerialMonitorWindow::closeEvent(QCloseEvent* event)
{
    // Settings are saved only when the window closes.
    write_settings();
    QWidget::closeEvent(event);
}

void SerialMonitorWindow::read_settings()
{
    // Uses the same organisation, application and group as write_settings, so the two sets of keys
    // must match.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    store.beginGroup("SerialIO");
    SerialPortSettings saved;
    saved.port = store.value("Port", "").toString().toStdString();
    saved.baud = store.value("Baud", 9600).toInt();
    saved.data_bits = store.value("DataBits", 8).toInt();
    saved.stop_bits = store.value("StopBits", 1).toInt();
    saved.auto_scroll = store.value("AutoScroll", true).toBool();
    saved.echo = store.value("Echo", false).toBool();
    saved.sketch_input = store.value("RealSerialInput", false).toBool();
    saved.hex_view = store.value("HexRead", false).toBool();
    saved.unreadable = store.value("UnReadable", false).toBool();
    saved.iwrap_toolbar = store.value("BlueGigaToolbar", false).toBool();
    // Parity and line ending are read as plain integers (defaults 0 and 2) and passed with the
    // other values to checked_settings, whose result becomes settings_.
    settings_ = checked_settings(saved, store.value("Parity", 0).toInt(), store.value("LineEnding", 2).toInt());
}

void SerialMonitorWindow::write_settings() const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    store.beginGroup("SerialIO");
    store.setValue("Port", QString::fromStdString(settings_.port));
    store.setValue("Baud", settings_.baud);
    store.setValue("DataBits", settings_.data_bits);
    store.setValue("Parity", static_cast<int>(settings_.parity));
    store.setValue("StopBits", settings_.stop_bits);
    store.setValue("LineEnding", static_cast<int>(settings_.ending));
    store.setValue("AutoScroll", settings_.auto_scroll);
    store.setValue("Echo", settings_.echo);
    store.setValue("RealSerialInput", settings_.sketch_input);
    store.setValue("HexRead", settings_.hex_view);
    store.setValue("UnReadable", settings_.unreadable);
    store.setValue("BlueGigaToolbar", settings_.iwrap_toolbar);
}

void bridge_serial_bytes(Simulator& sim, SerialMonitorWindow& monitor, SerialLoggerWindow& logger)
{
    // The simulator may outlive the windows: a closed main window must not be written to.
    sim.on_serial_byte([monitor = QPointer<SerialMonitorWindow>(&monitor),
                        logger = QPointer<SerialLoggerWindow>(&logger)](int member, unsigned char byte) {
        // Only bytes from member 0 are forwarded; each window checks on its own whether it is
        // shown.
        if (member != 0) return;
        if (monitor) monitor->sketch_byte(byte);
        if (logger) logger->sketch_byte(byte);
    });
}

}  // namespace pinwright::ui
