/*
 * Writes a data set's three inputs as texts, so that they can stand in for typed words.
 */
#include "cli/commandline.h"

#include "core/model/orbit/datasets.h"
#include "core/text/numbertext.h"

namespace velkaris {

QStringList DataSetWords(const DataSet &set)
{
    const OrbitInputs days = InputsOf(set);
    return {DoubleToText(days.values[0]), DoubleToText(days.values[1]), DoubleToText(days.values[2])};
}

} // namespace velkaris
