// The serial monitor, the serial logger and the logic analyzer, with a
// pseudo-terminal standing in for the device on the serial port.

#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "source/string_pool.h"
#include "ui/logic_analyzer_window.h"
#include "ui/serial_logger_window.h"
#include "ui/serial_monitor_window.h"
#include "ui/serial_port_link.h"

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using pinwright::ui::SerialLoggerWindow;
using pinwright::ui::SerialMonitorWindow;
using pinwright::ui::SerialPortLink;

// The device end of a pseudo-terminal; the monitor opens the other end as its port.
struct Device {
    // Stays -1 and leaves port empty when openpty fails; Bench checks the empty port.
    int fd = -1;
    QString port;

    Device()
    {
        int other = -1;
        char name[256] = {};
        termios raw{};
        // Raw mode stops the terminal from translating CR and LF or echoing, so tests see exactly
        // the bytes that were written.
        cfmakeraw(&raw);
        if (openpty(&fd, &other, name, &raw, nullptr) != 0) return;
        ::close(other);
        port = QString::fromLocal8Bit(name);
        // Non-blocking, so read and write return at once when nothing can move instead of stalling
        // the event loop the monitor needs.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~Device() { close(); }
    void close()
    {
        // Resetting fd to -1 lets close be called explicitly and again by the destructor without
        // closing a descriptor twice.
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    void send(const std::string& bytes) const
    {
        std::size_t at = 0;
        QElapsedTimer timer;
        timer.start();
        // Writes in pieces for up to 5 s. A partial write advances at; when nothing can be
        // written, the event loop runs so the monitor can drain the port. Bytes still unsent after
        // 5 s are dropped without a report.
        while (at < bytes.size() && timer.elapsed() < 5000) {
            const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
            if (n > 0) at += static_cast<std::size_t>(n);
            else QCoreApplication::processEvents(QEventLoop::AllEvents, 5);  // the monitor reads meanwhile
        }
    }

    // What arrives within the time, keeping the event loop going so the port writes.
    std::string read_for(int ms, std::size_t enough = std::string::npos) const
    {
        std::string got;
        QElapsedTimer timer;
        timer.start();
        // Returns as soon as enough bytes have arrived. With the default npos it always waits the
        // full time, which lets a test check that nothing more follows.
        while (timer.elapsed() < ms && got.size() < enough) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
            else QThread::msleep(2);
        }
        return got;
    }
};

// Polls the condition while keeping the event loop running. The final call is returned, so a
// condition that becomes true right at the deadline still counts.
template <typename Condition>
bool wait_until(Condition done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

// A sketch with Serial begun, the monitor (and logger) shown and the port open on the device.
struct Bench {
    pinwright::HeadlessHost host;
    pinwright::Simulator sim{host};
    SerialPortLink link;
    // The monitor and logger are declared after sim and link, which they are built on, and both
    // share the one link.
    SerialMonitorWindow monitor{sim, link};
    SerialLoggerWindow logger{link};
    Device device;

    Bench()
    {
        sim.lines.tabs[1].lines = {"void setup() {", "  Serial.begin(9600);", "}", "void loop() {", "}"};
        pinwright::reset_all(sim);
        // Routes the simulator's serial bytes to the monitor and logger before any port is opened.
        pinwright::ui::bridge_serial_bytes(sim, monitor, logger);
        monitor.show();
        // Carriage return is set as the line ending, which the send test relies on for its first
        // "AT\r".
        monitor.set_line_ending(pinwright::LineEnding::CarriageReturn);
        // Device bytes are kept away from the sketch by default; tests that read them with
        // Serial.read turn this back on.
        monitor.set_sketch_input(false);
        QVERIFY(!device.port.isEmpty());
        QVERIFY(monitor.set_com(device.port, false));
        // Serial.begin runs once more now that the port is open.
        run("Serial.begin(9600);");
    }
    // A statement as a step of its own.
    std::int64_t run(const std::string& statement)
    {
        // Zeroes ExecCount before each statement, then returns the statement's value.
        // Serial.read() thus gives the byte as an integer, e.g. 120 for 'x'.
        sim.executor.ExecCount = 0;
        return pinwright::execute_pooled(sim, statement);
    }

    QStringList shown() const
    {
        QStringList lines;
        // Lines are gathered in list order, so a test can compare the whole display with one
        // QStringList.
        for (int k = 0; k < monitor.receive_list()->count(); ++k) lines << monitor.receive_list()->item(k)->text();
        return lines;
    }
};

// With PINWRIGHT_SCREENSHOTS naming a folder, the windows are saved there to be looked at.
void save_shot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("PINWRIGHT_SCREENSHOTS");
    // Nothing is saved unless the variable is set.
    if (!folder.isEmpty()) window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// Lime means strong green with little red and blue; the thresholds allow for shading at the line's
// edges.
bool is_lime(QRgb pixel) { return qGreen(pixel) > 200 && qRed(pixel) < 80 && qBlue(pixel) < 80; }

}  // namespace

class InstrumentsTest : public QObject {
    Q_OBJECT
private slots:
    void sketch_println_reaches_the_device_unchanged()
    {
        Bench bench;
        QVERIFY(bench.monitor.windowTitle().endsWith("- Online"));
        bench.run("Serial.println(\"hi\");");
        // The read returns once 4 bytes arrive; "hi\r\n" shows that println appends CR then LF.
        QCOMPARE(bench.device.read_for(1500, 4), std::string("hi\r\n"));
        // Control bytes go as they are; nothing is added.
        bench.run("Serial.write(7);");
        bench.run("Serial.print(\"a\\tb\");");
        // The four bytes are BEL, 'a', a tab and 'b', with no escaping and no added ending.
        QCOMPARE(bench.device.read_for(1500, 4), std::string("\x07" "a\tb"));
    }

