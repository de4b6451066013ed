// Artwork of the named pictures. Element pictures are 32 x 50 with the signal line at
// y = 25, so that they join the 20 x 50 connector segments drawn between them; a branch to
// the lower grid row runs down the middle of a connector (x = 10).
#include "app/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "toolkit/fonts.h"

namespace pictures {
namespace {

#define ED_PICTURE_ENUM(tag) k##tag,
enum Tag { ED_PICTURE_TAGS(ED_PICTURE_ENUM) kTagCount };
#undef ED_PICTURE_ENUM
static_assert(kTagCount == kElementCount);

// Picture ids: form * 19 + tag for the elements, then the connectors, Unit, Varquel.
enum Form { kNormal = 0, kSelected = 1, kCarry = 2, kCarrySelected = 3 };
constexpr int kFirstConnector = 4 * kElementCount;
constexpr int kUnitId = kFirstConnector + kConnectorCount;
constexpr int kLogoId = kUnitId + 1;
static_assert(kLogoId + 1 == kPictureCount);

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSelectBlue = 0xFF0080FF;
constexpr QRgb kCarryAmber = 0xFFFFA000;
constexpr int kLineY = 25;

const std::array<std::string_view, kPictureCount> kNames = [] {
    std::array<std::string_view, kPictureCount> n{};
    size_t i = 0;
#define ED_PICTURE_NAME(tag) n[i++] = "n" #tag;
    ED_PICTURE_TAGS(ED_PICTURE_NAME)
#undef ED_PICTURE_NAME
#define ED_PICTURE_NAME(tag) n[i++] = "c" #tag;
    ED_PICTURE_TAGS(ED_PICTURE_NAME)
#undef ED_PICTURE_NAME
#define ED_PICTURE_NAME(tag) n[i++] = "sn" #tag;
    ED_PICTURE_TAGS(ED_PICTURE_NAME)
#undef ED_PICTURE_NAME
#define ED_PICTURE_NAME(tag) n[i++] = "sc" #tag;
    ED_PICTURE_TAGS(ED_PICTURE_NAME)
#undef ED_PICTURE_NAME
    for (const char* c : {"nSg01", "nSg02", "nSg03", "nSg04", "nSg05", "nSg06"})
        n[i++] = c;
    n[i++] = "Unit";
    n[i++] = "Varquel";
    return n;
}();

// The short name an element shows.
QString caption(int tag)
{
    static const char* const kCaptions[kTagCount] = {
        "IN", "BF", "L1/2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12",
        "VA", "VB", "OL", "OR", "", ""};
    return QString::fromLatin1(kCaptions[tag]);
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen pen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p{QColor::fromRgba(colour)};
    p.setWidthF(width);
    p.setStyle(style);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QImage drawElement(int form, int tag)
{
    QImage image = blank(kElementSize);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing, true);
    const bool selected = form == kSelected || form == kCarrySelected;
    const bool carry = form == kCarry || form == kCarrySelected;

    if (tag == kBnk || tag == kDash) {
        // An empty cell shows nothing; a connection is the signal line through an empty
        // position. The selected cell shows where it is with a dashed frame, amber in the
        // carry-over form.
        if (tag == kDash) {
            g.setPen(pen(carry ? kCarryAmber : (selected ? kSelectBlue : kWhite), carry ? 1.5 : 2.0));
            g.drawLine(QPointF(0, kLineY), QPointF(32, kLineY));
        }
        if (selected) {
            g.setPen(pen(carry ? kCarryAmber : kSelectBlue, 2.0, Qt::DashLine));
            g.setBrush(Qt::NoBrush);
            g.drawRoundedRect(QRectF(3, 12, 26, 26), 3, 3);
        }
        return image;
    }

    // Carry-over forms are drawn smaller and framed in amber; selected forms are filled.
    const QRectF box = carry ? QRectF(6, 15, 20, 20) : QRectF(3, 11, 26, 28);
    const QRgb frame = carry ? kCarryAmber : kWhite;
    g.setPen(pen(kWhite, 2.0));
    g.drawLine(QPointF(0, kLineY), QPointF(box.left(), kLineY));
    g.drawLine(QPointF(box.right(), kLineY), QPointF(32, kLineY));
    g.setPen(pen(frame, selected ? 2.0 : 1.5));
    g.setBrush(selected ? QBrush(QColor::fromRgba(kSelectBlue)) : QBrush(Qt::black));
    g.drawRoundedRect(box, 3, 3);

    const QString text = caption(tag);
    const int pixels = carry ? (text.size() > 2 ? 7 : 9) : (text.size() > 3 ? 9 : 11);
    g.setFont(toolkit::font(QStringLiteral("System"), pixels, true));
    g.setPen(QColor::fromRgba(selected ? kWhite : frame));
    g.drawText(box, Qt::AlignCenter, text);
    return image;
}

QImage drawConnector(int index)
{
    QImage image = blank(kConnectorSize);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(pen(kWhite, 2.0));
    const QPointF left(0, kLineY), mid(10, kLineY), right(20, kLineY);
    switch (index) {
    case 0:  // straight run
        g.drawLine(left, right);
        break;
    case 1:  // upper row: the lower path branches off or rejoins here
        g.drawLine(left, right);
        g.drawLine(mid, QPointF(10, 50));
        break;
    case 2:  // lower row: the lower path begins (comes down from the upper row)
        g.drawLine(QPointF(10, 0), mid);
        g.drawLine(mid, right);
        break;
    case 3:  // lower row: the lower path ends (goes back up)
        g.drawLine(left, mid);
        g.drawLine(mid, QPointF(10, 0));
        break;
    case 4: {  // upper row: branch after loop 12, whose return goes down (amber arrow)
        g.drawLine(left, right);
        g.setPen(pen(kCarryAmber, 2.0));
        g.drawLine(mid, QPointF(10, 50));
        QPainterPath arrow;
        arrow.moveTo(5, 36);
        arrow.lineTo(15, 36);
        arrow.lineTo(10, 44);
        arrow.closeSubpath();
        g.fillPath(arrow, QColor::fromRgba(kCarryAmber));
        break;
    }
    default:  // no line
        break;
    }
    return image;
}

QImage drawUnit()
{
    QImage image = blank(kUnitSize);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing, true);
    // The controller seen from above: a dark body, its name, two rows of foot switches.
    g.setPen(pen(0xFF909090, 1.0));
    g.setBrush(QColor(0x26, 0x26, 0x26));
    g.drawRoundedRect(QRectF(0.5, 1.5, 190, 27), 4, 4);
    g.setFont(toolkit::font(QStringLiteral("System"), 11, true));
    g.setPen(Qt::white);
    g.drawText(QRectF(6, 1.5, 80, 27), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TRISOR X6"));
    g.setPen(pen(0xFF606060, 1.0));
    g.setBrush(QColor(0xC8, 0xC8, 0xC8));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            g.drawEllipse(QPointF(98 + 16 * col, 9 + 12 * row), 3.5, 3.5);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgba(kSelectBlue));
    g.drawRect(QRectF(84, 7, 4, 16));  // the display strip
    return image;
}

QImage drawLogo()
{
    QImage image = blank(kLogoSize);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing, true);
    // A small mark, then the maker's name in spaced capitals.
    QPainterPath mark;
    mark.moveTo(14, 6);
    mark.lineTo(24, 24);
    mark.lineTo(34, 6);
    mark.lineTo(29, 6);
    mark.lineTo(24, 15);
    mark.lineTo(19, 6);
    mark.closeSubpath();
    g.fillPath(mark, QColor::fromRgba(kSelectBlue));
    QFont f = toolkit::font(QStringLiteral("System"), 17, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(40, 0, 160, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VARQUEL"));
    return image;
}

QImage draw(int id)
{
    if (id < kFirstConnector)
        return drawElement(id / kElementCount, id % kElementCount);
    if (id < kUnitId)
        return drawConnector(id - kFirstConnector);
    return id == kUnitId ? drawUnit() : drawLogo();
}

struct Slot {
    QPixmap pixmap;
    int loads = 0;
};

std::array<Slot, kPictureCount>& pictureSlots()
{
    static std::array<Slot, kPictureCount> s;
    return s;
}

// The picture of `id`, drawn on the first request. A picture that could not be made
// leaves its slot empty, so the next request tries again; the caller gets nullptr.
const QPixmap* fetch(int id)
{
    Slot& slot = pictureSlots()[static_cast<size_t>(id)];
    if (slot.pixmap.isNull()) {
        ++slot.loads;
        slot.pixmap = QPixmap::fromImage(draw(id));
    }
    return slot.pixmap.isNull() ? nullptr : &slot.pixmap;
}

int idOf(std::string_view name)
{
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

#define ED_PICTURE_DEFINE_FORMS(tag)                                               \
    const QPixmap* n##tag() { return fetch(kNormal * kElementCount + k##tag); }    \
    const QPixmap* c##tag() { return fetch(kSelected * kElementCount + k##tag); }  \
    const QPixmap* sn##tag() { return fetch(kCarry * kElementCount + k##tag); }    \
    const QPixmap* sc##tag() { return fetch(kCarrySelected * kElementCount + k##tag); }
ED_PICTURE_TAGS(ED_PICTURE_DEFINE_FORMS)
#undef ED_PICTURE_DEFINE_FORMS

const QPixmap* nSg01() { return fetch(kFirstConnector + 0); }
const QPixmap* nSg02() { return fetch(kFirstConnector + 1); }
const QPixmap* nSg03() { return fetch(kFirstConnector + 2); }
const QPixmap* nSg04() { return fetch(kFirstConnector + 3); }
const QPixmap* nSg05() { return fetch(kFirstConnector + 4); }
const QPixmap* nSg06() { return fetch(kFirstConnector + 5); }
const QPixmap* Unit() { return fetch(kUnitId); }
const QPixmap* Varquel() { return fetch(kLogoId); }

const std::array<std::string_view, kPictureCount>& names() { return kNames; }

const QPixmap* byName(std::string_view name)
{
    const int id = idOf(name);
    return id < 0 ? nullptr : fetch(id);
}

int loadCount(std::string_view name)
{
    const int id = idOf(name);
    return id < 0 ? 0 : pictureSlots()[static_cast<size_t>(id)].loads;
}

}  // namespace pictures
