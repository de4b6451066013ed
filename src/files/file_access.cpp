// Data files on disk.
#include "files/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

namespace {
std::string reasonOf(const QFileDevice& f)
{
    return f.errorString().toStdString();
}
}  // namespace

std::optional<qint64> DiskFileAccess::size(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return info.size();
}

model::Result<QByteArray> DiskFileAccess::read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return model::failure(model::Fault::ReadDenied, reasonOf(file));
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return model::failure(model::Fault::ReadDenied, reasonOf(file));
    return bytes;
}

model::Result<void> DiskFileAccess::write(const QString& path, std::span<const Module1::Byte> bytes)
{
    // The new content goes to a temporary file beside the target and replaces it only when
    // complete. A write can come back short without an error (a full disk, a file-size
    // limit), and commit() would then still put the short file in place: never commit it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return model::failure(model::Fault::WriteDenied, reasonOf(file));
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()), size);
    if (written != size) {
        std::string reason = file.error() != QFileDevice::NoError
                                 ? reasonOf(file)
                                 : std::string("only part of the file could be written");
        file.cancelWriting();
        return model::failure(model::Fault::WriteDenied, std::move(reason));
    }
    if (!file.commit())
        return model::failure(model::Fault::WriteDenied, reasonOf(file));
    return model::success();
}

DiskFileAccess& diskFileAccess()
{
    static DiskFileAccess disk;
    return disk;
}

}  // namespace files