    void device_byte_reaches_serial_read()
    {
        Bench bench;
        bench.monitor.set_sketch_input(true);
        bench.device.send("x");
        // The byte reaches Serial only through the event loop, so available() is polled instead of
        // read at once.
        QVERIFY(wait_until([&] { return bench.run("Serial.available();") == 1; }));
        QCOMPARE(bench.run("Serial.read();"), std::int64_t{120});
        // CR, LF, ESC and backslash arrive as they came.
        bench.device.send("\r\n\x1b\\");
        QVERIFY(wait_until([&] { return bench.run("Serial.available();") == 4; }));
        // CR is 13, LF 10, ESC 27 and backslash 92, read back in the order sent.
        for (const int expected : {13, 10, 27, 92}) QCOMPARE(bench.run("Serial.read();"), std::int64_t{expected});
    }

    void send_adds_only_the_chosen_line_ending()
    {
        Bench bench;
        bench.monitor.send_line()->setText("AT");
        bench.monitor.send();
        QCOMPARE(bench.device.read_for(1500, 3), std::string("AT\r"));
        // Sending clears the line; restore_send below brings "AT" back for the next send.
        QVERIFY(bench.monitor.send_line()->text().isEmpty());
        bench.monitor.set_line_ending(pinwright::LineEnding::None);
        bench.monitor.restore_send();
        bench.monitor.send();
        // No byte limit is given, so the full 300 ms is read, and any line ending added despite
        // None would show up.
        QCOMPARE(bench.device.read_for(300), std::string("AT"));
        bench.monitor.set_line_ending(pinwright::LineEnding::Both);
        bench.monitor.send_line()->setText("go");
        bench.monitor.send();
        QCOMPARE(bench.device.read_for(1500, 4), std::string("go\r\n"));
    }

    void received_bytes_follow_the_display_rules()
    {
        Bench bench;
        bench.device.send("abc\r\n");
        // "abc\r\n" ends the first line and opens a new, empty one.
        QVERIFY(wait_until([&] { return bench.shown() == QStringList({"abc", ""}); }));
        bench.device.send("\x1b[2J");
        // The escape sequence clears the list back to a single empty line.
        QVERIFY(wait_until([&] { return bench.shown() == QStringList({""}); }));
        bench.device.send("\x07");
        // A control byte is shown as two hex digits in angle brackets.
        QVERIFY(wait_until([&] { return bench.shown() == QStringList({"<07>"}); }));
    }

