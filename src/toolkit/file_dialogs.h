// Open and save file dialogs filtered by one file type, modal without a parent window.
// Commands call toolkit::fileChooser(); tests install a scripted chooser:
//     ScriptedChooser chooser;  toolkit::ScopedFileChooser scoped(&chooser);
#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// A file type: display name, extension without the dot, and the classic type code
// (kept for completeness; filtering uses the extension). E.g. {"Vqd File", "vqd", "VQD"}.
struct FileType {
    QString name;
    QString extension;
    QString typeCode;
    QString filter() const;  // "Vqd File (*.vqd)"
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen existing file's path, or nullopt when the user cancelled.
    virtual std::optional<QString> openFile(const FileType& type) = 0;
    // The path to write, or nullopt. The type's extension is appended when the user typed a
    // name without it; replacing an existing file at that path (extension included) has
    // been confirmed.
    virtual std::optional<QString> saveFile(const FileType& type, const QString& suggestedName) = 0;
};

class QtFileChooser : public FileChooser {
public:
    std::optional<QString> openFile(const FileType& type) override;
    std::optional<QString> saveFile(const FileType& type, const QString& suggestedName) override;
};

FileChooser& fileChooser();            // the installed chooser; QtFileChooser by default
void setFileChooser(FileChooser* c);   // nullptr restores the Qt dialogs

class ScopedFileChooser {
public:
    explicit ScopedFileChooser(FileChooser* c) { setFileChooser(c); }
    ~ScopedFileChooser() { setFileChooser(nullptr); }
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;
};

// Adds ".ext" to `path` unless it already ends with it (case-insensitive).
QString withExtension(const QString& path, const QString& extension);

}  // namespace toolkit
