// Runs the real ovptool executable and collects what it said.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orved::testing {

// When the tool hangs or crashes, exitCode stays -1 and err holds a fixed message in place of the
// tool's stderr.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runOvptool(const QStringList& args, const QString& workingDir)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(OVPTOOL_PATH), args);
    ToolRun r;
    // A run that takes longer than 60 s or crashes is killed, so a hung tool never stalls the
    // test.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        r.err = QStringLiteral("ovptool did not finish normally");
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace orved::testing