    void a_burst_arrives_complete_and_in_order()
    {
        Bench bench;
        bench.monitor.set_sketch_input(true);
        std::string burst;
        // 10000 bytes cycling a..z; the order check below would catch any lost or swapped byte.
        for (int k = 0; k < 10000; ++k) burst += static_cast<char>('a' + k % 26);
        bench.device.send(burst);
        QVERIFY(wait_until([&] { return bench.run("Serial.available();") == 10000; }, 5000));
        std::string read;
        // Read one byte per statement, in the order they arrive.
        for (int k = 0; k < 10000; ++k) read += static_cast<char>(bench.run("Serial.read();"));
        QCOMPARE(read, burst);
        // The burst holds no line break, so the joined display must equal it exactly.
        QCOMPARE(bench.shown().join(""), QString::fromStdString(burst));
    }

    void closing_the_device_shows_offline_without_a_hang()
    {
        Bench bench;
        QElapsedTimer timer;
        timer.start();
        bench.device.close();
        QVERIFY(wait_until([&] { return bench.monitor.windowTitle().contains("OffLine"); }, 5000));
        // The lost device must be noticed within 5 s, so the test cannot hang on it.
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!bench.link.is_open());
        QVERIFY2(bench.monitor.last_message().contains("is gone"), qPrintable(bench.monitor.last_message()));
        // Writing to the lost port does nothing.
        bench.run("Serial.println(\"after\");");
    }

    void typed_keys_go_out_as_typed()
    {
        Bench bench;
        QTest::keyClicks(bench.monitor.receive_list(), "aB");
        QTest::keyClick(bench.monitor.receive_list(), Qt::Key_F1);
        // F1 produces no character, so only "aB" goes out.
        QCOMPARE(bench.device.read_for(500), std::string("aB"));
    }

    void list_in_multiplex_mode_is_one_frame()
    {
        Bench bench;
        bench.monitor.set_multiplex(true);
        // Switching multiplex on first sends this 20-byte command line: 1 CR, 17 characters, then
        // CR LF.
        QCOMPARE(bench.device.read_for(1500, 20), std::string("\rSET CONTROL MUX 1\r\n"));
        QAction* list = bench.monitor.iwrap_toolbar()->findChild<QAction*>("iwrap LIST");
        QVERIFY(list);
        list->trigger();
        // The length 9 is given explicitly because the frame holds zero bytes, which would cut a
        // C-string literal short.
        QCOMPARE(bench.device.read_for(1500, 9), std::string("\xBF\xFF\x00\x04LIST\x00", 9));
        // A text the length byte cannot hold is refused.
        bench.monitor.iwrap_send(QString(300, 'x'));
        QVERIFY(bench.monitor.last_message().contains("longer than 255"));
        QCOMPARE(bench.device.read_for(300), std::string());
    }

    void monitor_and_logger_share_the_port()
    {
        Bench bench;
        bench.logger.show();
        bench.device.send("23.");
        // The monitor shows a partial line at once, while the logger waits for the line to end.
        QVERIFY(wait_until([&] { return bench.shown() == QStringList({"23."}); }));
        bench.device.send("50\r\n");
        QVERIFY(wait_until([&] { return bench.logger.chart().points() == 1; }));
        // The two pieces "23." and "50" join into one line, giving 23.5 as the first point and
        // "23.50" on the display.
        QCOMPARE(bench.logger.chart().value(0, 0), 23.5);
        QCOMPARE(bench.shown().first(), QString("23.50"));
        QCOMPARE(bench.logger.line_list()->count(), 1);
        // The sketch's own lines are logged too, one point per complete line.
        bench.run("Serial.print(\"4\");");
        bench.run("Serial.println(\"2\");");
        bench.run("Serial.println(\"ready\");");
        // "4" and "2" make the one line "42"; "ready" holds no number, so it adds a line to the
        // list but no point: 2 points and 3 lines.
        QCOMPARE(bench.logger.chart().points(), 2);
        QCOMPARE(bench.logger.chart().value(0, 1), 42.0);
        QCOMPARE(bench.logger.line_list()->count(), 3);
        for (int k = 0; k < 60; ++k) bench.run("Serial.println(\"t:" + std::to_string(20 + k % 7) + ".5 h:" + std::to_string(40 + k) + "\");");
        save_shot(bench.logger, "serial_logger");
        bench.device.send("INQUIRY_PARTIAL 00:07:80:aa:bb:cc 240404\r\n");
        // The waiting lets the device's line arrive before the monitor is saved as a picture.
        QVERIFY(wait_until([&] { return bench.shown().size() == 3; }));
        bench.monitor.iwrap_toolbar()->show();
        save_shot(bench.monitor, "serial_monitor");
    }

