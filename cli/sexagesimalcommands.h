#pragma once

#include <QString>
#include <QStringList>

namespace velkaris {

// velkaris-calc split VALUE: the six places of the value, as the window's
// converter cuts them. Returns the exit status.
int RunSplit(const QString &text);

// velkaris-calc join PARTS MINUTES SECONDS THIRDS FOURTHS FIFTHS: the value
// of the six places. Returns the exit status.
int RunJoin(const QStringList &args);

} // namespace velkaris
