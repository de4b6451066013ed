// The one busy guard of the pages (`PstDisplaying`, `SwDisplaying`, `SsDisplaying`,
// `GlbDisplaying`, and a page's own "device operation running" flag).
#pragma once

#include <cstdint>

namespace model {

// Sets a guard flag to 1 and puts back the value it found on every way out, so a
// guarded fill that runs inside another guarded step (a refresh call, a read that
// redraws) never ends the outer one early.
class BusyGuard {
public:
    explicit BusyGuard(int64_t& flag) : m_flag(flag), m_old(flag) { m_flag = 1; }
    ~BusyGuard() { m_flag = m_old; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    int64_t& m_flag;
    int64_t m_old;
};

}  // namespace model
