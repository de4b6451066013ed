// Open and save dialogs filtered by one file type.
#include "toolkit/file_dialogs.h"

#include <QFileDialog>

namespace toolkit {

namespace {
FileChooser* g_chooser = nullptr;
}

QString FileType::filter() const
{
    return name + QStringLiteral(" (*.") + extension + QLatin1Char(')');
}

QString withExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || path.isEmpty())
        return path;
    const QString suffix = QLatin1Char('.') + extension;
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

std::optional<QString> QtFileChooser::openFile(const FileType& type)
{
    QFileDialog dialog(nullptr, QString(), QString(), type.filter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtFileChooser::saveFile(const FileType& type, const QString& suggestedName)
{
    QFileDialog dialog(nullptr, QString(), QString(), type.filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(type.extension);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return withExtension(dialog.selectedFiles().constFirst(), type.extension);
}

FileChooser& fileChooser()
{
    static QtFileChooser dialogs;
    return g_chooser ? *g_chooser : dialogs;
}

void setFileChooser(FileChooser* c)
{
    g_chooser = c;
}

}  // namespace toolkit
