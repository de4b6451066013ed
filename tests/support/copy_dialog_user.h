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

// A preset copy: the user picks the part (0 "All", 1 "Audio", 2 "MIDI", 3 "Title") by its
// radio button, then the row.
inline std::function<void()> copyPartToRow(int part, int row)
{
    return [part, row] {
        auto& dialog = WindowCopy::instance();
        dialog.Event_Open();
        toolkit::RadioButton* const parts[] = {dialog.Rb_All, dialog.Rb_Aud, dialog.Rb_Midi, dialog.Rb_Ttl};
        parts[part]->click();
        dialog.Lbx_Copy->setSelectedRow(row);
        dialog.Btn_Copy_Action();
    };
}

}  // namespace support
