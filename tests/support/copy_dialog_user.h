// The user's answers in the copy dialog, for a page's `showCopyDialog` to run in place of
// the modal dialog: the dialog opens, then the user cancels or copies to one row.
#pragma once

#include <functional>

#include "dialogs/window_copy.h"

namespace support {

inline void cancelCopy()
{
    auto& dialog = WindowCopy::instance();
    dialog.Event_Open();
    dialog.Btn_Cancel_Action();
}

inline std::function<void()> copyToRow(int row)
{
    return [row] {
        auto& dialog = WindowCopy::instance();
        dialog.Event_Open();
        dialog.Lbx_Copy->setSelectedRow(row);
        dialog.Btn_Copy_Action();
    };
}

}  // namespace support
