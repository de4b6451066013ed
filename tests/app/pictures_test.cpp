// The named pictures: every name resolves, each is drawn once and then shared, sizes, and
// the four forms of an element are told apart.
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/pictures.h"

namespace {

QSize expectedSize(std::string_view name)
{
    if (name == "Unit")
        return pictures::kUnitSize;
    if (name == "Varquel")
        return pictures::kLogoSize;
    if (name.substr(0, 3) == "nSg")
        return pictures::kConnectorSize;
    return pictures::kElementSize;
}

bool blank(const QPixmap& p)
{
    const QImage image = p.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(AppPictures, EveryNameResolvesOnceWithItsSize)
{
    std::set<std::string_view> seen;
    for (std::string_view name : pictures::names()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
        const QPixmap* first = pictures::byName(name);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(pictures::byName(name), first);
        EXPECT_EQ(pictures::loadCount(name), 1);
        EXPECT_EQ(first->size(), expectedSize(name));
    }
    EXPECT_EQ(seen.size(), 84u);
    EXPECT_EQ(pictures::byName("nLoop"), nullptr);
    EXPECT_EQ(pictures::byName("nin"), nullptr);  // letter case is part of the name
}

TEST(AppPictures, AccessorsAndNamesShareOneObject)
{
    EXPECT_EQ(pictures::nIN(), pictures::byName("nIN"));
    EXPECT_EQ(pictures::scL0102(), pictures::byName("scL0102"));
    EXPECT_EQ(pictures::snBnk(), pictures::byName("snBnk"));
    EXPECT_EQ(pictures::nSg06(), pictures::byName("nSg06"));
    EXPECT_EQ(pictures::Unit(), pictures::byName("Unit"));
    EXPECT_EQ(pictures::Varquel(), pictures::byName("Varquel"));
    EXPECT_EQ(pictures::loadCount("Unit"), 1);
}

TEST(AppPictures, FormsOfAnElementDiffer)
{
    for (const char* tag : {"IN", "L0102", "L03", "L12", "VA", "OR", "Dash"}) {
        SCOPED_TRACE(tag);
        std::set<qint64> keys;
        std::vector<QImage> images;
        for (const char* form : {"n", "c", "sn", "sc"})
            images.push_back(pictures::byName(std::string(form) + tag)->toImage());
        for (size_t a = 0; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b)
                EXPECT_NE(images[a], images[b]) << "forms " << a << " and " << b;
    }
    // The two selected forms of the empty cell differ too (its unselected forms are blank).
    EXPECT_NE(pictures::cBnk()->toImage(), pictures::scBnk()->toImage());
    // Elements differ from each other in every form.
    EXPECT_NE(pictures::nL03()->toImage(), pictures::nL04()->toImage());
    EXPECT_NE(pictures::scL11()->toImage(), pictures::scL12()->toImage());
}

TEST(AppPictures, EmptyPicturesAreBlankAndTheOthersAreNot)
{
    EXPECT_TRUE(blank(*pictures::nBnk()));
    EXPECT_TRUE(blank(*pictures::snBnk()));
    EXPECT_TRUE(blank(*pictures::nSg06()));
    EXPECT_FALSE(blank(*pictures::cBnk()));  // the selected empty cell shows where it is
    for (std::string_view name : pictures::names()) {
        if (name == "nBnk" || name == "snBnk" || name == "nSg06")
            continue;
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(blank(*pictures::byName(name)));
    }
    // The six connector segments are six different pictures.
    std::vector<QImage> segments;
    for (const QPixmap* p : {pictures::nSg01(), pictures::nSg02(), pictures::nSg03(),
                             pictures::nSg04(), pictures::nSg05(), pictures::nSg06()})
        segments.push_back(p->toImage());
    for (size_t a = 0; a < segments.size(); ++a)
        for (size_t b = a + 1; b < segments.size(); ++b)
            EXPECT_NE(segments[a], segments[b]) << a << " " << b;
}

// The signal line of the routing grid runs unbroken from cell to cell: it reaches the
// left and the right edge of a picture at its height wherever the picture has it.
TEST(AppPictures, TheSignalLineReachesTheEdgesItRunsTo)
{
    constexpr int kLine = 25;  // the line's height in every grid picture
    struct Case { const char* name; bool left; bool right; };
    const Case cases[] = {
        {"nSg01", true, true},  {"nSg02", true, true}, {"nSg03", false, true},
        {"nSg04", true, false}, {"nSg05", true, true}, {"nDash", true, true},
        {"nL03", true, true},   {"snL12", true, true}, {"nIN", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = pictures::byName(c.name)->toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, kLine)) != 0, c.left);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, kLine)) != 0, c.right);
    }
}

// The controller picture shows its two rows of six foot switches, the last row and column too.
TEST(AppPictures, UnitShowsTwelveFootSwitches)
{
    const QImage image = pictures::Unit()->toImage();
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            SCOPED_TRACE(::testing::Message() << "switch " << row << "," << col);
            EXPECT_EQ(image.pixel(98 + 16 * col, 9 + 12 * row) & 0xFFFFFF, 0xC8C8C8u);
        }
}

}  // namespace
