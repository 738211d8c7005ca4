#pragma once
// The one serial port of the program, shared by the serial monitor and the
// logger: a single reader hands every received byte to both, so neither
// takes bytes from the other.

#include "instruments/serial_terminal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSerialPort;
class QTimer;

namespace pinwright::ui {

class SerialPortLink : public QObject {
    Q_OBJECT
public:
    explicit SerialPortLink(QObject* parent = nullptr);

    // Opens the named device with the settings (closing any open one first).
    // False with the system's reason when it cannot be opened.
    bool open(const SerialPortSettings& settings, QString& problem);
    void close();
    bool is_open() const;
    QString port_name() const { return port_name_; }

    // Bytes exactly as given; nothing when closed.
    void write(const QByteArray& bytes);

    // The serial devices the system lists (/dev/ttyUSB0, /dev/ttyACM0 ...).
    // None is opened: opening a port resets a board attached to it.
    static QStringList available_ports();

signals:
    // Every byte that came since the last signal, in order.
    void received(const QByteArray& bytes);
    // The device went away (unplugged); the port is closed.
    void lost(const QString& message);
    void opened_or_closed();

private:
    void read_available();
    void on_error();
    void check_presence();
    void report_loss(const QString& message);

    QSerialPort* port_ = nullptr;
    QTimer* presence_ = nullptr;
    QString port_name_;
    bool losing_ = false;  // the loss is being handled
};

}  // namespace pinwright::ui
