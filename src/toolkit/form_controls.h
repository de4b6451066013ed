// Turning a form entry's font and alignment into the widgets' terms.
#pragma once

#include <QFont>

#include "toolkit/form_table.h"

namespace toolkit::form {

QFont qtFont(const Font& font);
Qt::Alignment qtAlignment(Align align);

}  // namespace toolkit::form
