// NEW, SAVE and OPEN of the transfer page, as logic over injected ports. The transfer page
// owns one FileCommands and calls newEdit(), save() and open() from the actions of its
// buttons Btn_TransNew, Btn_TransSave and Btn_TransOpen; it implements FileDialogs with the
// toolkit's file dialogs.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "files/file_access.h"

namespace model {
class MainHub;
class Prompt;
}  // namespace model

namespace files {

// The one file type the dialogs offer.
inline constexpr const char* kFileTypeName = "Vqd File (*.vqd)";
inline constexpr const char* kFileTypeExtension = "vqd";
inline constexpr const char* kFileTypeCode = "VQD";

struct FileFilter {
    QString name = QString::fromLatin1(kFileTypeName);
    QString extension = QString::fromLatin1(kFileTypeExtension);
    QString typeCode = QString::fromLatin1(kFileTypeCode);
};

// Modal dialogs without a parent window, with nothing set but the filter (no title, no
// suggested name, no start folder). Each returns the chosen path, or nullopt for Cancel.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> askOpenPath(const FileFilter& filter) = 0;
    virtual std::optional<QString> askSavePath(const FileFilter& filter) = 0;
};

inline constexpr const char* kNewConfirm = "Start a new edit with default setting.";
inline constexpr const char* kSaved = "Data file saved successfully.";
inline constexpr const char* kOpened = "Data file opened successfully.";
inline constexpr const char* kConverted = "Convert Old format to New format";

// The failure texts of SAVE and OPEN; the file's name and the reason are filled in.
std::string saveFailedText(const QString& path, const std::string& reason);
std::string wrongLengthText(const QString& path, qint64 length);
std::string readFailedText(const QString& path, const std::string& reason);

class FileCommands {
public:
    FileCommands(model::MainHub& hub, model::Prompt& prompt, FileDialogs& dialogs,
                 FileAccess& access = diskFileAccess());

    // NEW: after OK in the confirmation, the factory image and the pages' redisplay
    // (Main.DisplayNew). Leaves the poll and the status line alone.
    void newEdit();
    // SAVE: stamps the editor version and builds the file image (the stamp stays even
    // after Cancel), asks for a place and writes the whole file. A failure shows a caution
    // box naming the file and the reason; the old file there stays as it was.
    void save();
    // OPEN: asks for a file, takes it only when it is exactly a data file long and every
    // chunk is good, converts a file of an older editor outside admin mode, redisplays the
    // pages (Main.DisplayLoad). Anything else changes nothing and says why.
    void open();

    // `Ctn_Trn.ErrorString`: the reader's last rejection text; nothing clears it.
    const std::string& ErrorString() const { return m_errorString; }

private:
    void convertOlderFile();

    model::MainHub& m_hub;
    model::Prompt& m_prompt;
    FileDialogs& m_dialogs;
    FileAccess& m_access;
    std::string m_errorString;
};

}  // namespace files
