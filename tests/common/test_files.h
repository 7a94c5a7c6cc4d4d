// A test's own files: written in full into its folder, or the test stops at once (a
// half-written fixture would make every later check lie), and the current folder moved
// there for as long as a test needs it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace orved::testing {

// The file at path made to hold exactly these bytes (created, or cut and rewritten); false
// when it could not be written whole. Every test that writes a file of given bytes uses it.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QString writeTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    if (!writeFileBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Makes the process's current directory `path` while alive.
class CurrentDir {
public:
    explicit CurrentDir(const QString& path) : m_old(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDir() { QDir::setCurrent(m_old); }
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

private:
    QString m_old;
};

}  // namespace orved::testing