    void logger_halves_and_exports()
    {
        Bench bench;
        bench.logger.show();
        QByteArray lines;
        for (int v = 0; v <= 1000; ++v) lines += QByteArray::number(v) + "\r\n";
        bench.logger.add_port_bytes(lines);
        QCOMPARE(bench.logger.chart().points(), 500);
        QCOMPARE(bench.logger.chart().value(0, 0), 0.5);
        QTemporaryDir folder;
        const QString csv = folder.filePath("log.csv");
        QVERIFY(bench.logger.export_csv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().split('\n');
        QCOMPARE(rows[0], QByteArray("sample,Value 1"));
        // The export keeps all 1001 raw values, numbered from 1, under a header row; row 1001
        // therefore holds the value 1000.
        QCOMPARE(rows[1001], QByteArray("1001,1000"));
        // The chart draws the line in lime.
        bench.logger.resize(800, 400);
        const QImage picture = bench.logger.chart_view()->grab().toImage();
        int lime = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y) lime += is_lime(picture.pixel(x, y));
        QVERIFY(lime > 200);
    }

    void logger_points_fill_the_plot()
    {
        SerialPortLink link;
        SerialLoggerWindow logger{link};
        logger.resize(800, 400);
        logger.show();
        QByteArray lines;
        for (int k = 0; k < 60; ++k) lines += QByteArray::number(k) + "\r\n";
        logger.add_port_bytes(lines);
        auto* view = logger.chart_view();
        const QRect plot = view->plot_area();
        QVERIFY(plot.width() > 400);
        QImage picture = view->grab().toImage();
        // The line runs from the left edge of the plot, at 0, to its right edge, at 59.
        const auto colour_near = [&](const QImage& image, int x, int y, auto is_colour) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (is_colour(image.pixel(x + dx, y + dy))) return true;
            return false;
        };
        QVERIFY(colour_near(picture, plot.left() + 2, view->y_of(0), is_lime));
        QVERIFY(colour_near(picture, plot.right() - 2, view->y_of(59), is_lime));
        QVERIFY(colour_near(picture, plot.center().x(), view->y_of(29.5), is_lime));
        // y_of keeps 0 at or above the plot's bottom and 100 at or below its top, so these values
        // map inside the plot.
        QVERIFY(view->y_of(0) <= plot.bottom() && view->y_of(100) >= plot.top());
        save_shot(logger, "serial_logger_one_series");

