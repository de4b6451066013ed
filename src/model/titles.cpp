// Title decoding, the typed-title rule, the cache rebuild and data-file title cleaning.
#include "model/titles.h"

#include "model/image_snapshot.h"
#include "model/preset_record.h"
#include "model/song_record.h"
#include "model/switch_record.h"
#include "model/tables.h"

namespace model {

namespace {

// Moves titles between fixed-width byte fields and trimmed strings. Typed text is stored through
// applyTitleRule, whose result comes from decoding the field again, so it matches what was stored.
// ReadTtl decodes the title fields of the Module1 data into the caches, which are copies and go
// stale when those bytes change. cleanTitles works on a staged image instead and leaves both the
// Module1 data and the caches alone.
bool isTitleSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Works byte by byte, so a whole table of titles can be passed as well as one field. A bad byte
// becomes a space here, whereas typed text gets '*': 0xE9 in a data file turns blank, a typed 0xE9
// is starred.
void cleanField(std::span<Module1::Byte> field)
{
    for (Module1::Byte& b : field) {
        if (b < kTitleFirstCode || b > kTitleLastCode)
            b = ' ';
    }
}

}  // namespace

std::string trimTitle(std::string_view text)
{
    size_t first = 0;
    size_t last = text.size();
    // On blank text first reaches last, the second loop then stops at once, and the result is
    // empty.
    while (first < last && isTitleSpace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && isTitleSpace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string decodeTitle(std::span<const Module1::Byte> field)
{
    std::string text;
    text.reserve(field.size());
    for (Module1::Byte b : field)
        text.push_back(static_cast<char>(b));
    return trimTitle(text);
}

// Typing "Ab~" stores 'A', 'b', '*' (126 is above 122) and 13 spaces, and returns "Ab*". Leading
// spaces stay in the field but not in the returned text.
std::string applyTitleRule(std::u32string_view typed, std::span<Module1::Byte> field)
{
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = i < typed.size() ? storedTitleChar(typed[i]) : Module1::Byte{' '};
    return decodeTitle(field);
}

std::string applyTitleRule(std::string_view latin1, std::span<Module1::Byte> field)
{
    std::u32string typed;
    typed.reserve(latin1.size());
    for (char c : latin1)
        typed.push_back(static_cast<unsigned char>(c));
    return applyTitleRule(std::u32string_view(typed), field);
}

// Unlike applyTitleRule, this stores the bytes unchecked, so the caller must supply valid codes.
void writeTitle(std::string_view text, std::span<Module1::Byte> field)
{
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = i < text.size() ? static_cast<Module1::Byte>(text[i]) : Module1::Byte{' '};
}

void ReadTtl()
{
    using namespace Module1;
    for (int n = 0; n < kPresetCount; ++n)
        TtlPst[static_cast<size_t>(n)] = decodeTitle(preset::title(std::span<const Byte>(DataPst[static_cast<size_t>(n)])));
    for (int n = 0; n < kSongCount; ++n)
        TtlSng[static_cast<size_t>(n)] = decodeTitle(song::title(std::span<const Byte>(DataSng[static_cast<size_t>(n)])));
    // Address 13 fills page 1, switch 1.
    for (int a = 0; a < kSwitchCount; ++a)
        TtlSw[static_cast<size_t>(sw::pageOf(a))][static_cast<size_t>(sw::switchOf(a))] =
            decodeTitle(sw::title(std::span<const Byte>(DataSw[static_cast<size_t>(a)])));
    for (int n = 0; n < kSetlistCount; ++n)
        TtlSet[static_cast<size_t>(n)] = decodeTitle(setlist::title(std::span<const Byte>(DataSet[static_cast<size_t>(n)])));
    for (int p = 0; p < tables::kEntries; ++p)
        TtlPg[static_cast<size_t>(p)] = decodeTitle(tables::titleEntry(std::span<const Byte>(DataPgTtl), p));
    for (int d = 0; d < tables::kEntries; ++d)
        TtlDev[static_cast<size_t>(d)] = decodeTitle(tables::titleEntry(std::span<const Byte>(DataDevTtl), d));
    for (int d = 0; d < tables::kEntries; ++d)
        DevOffSet[static_cast<size_t>(d)] = DataDevInfo[static_cast<size_t>(tables::infoOffset(d, tables::kInfoOffset))];
}

void cleanTitles(ImageSnapshot& image)
{
    for (auto& rec : image.pst)
        cleanField(preset::title(std::span<Module1::Byte>(rec)));
    for (auto& rec : image.sng)
        cleanField(song::title(std::span<Module1::Byte>(rec)));
    for (auto& rec : image.set)
        cleanField(setlist::title(std::span<Module1::Byte>(rec)));
    for (auto& rec : image.sw)
        cleanField(sw::title(std::span<Module1::Byte>(rec)));
    cleanField(image.pgTtl);
    cleanField(image.devTtl);
}

}  // namespace model

namespace Module1 {

std::string DevTtlRtn(int64_t n)
{
    // The range is checked on the 64-bit value, before the narrowing to int could wrap a large
    // number into 0..15.
    if (n < 0 || n >= model::tables::kEntries)
        return {};
    // Reads the table itself, so the result does not depend on an earlier ReadTtl.
    return model::decodeTitle(model::tables::titleEntry(std::span<const Byte>(DataDevTtl), static_cast<int>(n)));
}

}  // namespace Module1
