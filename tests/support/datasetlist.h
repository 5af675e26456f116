#pragma once

// The data sets as the tests expect velkaris-calc to list them, from the
// table of sets, so that a set added to it needs no test to be written again.

#include "core/model/orbit/datasets.h"

#include <QString>
#include <QStringList>

namespace velkaris {

// "callippus, hipparchus, battani".
inline QString DataSetKeysText()
{
    QStringList keys;
    for (const DataSet &set : DataSets())
        keys << QString::fromLatin1(set.key);
    return keys.join(QStringLiteral(", "));
}

// The lines of `datasets`: KEY<TAB>NAME, the names in Russian.
inline QStringList DataSetLines()
{
    QStringList lines;
    for (const DataSet &set : DataSets())
        lines << QString::fromLatin1(set.key) + u'\t' + QString::fromUtf8(set.name);
    return lines;
}

} // namespace velkaris
