#pragma once

#include <QIcon>

namespace velkaris {

// The program's icon, 32 x 32 and 16 x 16, shown by both windows.
QIcon ProgramIcon();

} // namespace velkaris
