// The application's 84 named pictures, drawn by our own code: the routing grid's element
// pictures in four forms (n normal, c selected cell, sn carry-over, sc carry-over on the
// selected cell), the six connector segments nSg01..nSg06, the device picture Unit and the
// maker logo Varquel.
//
// Each accessor draws its picture on the first request and keeps it for the rest of the
// run; every later request returns the same object. The control-index arrays of
// toolkit/module1_sel.h hold these pointers. Pictures need a QGuiApplication.
//     Cv_Lp001->setBackdrop(pictures::nIN());
#pragma once

#include <QPixmap>
#include <QSize>

#include <array>
#include <string_view>

namespace pictures {

// The element tags in picture-index order (index 0..18).
#define ED_PICTURE_TAGS(X) \
    X(IN) X(BF) X(L0102) X(L03) X(L04) X(L05) X(L06) X(L07) X(L08) X(L09) X(L10) X(L11) \
    X(L12) X(VA) X(VB) X(OL) X(OR) X(Dash) X(Bnk)

#define ED_PICTURE_DECLARE_FORMS(tag) \
    const QPixmap* n##tag();          \
    const QPixmap* c##tag();          \
    const QPixmap* sn##tag();         \
    const QPixmap* sc##tag();
ED_PICTURE_TAGS(ED_PICTURE_DECLARE_FORMS)
#undef ED_PICTURE_DECLARE_FORMS

const QPixmap* nSg01();
const QPixmap* nSg02();
const QPixmap* nSg03();
const QPixmap* nSg04();
const QPixmap* nSg05();
const QPixmap* nSg06();
const QPixmap* Unit();
const QPixmap* Varquel();

constexpr int kPictureCount = 84;
constexpr int kElementCount = 19;   // picture indexes per form
constexpr int kConnectorCount = 6;
constexpr QSize kElementSize{32, 50};
constexpr QSize kConnectorSize{20, 50};
constexpr QSize kUnitSize{191, 30};
constexpr QSize kLogoSize{200, 30};

// The 84 names: the four element forms (19 each, n, c, sn, sc), the connectors, Unit,
// Varquel.
const std::array<std::string_view, kPictureCount>& names();
// The picture of a name, nullptr for a name that is none of the 84 (for tests and tools;
// the editor itself calls the accessors).
const QPixmap* byName(std::string_view name);
// How often the picture of `name` was drawn so far (0 or 1 once it is loaded).
int loadCount(std::string_view name);

}  // namespace pictures