        // Three values a line make three series over the same width.
        logger.clear();
        lines.clear();
        // Each line holds three values split by a space and a comma: k, a sine wave around 50 and
        // a sawtooth. The first series is drawn in lime and the second in yellow.
        for (int k = 0; k < 120; ++k)
            lines += QByteArray::number(k) + " " + QByteArray::number(50 + 40 * std::sin(k / 8.0), 'f', 2) + "," +
                     QByteArray::number(k % 20 * 4) + "\r\n";
        logger.add_port_bytes(lines);
        QCOMPARE(logger.chart().series_names().size(), std::size_t{3});
        picture = view->grab().toImage();
        const auto is_yellow = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; };
        QVERIFY(colour_near(picture, plot.right() - 2, view->y_of(119), is_lime));
        QVERIFY(colour_near(picture, plot.right() - 2, view->y_of(50 + 40 * std::sin(119 / 8.0)), is_yellow));
        save_shot(logger, "serial_logger_three_series");

        // A value with gaps on both sides shows as a dot.
        logger.clear();
        // "a" appears only once, so its single point has no neighbour on either side and must be
        // drawn as a dot at the plot's left edge.
        logger.add_port_bytes("a:10\r\nb:50\r\nb:60\r\n");
        picture = view->grab().toImage();
        QVERIFY(colour_near(picture, plot.left(), view->y_of(10), is_lime));
    }

    void analyzer_draws_a_pulse_and_continues_after_a_reset()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("Trace 2026-01-01.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three records: pin 13 high at 0 µs, a delay at 500 µs and low at 1000 µs; the leading
        // blank line must be skipped.
        file.write("\n0us,4, 00000,digitalWrite(13, HIGH);\n500us,5, 00020,delayMicroseconds(500);\n"
                   "1000us,6, 00000,digitalWrite(13, LOW);\n");
        file.close();
        pinwright::ui::LogicAnalyzerWindow analyzer;
        analyzer.resize(900, 400);
        analyzer.show();
        analyzer.set_trace_file(path);
        analyzer.select_pins({13});
        QCOMPARE(analyzer.trace().records.size(), std::size_t{3});
        auto* view = analyzer.view();
        const QImage picture = view->grab().toImage();
        // A high level is drawn one row height above the channel's baseline, a low level on the
        // baseline.
        const int top = view->baseline(0) - view->row_height();
        const int bottom = view->baseline(0);
        QVERIFY(is_lime(picture.pixel(view->x_of(750), top)));     // high inside the pulse
        QVERIFY(!is_lime(picture.pixel(view->x_of(750), bottom)));
        QVERIFY(is_lime(picture.pixel(view->x_of(250), bottom)));  // low before it
        QVERIFY(!is_lime(picture.pixel(view->x_of(250), top)));
        // A 500 µs span is 500 × x_scale / x_div pixels wide, which ties time to width.
        QCOMPARE(view->x_of(1000) - view->x_of(500), 500 * view->x_scale / static_cast<int>(view->x_div));

        // The mouse names the line that ran then.
        QTest::mouseMove(view, QPoint(view->x_of(600), bottom));
        QVERIFY(analyzer.pointer_text().startsWith(">>   Line=0005, 0.6ms, Code=delayMicroseconds(500);"));

        // A reset: the times go on from where the first run stood; read as the file grows.
        QVERIFY(file.open(QIODevice::Append));
        // The appended run restarts at 0 µs. The analyzer shifts it by the 1000 µs where the first
        // run ended, giving 1000 and 1500.
        file.write("0us,1, 00020,setup\n500us,2, 00000,loop\n");
        file.close();
        analyzer.update_view();
        std::vector<std::int64_t> times;
        for (const auto& record : analyzer.trace().records) times.push_back(record.time);
        QCOMPARE(times, (std::vector<std::int64_t>{0, 500, 1000, 1000, 1500}));
        const QImage after = view->grab().toImage();
        QVERIFY(is_lime(after.pixel(view->x_of(1250), view->baseline(0) - view->row_height())));
        // Half a row height up lies on the falling edge drawn at 1500 µs.
        QVERIFY(is_lime(after.pixel(view->x_of(1500), view->baseline(0) - view->row_height() / 2)));  // falls at 1500
        analyzer.select_pins({0, 1, 12, 13});
        save_shot(analyzer, "logic_analyzer");
        analyzer.select_pins({13});

        // The export writes the same changes as a dump.
        const QString vcd = folder.filePath("trace.vcd");
        QVERIFY(analyzer.export_vcd(vcd));
        QFile dump(vcd);
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        // The dump's time unit is 1 µs, so the change at 1500 µs appears as #1500.
        QVERIFY(text.contains("$timescale 1us $end"));
        QVERIFY(text.contains(" D13 $end"));
        QVERIFY(text.contains("#1500"));
    }
};

QTEST_MAIN(InstrumentsTest)
#include "instruments_test.moc"
