/*
 * Wraps one QSerialPort. Opening applies the line settings once the device has opened, and
 * readyRead hands everything waiting to the received signal. A vanished device is noticed two
 * ways: the error signal, for resource and permission errors, and a 250 ms timer that polls the
 * handle for a hang-up. Both paths go through report_loss, which closes the port from the event
 * loop and then emits lost. The presence timer runs only between a successful open and a close,
 * and opened_or_closed fires on every open attempt and on every close of an open port.
 */
#include "ui/serial_port_link.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

#include <poll.h>

namespace pinwright::ui {

namespace {

// How often an open port is checked for a device that went away.
constexpr int kPresenceCheckMs = 250;

// Maps the program's parity to Qt's. None, and any value the switch does not name, give no parity.
QSerialPort::Parity qt_parity(Parity parity)
{
    switch (parity) {
        case Parity::Odd: return QSerialPort::OddParity;
        case Parity::Even: return QSerialPort::EvenParity;
        case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

}  // namespace

SerialPortLink::SerialPortLink(QObject* parent) : QObject(parent), port_(new QSerialPort(this))
{
    connect(port_, &QSerialPort::readyRead, this, &SerialPortLink::read_available);
    connect(port_, &QSerialPort::errorOccurred, this, &SerialPortLink::on_error);
    presence_ = new QTimer(this);
    presence_->setInterval(kPresenceCheckMs);
    connect(presence_, &QTimer::timeout, this, &SerialPortLink::check_presence);
}

void SerialPortLink::check_presence()
{
    if (!port_->isOpen()) return;
    // An unplugged USB device, or the far end of a pseudo-terminal closed,
    // hangs the line up; reads would fail from then on.
    pollfd line{static_cast<int>(port_->handle()), POLLIN, 0};
    // A zero timeout makes poll only look at the line's present state. A failed poll, or a result
    // without the hang-up, error or invalid-descriptor bits, counts as the device still being
    // there.
    if (::poll(&line, 1, 0) < 0 || !(line.revents & (POLLHUP | POLLERR | POLLNVAL))) return;
    report_loss("Serial port " + port_name_ + " is gone: the device hung up");
}

bool SerialPortLink::open(const SerialPortSettings& settings, QString& problem)
{
    // Closing first stops the presence timer and, when a port was open, emits opened_or_closed
    // before the new attempt.
    close();
    port_name_ = QString::fromStdString(settings.port);
    port_->setPortName(port_name_);
    // On failure the reason goes into problem and the error is cleared, so the next open does not
    // start with a stale error. Listeners are still told of the attempt.
    if (!port_->open(QIODevice::ReadWrite)) {
        problem = port_->errorString();
        port_->clearError();
        emit opened_or_closed();
        return false;
    }
    port_->setBaudRate(settings.baud);
    // Any data_bits other than 7 gives 8 bits, and any stop_bits other than 2 gives one stop bit;
    // for example, data_bits 5 opens as 8.
    port_->setDataBits(settings.data_bits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
    port_->setParity(qt_parity(settings.parity));
    port_->setStopBits(settings.stop_bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // The timer is started only here, after a successful open, and is stopped by close.
    presence_->start();
    emit opened_or_closed();
    return true;
}

void SerialPortLink::close()
{
    presence_->stop();
    if (!port_->isOpen()) return;
    port_->close();
    emit opened_or_closed();
}

bool SerialPortLink::is_open() const { return port_->isOpen(); }

void SerialPortLink::write(const QByteArray& bytes)
{
    // Empty writes, and writes while the port is closed, are dropped without a signal.
    if (port_->isOpen() && !bytes.isEmpty()) port_->write(bytes);
}

QStringList SerialPortLink::available_ports()
{
    QStringList names;
    // systemLocation gives full device paths. Sorting makes the list order independent of the
    // order the system enumerates the ports in.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.systemLocation();
    names.sort();
    return names;
}

void SerialPortLink::read_available()
{
    // Everything waiting, however fast the sender: nothing is left for an overrun.
    const QByteArray bytes = port_->readAll();
    if (!bytes.isEmpty()) emit received(bytes);
}

void SerialPortLink::on_error()
{
    const QSerialPort::SerialPortError error = port_->error();
    // NoError is ignored, so a cleared error never reports a loss.
    if (error == QSerialPort::NoError) return;
    // Only resource and permission errors are taken as the device being gone. Any other error is
    // cleared and the port stays open.
    if (error != QSerialPort::ResourceError && error != QSerialPort::PermissionError) {
        port_->clearError();
        return;
    }
    const QString message = "Serial port " + port_name_ + " is gone: " + port_->errorString();
    port_->clearError();
    report_loss(message);
}

void SerialPortLink::report_loss(const QString& message)
{
    // While a loss is queued, further reports from the timer or the error signal are dropped, so
    // lost is emitted once per loss.
    if (losing_) return;
    losing_ = true;
    // Closed from the event loop: the error may come from inside the port's own read.
    QMetaObject::invokeMethod(this, [this, message] {
        close();
        losing_ = false;
        emit lost(message);
    }, Qt::QueuedConnection);
}

}  // namespace pinwright::ui
