#pragma once
// Shared helpers of the main-window tests: fixture paths, sketch files made
// on the fly and line lookups.

#include "engine/simulator.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

namespace test_support {

inline QString fixture(const QString& name)
{
    return QDir::cleanPath(QString(PINWRIGHT_EXAMPLES) + "/../tests/fixtures/" + name + "/" + name + ".ino");
}

inline bool write_file(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(lines.join("\n").toLocal8Bit() + "\n");
    return true;
}

// The first line of the tab holding the text, or -1.
inline int line_of(const pinwright::Simulator& sim, int tab, const std::string& text)
{
    const auto& lines = sim.lines.tabs[tab].lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace test_support
