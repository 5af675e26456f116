/*
 * Writes a data set's day counts as texts, so that commands read them like typed words.
 */
#include "cli/commandline.h"

#include "core/model/datasets.h"
#include "core/text/numbertext.h"

namespace velkaris {

QStringList DataSetWords(const DataSet &set)
{
    return {DoubleToText(set.spring.days), DoubleToText(set.summer.days), DoubleToText(set.year.days)};
}

} // namespace velkaris
