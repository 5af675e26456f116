#pragma once

#include <QPointer>

namespace velkaris {

// One window at most of its kind: made by `make` when it is first asked
// for, shown and brought to the front as it is when asked again.
//   ShowTheOne(help_, [] { return new Form3; });
template <typename Window, typename Make>
void ShowTheOne(QPointer<Window> &window, Make make)
{
    if (!window)
        window = make();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace velkaris
