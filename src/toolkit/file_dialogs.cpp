// Open and save dialogs filtered by one file type.
#include "toolkit/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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
    // The extension goes on after the dialog ("set.bak" becomes "set.bak.vqd"), so the
    // dialog's own replace question would be about another file than the one written:
    // the question is asked here, for the name with its extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = withExtension(dialog.selectedFiles().constFirst(), type.extension);
        const QFileInfo target(path);
        if (!target.exists())
            return path;
        const auto answer = QMessageBox::warning(
            &dialog, dialog.windowTitle(),
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
        dialog.selectFile(path);  // No: back to the dialog, with the name it asked about
    }
    return std::nullopt;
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
