// Face-name mapping of the forms' fonts.
#include "toolkit/fonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace toolkit {

QString mapFace(const QString& face)
{
    // Names match exactly, case included, so "consolas" would pass through unchanged.
    if (face == QLatin1String("Apple Braille") || face == QLatin1String("System"))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (face == QLatin1String("Consolas"))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return face;
}

QFont font(const QString& face, int pixelSize, bool bold, bool italic)
{
    QFont f(mapFace(face));
    // Tests the requested name, since mapFace has already replaced it in f with the platform's
    // family.
    if (face == QLatin1String("Consolas"))
        f.setStyleHint(QFont::Monospace);
    else
        f.setStyleHint(QFont::SansSerif);
    // Qt rejects pixel sizes of zero or less, so 0 becomes 1.
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace toolkit
