// The copy handshake: the dialog's rows for each kind and the answer it leaves.
#include <gtest/gtest.h>

#include "dialogs/copy_handshake.h"
#include "model/module1.h"

namespace {

class CopyHandshake : public ::testing::Test {
protected:
    void SetUp() override { Module1::reset(); }
};

TEST_F(CopyHandshake, RowsAndTitlesByKind)
{
    struct Case { int64_t what; const char* title; size_t count; std::vector<std::pair<size_t, const char*>> rows; };
    const Case cases[] = {
        {0, "Copy to Preset", 902, {{0, "  Preset.001"}, {899, "  Preset.900"}, {900, "  Preset.GLB"}, {901, "  All Preset"}}},
        {1, "Copy to Song", 900, {{0, "  Song.001"}, {899, "  Song.900"}}},
        {2, "Copy to Setlist", 64, {{0, "  Setlist.01"}, {63, "  Setlist.64"}}},
        {3, "Copy to Switch", 96, {{0, "  PG.1 - SW.1"}, {11, "  PG.1 - SW.12"}, {12, "  PG.2 - SW.1"}, {95, "  PG.8 - SW.12"}}},
        {7, "Copy", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dialogs::copyTitle(c.what), c.title);
        const auto rows = dialogs::copyRows(c.what);
        ASSERT_EQ(rows.size(), c.count);
        for (const auto& [index, text] : c.rows)
            EXPECT_EQ(rows[index], text);
        EXPECT_EQ(dialogs::showsPartSelector(c.what), c.what == 0);
    }
}

TEST_F(CopyHandshake, AnswerAfterEachWayOfClosing)
{
    // COPY, then the close that follows it, keeps the confirmation.
    dialogs::requestCopy(dialogs::kCopyPreset);
    dialogs::openSetup();
    dialogs::choosePart(dialogs::kPartTitle);
    dialogs::confirmCopy(901);
    dialogs::closing();
    EXPECT_EQ(Module1::CopyDone, dialogs::kCopyConfirmed);
    EXPECT_EQ(Module1::CopyAdd, 901);
    EXPECT_EQ(Module1::CopyArea, dialogs::kPartTitle);
    EXPECT_EQ(dialogs::copyTimerTick(dialogs::kCopyPreset), dialogs::TimerStep::Copy);
    EXPECT_EQ(Module1::CopyDone, dialogs::kCopyWaiting);

    // The next preset request opens on "All"; the close button cancels and CopyAdd stays.
    dialogs::requestCopy(dialogs::kCopyPreset);
    Module1::CopyArea = dialogs::kPartMidi;
    dialogs::openSetup();
    EXPECT_EQ(Module1::CopyArea, dialogs::kPartAll);
    dialogs::closing();
    EXPECT_EQ(Module1::CopyDone, dialogs::kCopyCancelled);
    EXPECT_EQ(Module1::CopyAdd, 901);
    EXPECT_EQ(dialogs::copyTimerTick(dialogs::kCopyPreset), dialogs::TimerStep::Stop);
    EXPECT_EQ(Module1::CopyDone, dialogs::kCopyWaiting);
    EXPECT_EQ(dialogs::copyTimerTick(dialogs::kCopyPreset), dialogs::TimerStep::Wait);

    // A switch copy leaves CopyArea as the page set it.
    dialogs::requestCopy(dialogs::kCopySwitch);
    Module1::CopyArea = 0;
    dialogs::openSetup();
    dialogs::choosePart(2);  // not reachable for switches, but nothing resets it
    dialogs::cancelCopy();
    dialogs::closing();
    EXPECT_EQ(Module1::CopyDone, dialogs::kCopyCancelled);

    Module1::CopyDone = 9;  // not a value the dialog writes: the timer keeps waiting
    EXPECT_EQ(dialogs::copyTimerTick(dialogs::kCopySwitch), dialogs::TimerStep::Wait);
    EXPECT_EQ(Module1::CopyDone, 9);
}

// A timer left running by an earlier request of another kind never takes the answer of
// the request that replaced it: it stops and leaves the answer, whatever it is, to the
// timer of the kind asked for.
TEST_F(CopyHandshake, OnlyTheTimerOfTheKindAskedForTakesTheAnswer)
{
    const int64_t kinds[] = {dialogs::kCopyPreset, dialogs::kCopySong, dialogs::kCopySetlist,
                             dialogs::kCopySwitch};
    for (const int64_t asked : kinds) {
        for (const int64_t answer : {dialogs::kCopyWaiting, dialogs::kCopyCancelled, dialogs::kCopyConfirmed}) {
            SCOPED_TRACE(testing::Message() << "asked " << asked << " answer " << answer);
            dialogs::requestCopy(asked);
            dialogs::openSetup();
            if (answer == dialogs::kCopyConfirmed)
                dialogs::confirmCopy(9);
            else if (answer == dialogs::kCopyCancelled)
                dialogs::closing();
            for (const int64_t other : kinds) {
                if (other == asked)
                    continue;
                EXPECT_EQ(dialogs::copyTimerTick(other), dialogs::TimerStep::Stop) << "timer " << other;
                EXPECT_EQ(Module1::CopyDone, answer);
            }
            const auto own = answer == dialogs::kCopyConfirmed   ? dialogs::TimerStep::Copy
                             : answer == dialogs::kCopyCancelled ? dialogs::TimerStep::Stop
                                                                 : dialogs::TimerStep::Wait;
            EXPECT_EQ(dialogs::copyTimerTick(asked), own);
            EXPECT_EQ(Module1::CopyDone, dialogs::kCopyWaiting);
        }
    }
}

}  // namespace
