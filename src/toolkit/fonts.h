// Fonts by the face names the forms use, at pixel sizes (one point of a form is one pixel).
#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace toolkit {

// "Apple Braille" and "System" map to the platform's sans-serif face, "Consolas" to its
// monospace face; any other name is used as given (Qt falls back to a near face).
QString mapFace(const QString& face);

// The font `face` at `pixelSize` pixels (at least 1). Use it for every control:
//     Lbl_PstMidi1->setFont(toolkit::font(QStringLiteral("System"), 13));
QFont font(const QString& face, int pixelSize, bool bold = false, bool italic = false);

// Texts of the device image and of the logic layers are Latin-1 bytes in std::string; these
// convert them without reading them as UTF-8.
inline QString fromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
// Shorter names for the same, as the pages use them for titles and texts.
inline QString latin1(const std::string& text) { return fromLatin1(text); }
inline QString latin1(const char* text) { return QString::fromLatin1(text); }

inline std::string toLatin1(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace toolkit
