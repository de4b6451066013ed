// NEW, SAVE and OPEN of the transfer page.
#include "files/file_commands.h"

#include <QDir>

#include <algorithm>

#include "files/data_file.h"
#include "model/global_area.h"
#include "model/main_hub.h"
#include "model/poll_pause.h"
#include "model/ui_ports.h"

namespace files {

namespace {

std::string shown(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();  // UTF-8, as every message text
}

// 289751 -> "289,751".
std::string grouped(qint64 n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), 1, ',');
    return n < 0 ? '-' + digits : digits;
}

}  // namespace

std::string saveFailedText(const QString& path, const std::string& reason)
{
    return "The data file could not be saved to \"" + shown(path) + "\": " + reason +
           ". Any file already there was left unchanged.";
}

std::string wrongLengthText(const QString& path, qint64 length)
{
    return "\"" + shown(path) + "\" is not a data file: it is " + grouped(length) +
           " bytes long, a data file is " + grouped(kFileSize) + " bytes. Nothing was changed.";
}

std::string readFailedText(const QString& path, const std::string& reason)
{
    return "\"" + shown(path) + "\" could not be read: " + reason + ". Nothing was changed.";
}

FileCommands::FileCommands(model::MainHub& hub, model::Prompt& prompt, FileDialogs& dialogs,
                           FileAccess& access)
    : m_hub(hub), m_prompt(prompt), m_dialogs(dialogs), m_access(access)
{
}

void FileCommands::newEdit()
{
    if (m_prompt.ask(model::Prompt::Form::CautionOkCancel, kNewConfirm))
        m_hub.DisplayNew();
}

void FileCommands::save()
{
    // The poll stays stopped while the command works on the image or a file; every way
    // out asks for a status redraw and starts it again.
    const model::PollPause pause(m_hub);
    // The file image is taken before the dialog: the file holds the image as it stood
    // when SAVE was pressed.
    FileMake();
    const std::optional<QString> path = m_dialogs.askSavePath(FileFilter{});
    if (!path)
        return;
    const auto written = m_access.write(*path, std::span<const Byte>(Module1::BufferOut));
    if (!written) {
        m_prompt.ask(model::Prompt::Form::Caution, saveFailedText(*path, written.error().detail));
        return;
    }
    m_hub.setStatus(kSaved);
}

void FileCommands::open()
{
    const model::PollPause pause(m_hub);
    const std::optional<QString> path = m_dialogs.askOpenPath(FileFilter{});
    Module1::ChkBitError = kReadGood;
    if (!path)
        return;
    const std::optional<qint64> length = m_access.size(*path);
    if (!length)
        return;
    // A file that is not taken is reported in a plain box, and nothing else changes.
    const auto refuse = [this](const std::string& text) {
        Module1::ChkBitError = kReadBad;
        m_prompt.plain(text);
    };
    if (*length != kFileSize)
        return refuse(wrongLengthText(*path, *length));
    // Read into a fresh buffer, one byte more than a data file so that a file that grew
    // since its length was taken shows; BufferIn only ever holds a whole file.
    const auto bytes = m_access.read(*path, kFileSize + 1);
    if (!bytes)
        return refuse(readFailedText(*path, bytes.error().detail));
    if (bytes.value().size() != kFileSize)
        return refuse(readFailedText(*path, "the file changed while it was being read"));
    std::copy_n(reinterpret_cast<const Byte*>(bytes.value().constData()), kFileSize,
                Module1::BufferIn.begin());

    FileArrange(m_errorString);
    if (Module1::ChkBitError == kReadBad) {
        m_prompt.plain(m_errorString);
        return;
    }
    // An older file taken as it is in admin mode keeps its modes and its stamp.
    if (Module1::ChkBitError == kReadOlder && Module1::Admin == 0)
        convertOlderFile();
    m_hub.DisplayLoad();
    m_hub.setStatus(kOpened);
}

void FileCommands::convertOlderFile()
{
    // A function switch mode of 2 in a file of an older editor is taken as 3 ("Tempo Sync").
    bool changed = false;
    for (int i = model::glb::kFuncSwitch1; i <= model::glb::kFuncSwitch4; ++i)
        if (Module1::DataGlb[i] == 2) {
            Module1::DataGlb[i] = 3;
            changed = true;
        }
    if (changed)
        m_prompt.plain(kConverted);
    stampVersion();
}

}  // namespace files
