// Reading a tracing picture's file into memory: regular files only, never blocking, with
// the size checked before the content is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace orved {

struct TracingFileContent {
    QByteArray data;
    QString error;  // set when the file could not be read; data is then empty

    bool ok() const { return error.isEmpty(); }
};

// The whole file. A pipe, a device or a folder is refused without waiting for a writer, and
// a file larger than kMaxTracingFileBytes is refused before it is read.
TracingFileContent readTracingFile(const QString& path);

// A tracing picture's file: one whose extension is not in the format table is refused before
// it is touched, any other read as readTracingFile does.
TracingFileContent readTracingPictureFile(const QString& path);

}  // namespace orved
