#pragma once
// The serial monitor: a terminal on the real serial port, bridged to the
// sketch's Serial. What the sketch sends leaves the port byte for byte; what
// arrives is shown by the terminal's rules and, when asked, handed to
// Serial.read() unchanged. A toolbar speaks to iWRAP Bluetooth modules.

#include "instruments/serial_terminal.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QToolBar;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class SerialLoggerWindow;
class SerialPortLink;

class SerialMonitorWindow : public QWidget {
    Q_OBJECT
public:
    SerialMonitorWindow(Simulator& sim, SerialPortLink& link, QWidget* parent = nullptr);

    // Closes any open port and opens this one with the current settings; the
    // caption tells the outcome, and a failure shows a message when `show`.
    bool set_com(const QString& port, bool show);
    // Lists the system's serial ports in the port box without opening any.
    void auto_detect();
    // Opens the remembered (or the first listed) port unless one is open.
    void open_port_quietly();

    // A byte the sketch sent on Serial: out of the port while the window is shown.
    void sketch_byte(unsigned char byte);

    // The send line's text and the line ending out of the port.
    void send();
    void restore_send();
    // An iWRAP command: framed while multiplexing, a command line otherwise.
    void iwrap_send(const QString& text);
    void set_multiplex(bool on);

    const SerialPortSettings& settings() const { return settings_; }
    void set_line_ending(LineEnding ending);
    void set_sketch_input(bool on);
    const SerialTerminal& terminal() const { return terminal_; }
    QListWidget* receive_list() const { return list_; }
    QLineEdit* send_line() const { return send_line_; }
    QToolBar* iwrap_toolbar() const { return iwrap_bar_; }
    // The last message shown in a message box.
    QString last_message() const { return last_message_; }

    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }
    // Runs after bytes went into the sketch's input, so its views can follow.
    std::function<void()> on_sketch_input;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus(QMenuBar* bar);
    QToolBar* build_iwrap_toolbar();
    void receive(const QByteArray& bytes);
    void port_lost(const QString& message);
    void sync_list();
    void reopen();
    void send_command_on_control_channel(const QString& text);
    void notify(const QString& message);
    void copy_lines();
    void paste();
    void read_settings();
    void write_settings() const;
    void apply_options();

    Simulator& sim_;
    SerialPortLink& link_;
    SerialPortSettings settings_;
    SerialTerminal terminal_;
    QString last_sent_;
    QString last_message_;
    bool multiplex_ = false;
    int channel_ = -1;  // -1 while not multiplexing

    QComboBox* port_box_ = nullptr;
    QComboBox* baud_box_ = nullptr;
    QComboBox* ending_box_ = nullptr;
    QLineEdit* send_line_ = nullptr;
    QListWidget* list_ = nullptr;
    QToolBar* iwrap_bar_ = nullptr;
    QCheckBox* multiplex_box_ = nullptr;
    QComboBox* channel_box_ = nullptr;
    QComboBox* mac_box_ = nullptr;
    QAction* echo_ = nullptr;
    QAction* sketch_input_ = nullptr;
    QAction* hex_view_ = nullptr;
    QAction* unreadable_ = nullptr;
    QAction* iwrap_option_ = nullptr;
    QAction* auto_scroll_ = nullptr;
    std::size_t list_clears_ = 0;
    std::size_t list_dropped_ = 0;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

// Hands every byte Serial sends, exactly as sent, to the monitor and the
// logger; the bytes of other serial objects and panes stay out.
void bridge_serial_bytes(Simulator& sim, SerialMonitorWindow& monitor, SerialLoggerWindow& logger);

}  // namespace pinwright::ui
