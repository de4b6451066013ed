// The one way a page refuses input while one of its device operations runs, and shows its
// stored values again when the operation ends.
#pragma once

#include <functional>
#include <utility>

namespace model {

// A page's device operation (a record read or write, a group exchange). The wait of a
// transfer processes events, so the user's input still arrives meanwhile: every
// record-changing handler of the page asks `running()` first and does nothing while it
// is true. When the outermost operation ends, `showStored` runs, so every control whose
// input was refused shows the stored value again, whether the transfer went through or
// not.
class DeviceOperation {
public:
    DeviceOperation() = default;
    explicit DeviceOperation(std::function<void()> showStored) : m_showStored(std::move(showStored)) {}
    DeviceOperation(const DeviceOperation&) = delete;
    DeviceOperation& operator=(const DeviceOperation&) = delete;

    void setShowStored(std::function<void()> showStored) { m_showStored = std::move(showStored); }

    bool running() const { return m_depth > 0; }

    // Marks the operation as running for its lifetime; an inner scope (a read that a
    // write runs first) ends nothing.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(DeviceOperation& operation) : m_operation(operation) { ++m_operation.m_depth; }
        ~Scope()
        {
            if (--m_operation.m_depth != 0)
                return;
            if (m_operation.m_showStored)
                m_operation.m_showStored();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DeviceOperation& m_operation;
    };

    Scope begin() { return Scope(*this); }

private:
    int m_depth = 0;
    std::function<void()> m_showStored;
};

}  // namespace model
