/*
 * Lists the known data sets, looks one up by its key, and prints one in full. A full print first
 * resolves the key, then gathers the day lengths, the orbit report computed from them and the
 * source's printed figures in one string, which is written in a single call. With an unknown key
 * nothing reaches stdout.
 */
#include "cli/datasets.h"

#include "cli/arguments.h"
#include "cli/commandline.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/model/orbit/datasets.h"
#include "core/model/numbers/truncation.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace velkaris {

namespace {

} // namespace

int RunDataSets()
{
    std::string out;
    for (const DataSet &set : DataSets()) {
        out += set.key;
        out += '\t';
        AppendUtf8(out, QCoreApplication::translate("DataSets", set.name));
        out += '\n';
    }
    return WriteStandardOutputNow(out);
}

const DataSet *ReadDataSetKey(const QString &key, QString &problem)
{
    QStringList keys;
    for (const DataSet &set : DataSets())
        keys << QString::fromLatin1(set.key);
    // An unknown key leaves the lambda as a NumberError, so that read returns nothing and fills in
    // `problem`; value_or then turns the missing value into a null pointer.
    const std::optional<const DataSet *> set = NamedArgument{"KEY", key}.read(
        [](const QString &text) {
            if (const DataSet *found = FindDataSet(text.toStdString()))
                return found;
            throw NumberError();
        },
        QStringLiteral(" is no data set; the sets are ") + keys.join(QStringLiteral(", ")), problem);
    return set.value_or(nullptr);
}

int RunDataSet(const QString &key)
{
    QString problem;
    const DataSet *found = ReadDataSetKey(key, problem);
    if (!found)
        return ReportFailure(problem);
    const DataSet &set = *found;
    const std::pair<const char *, double> inputs[] = {
        {"spring_days", set.spring.days}, {"summer_days", set.summer.days}, {"year_days", set.year.days}};
    std::string out;
    for (const auto &[key, days] : inputs) {
        out += key;
        out += '\t';
        AppendNumberText(out, TruncateForDisplay(days));
        out += '\n';
    }
    // From the words that --dataset gives days, so that both print the same.
    const QStringList words = DataSetWords(set);
    const OrbitReport report = ReportOrbit(SeasonMode::Days, words[0], words[1], words[2], {});
    AppendReportLines(out, report, false);
    // When the report fails, the input days and the lines it did give are still printed before its
    // error goes to stderr. If that write fails too, the status is 1 and the report's error is not
    // printed.
    if (!report.error.isEmpty()) {
        if (WriteStandardOutputNow(out))
            return 1;
        return ReportFailure(report.error);
    }
    for (const PrintedFigure &figure : set.printed) {
        out += "printed_";
        out += figure.key;
        out += '\t';
        out += figure.text;
        out += '\n';
    }
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
