// Ways to make file operations fail in tests, also when the tests run as root, where
// permission checks are bypassed: an unprivileged effective user, and a file size limit
// that makes writes fail as they do on a full disk.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <string>

#include "common/test_files.h"

namespace orved::testing {

// While alive, the process's file permission checks apply: as root, the effective user
// and group become nobody.
class Unprivileged {
public:
    Unprivileged()
    {
        if (::geteuid() != 0) {
            m_ok = true;
            return;
        }
        if (::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0) {
            m_dropped = true;
            m_ok = true;
        } else {
            [[maybe_unused]] const int ignored = ::setegid(0);
        }
    }
    ~Unprivileged()
    {
        if (m_dropped) {
            [[maybe_unused]] const int a = ::seteuid(0);
            [[maybe_unused]] const int b = ::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    bool ok() const { return m_ok; }

    // The user taken; files given to it are that user's own while the test runs as it.
    static constexpr uid_t kNobody = 65534;

private:
    bool m_ok = false;
    bool m_dropped = false;
};

// While alive, no file can grow beyond limit bytes: a longer write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit r = m_old;
        r.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &r);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the signal would end the test
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

inline void setMode(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// The path as the system's calls take it.
inline std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// size bytes of a pattern that differs with seed and from one block of 256 to the next.
inline QByteArray patternBytes(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + seed * 31 + i / 256) & 0xFF);
    return b;
}

// A file that only the user Unprivileged takes may read (written as root, then given away).
inline bool writePrivateFileOfUnprivileged(const QString& path, const QByteArray& bytes)
{
    if (!writeFileBytes(path, bytes))
        return false;
    setMode(path, 0600);
    return ::chown(QFile::encodeName(path).constData(), Unprivileged::kNobody, Unprivileged::kNobody) == 0;
}

// Names in a folder, hidden ones included: a failed save must leave no temporary file.
inline QStringList entriesOf(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    names.sort();
    return names;
}

}  // namespace orved::testing
