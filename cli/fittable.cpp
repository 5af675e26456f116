/*
 * Reads a table of the equation of anomaly as bytes, parses it, fits a model to it and prints the
 * analysis in the chosen format. The table is read and parsed before the numbers of the options
 * are checked, so a bad file is reported ahead of a bad --radius. A failure up to and including
 * the fit returns before anything is written to stdout; warnings go to stderr once the output is
 * written.
 */
#include "cli/fittable.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "core/report/tablefitreport.h"
#include "core/text/fieldtext.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>

namespace velkaris {

namespace {

// The bytes of the input, at most one more than a table may have; false
// with `problem` set when it cannot be opened or read.
bool ReadInput(const QString &file, const QString &name, QByteArray &bytes, QString &problem)
{
    const bool fromStdin = file == QLatin1String("-");
    std::FILE *in = fromStdin ? stdin : std::fopen(QFile::encodeName(file).constData(), "rb");
    if (!in) {
        problem = QStringLiteral("cannot open ") + name + QStringLiteral(": ") + ErrorText(errno);
        return false;
    }
    char buffer[1 << 16];
    errno = 0;
    // Stops once `bytes` is longer than kLongestTableInput, so an oversized input shows by its
    // length and endless standard input cannot fill the memory. A read shorter than the buffer
    // means the end or an error, which ferror tells apart below.
    while (bytes.size() <= kLongestTableInput) {
        const std::size_t size = std::fread(buffer, 1, sizeof buffer, in);
        bytes.append(buffer, qsizetype(size));
        if (size < sizeof buffer)
            break;
    }
    // Taken before fclose, which may change errno. errno was cleared before the loop, so 0 here
    // means that no reason was given, and EIO stands in for it.
    const int error = std::ferror(in) ? (errno ? errno : EIO) : 0;
    if (!fromStdin)
        std::fclose(in);
    if (error) {
        problem = QStringLiteral("cannot read ") + name + QStringLiteral(": ") + ErrorText(error);
        return false;
    }
    return true;
}

} // namespace

int RunFitTable(const CommandLine &line)
{
    const QString &file = line.words[0];
    const QString name = file == QLatin1String("-") ? QStringLiteral("standard input") : file;
    QByteArray bytes;
    QString problem;
    if (!ReadInput(file, Printable(name), bytes, problem))
        return ReportFailure(problem);
    EquationTable table;
    try {
        table = ReadEquationTable(bytes);
    } catch (const EquationTableError &error) {
        return ReportFailure(Printable(name) + QStringLiteral(": ") + TableReadFailure(error, Wording::English));
    }
    if (line.fit.entryPlaces)
        table = WithPlaces(std::move(table), *line.fit.entryPlaces);

    TableFitChoice choice;
    choice.form = line.fit.form.value_or(EquationForm::Eccentric);
    choice.fitArgument = line.fit.fitArgument;
    choice.fitEntries = line.fit.fitEntries;
    if (line.fit.radius) {
        const NamedArgument radius{"R", *line.fit.radius};
        const std::optional<double> read = radius.read(TextToDouble, u" is not a valid number", problem);
        if (!read)
            return ReportFailure(problem);
        // Negated so that a NaN is refused as well, since NaN > 0 is false.
        if (!(*read > 0))
            return ReportFailure(radius.problem(u" is no radius: it must be above 0"));
        choice.radius = *read;
    }
    std::optional<double> claimed;
    if (line.fit.claimed) {
        const NamedArgument e{"E", *line.fit.claimed};
        claimed = e.read(TextToDouble, u" is not a valid number", problem);
        if (!claimed)
            return ReportFailure(problem);
        // Compared with the radius settled above, so --radius has to be read first: with a radius
        // of 10, an E of 9 passes and one of 10 fails.
        if (!(*claimed >= 0 && *claimed < choice.radius))
            return ReportFailure(e.problem(u" is no eccentricity of the model: it must be at least 0 and below the radius"));
    }

    // Counted now because the table is moved into the report, and the message of a failed fit
    // needs the count.
    const std::size_t entries = table.entries().size();
    TableFitReport report;
    try {
        report = ReportTableFit(std::move(table), choice, claimed, file == QLatin1String("-") ? QString() : name);
    } catch (const TableFitError &error) {
        return ReportFailure(Printable(name) + QStringLiteral(": ")
                             + TableFitFailure(error, choice, entries, Wording::English));
    } catch (const NumberError &) {
        return ReportFailure(Printable(name) + QStringLiteral(": the fit overflows"));
    }
    QString text;
    // --notation reaches only the tab-separated form; the other two are both written from the
    // worked solution.
    switch (line.format) {
    case CommandLine::Format::Tsv: text = TableFitAsTsv(report, line.notation); break;
    case CommandLine::Format::Markdown: text = WorkedSolutionAsMarkdown(TableFitSolution(report)); break;
    case CommandLine::Format::Html: text = WorkedSolutionAsHtml(TableFitSolution(report)); break;
    }
    std::string out;
    AppendUtf8(out, text);
    if (WriteStandardOutputNow(out))
        return kFailure;
    for (const QString &warning : TableFitWarnings(report, Wording::English))
        WriteStandardError((QStringLiteral("velkaris-calc: warning: ") + warning + u'\n').toStdString());
    return kSuccess;
}

} // namespace velkaris
