// The figures every page benchmark prints, so one run compares the pages: the mean time of
// a page's step (a selection, a display) alone, the mean with the painting that follows it,
// and the slowest step with its painting.
#pragma once

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

struct StepTimes {
    double handled = 0;  // mean ms of the step alone
    double painted = 0;  // mean ms of the step and the painting it asked for
    double worst = 0;    // ms of the slowest step with its painting
    int steps = 0;
};

// Calls step(n) for n from 0 to count - 1, `rounds` times over. The painting that follows a
// step is what the page asked for while it ran: the pending paint events, processed at once.
template <class Step>
StepTimes timeSteps(int count, int rounds, Step step)
{
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    QApplication::processEvents();  // nothing left over from the set-up counts
    StepTimes t;
    double handled = 0;
    double painted = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 0; n < count; ++n) {
            const auto start = Clock::now();
            step(n);
            const auto stepped = Clock::now();
            QApplication::processEvents();
            const auto done = Clock::now();
            handled += ms(stepped - start);
            painted += ms(done - start);
            t.worst = std::max(t.worst, ms(done - start));
            ++t.steps;
        }
    }
    t.handled = handled / t.steps;
    t.painted = painted / t.steps;
    return t;
}

// The goal of every page: its step takes under 5 ms on average.
constexpr double kGoalMs = 5.0;

// Prints one line, "<what>: mean X ms, Y ms with the painting that follows, worst ...", and
// returns whether the mean of the step meets the goal.
inline bool report(const char* what, const StepTimes& t, const char* steps)
{
    std::printf("%s: mean %.3f ms, %.3f ms with the painting that follows, worst %.3f ms over %d %s "
                "(goal: mean under %.0f ms)\n",
                what, t.handled, t.painted, t.worst, t.steps, steps, kGoalMs);
    return t.handled < kGoalMs;
}

}  // namespace bench
