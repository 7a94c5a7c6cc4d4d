// The environment for a program of ours started under strace or inside the decoder's
// sandbox: LeakSanitizer's check at exit needs ptrace and a process of its own, which
// neither allows, so a sanitizer build would fail there for no fault of the program.
#pragma once

#include <QProcessEnvironment>

namespace orved::testing {

inline QProcessEnvironment withoutLeakCheck()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
    return env;
}

}  // namespace orved::testing
