// The file system as the data file commands use it: the length of a chosen file, reading
// it whole, and replacing a file with a new content only once that content is complete.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

#include "model/module1.h"
#include "model/result.h"

namespace files {

class FileAccess {
public:
    virtual ~FileAccess() = default;
    // The length of the file at `path`, or nullopt when there is no such file.
    virtual std::optional<qint64> size(const QString& path) = 0;
    // At most `maxBytes` bytes from the start of the file. Fault::ReadDenied (detail: the
    // reason) when it cannot be opened or read.
    virtual model::Result<QByteArray> read(const QString& path, qint64 maxBytes) = 0;
    // Creates the file or replaces it. The old file stays as it was unless every byte was
    // written. Fault::WriteDenied (detail: the reason) otherwise.
    virtual model::Result<void> write(const QString& path, std::span<const Module1::Byte> bytes) = 0;
};

// The real disk: QFile for reading, QSaveFile for writing.
class DiskFileAccess : public FileAccess {
public:
    std::optional<qint64> size(const QString& path) override;
    model::Result<QByteArray> read(const QString& path, qint64 maxBytes) override;
    model::Result<void> write(const QString& path, std::span<const Module1::Byte> bytes) override;
};

DiskFileAccess& diskFileAccess();

}  // namespace files
