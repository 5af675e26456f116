/*
 * Assembles worked solutions, each a title, some introductory lines and a table of steps, and
 * writes them out as TSV, Markdown or HTML. The builders take their tables from ProgramStepTable,
 * PtolemyStepTable and SunStepTable and add the words around them; the writers accept any
 * solution, whoever built it. They share two conventions of StepTable: the first column is a key,
 * shown only in the TSV, and a non-empty failedKey means that a step failed, which each writer
 * reports after the rows.
 */
#include "core/report/workedsolution.h"

#include "core/model/orbit/datasets.h"
#include "core/text/numbertext.h"

#include "version.h"

#include <QCoreApplication>

namespace velkaris {

namespace {

// The texts, translated in the context "WorkedSolution"; lupdate finds them
// written as Text::tr("...").
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WorkedSolution)
};

QString Version()
{
    // The two strings are joined at compile time, so VELKARIS_VERSION must be a string literal.
    return QStringLiteral("Velkaris " VELKARIS_VERSION);
}

// A cell fit for one line of a table.
QString OneLine(QString text)
{
    // Each tab or line break becomes one blank, so "\r\n" leaves two. The parameter is a copy, and
    // the caller's text stays as it was.
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

} // namespace

// Empty when no step failed. Otherwise a refused step is worded as the point where the calculation
// stops, any other as a step that could not be computed.
QString FailureLine(const StepTable &table)
{
    if (table.failedKey.isEmpty())
        return QString();
    if (table.refused)
        return Text::tr("Шаг «%1»: %2. Дальше не вычисляется").arg(table.failedStep, table.failure);
    return Text::tr("Шаг «%1» не вычислен: %2").arg(table.failedStep, table.failure);
}

WorkedSolution ProgramSolution(const OrbitInputs &inputs, const InputTexts &typed)
{
    return {Text::tr("Ход вычисления"), {InputsLine(inputs, typed)}, ProgramStepTable(inputs)};
}

WorkedSolution SunSolution(const Instant &at, const EccentricSunModel &model, const QString &instant,
                           const QString &modelName, int places, Rounding rule)
{
    const QString kept = Int16ToText(int16_t(places));
    // An empty model name stands for Ptolemy's tables, and TheorySolution relies on this. The rule
    // is spelled out because it applies to each step, not just to the last value.
    return {Text::tr("Солнце на дату по Птолемею"),
            {Text::tr("Момент: %1; модель: %2.").arg(instant, modelName.isEmpty() ? Text::tr("таблицы Птолемея") : modelName),
             rule == Rounding::Nearest
                 ? Text::tr("Разрядов после точки с запятой: %1, каждый шаг округлён до ближайшего; "
                            "уравнение аномалии по формуле и по таблице Альмагеста (III.6).").arg(kept)
                 : Text::tr("Разрядов после точки с запятой: %1, каждый шаг отсечён; "
                            "уравнение аномалии по формуле и по таблице Альмагеста (III.6).").arg(kept)},
            SunStepTable(at, model, places, rule)};
}

WorkedSolution PtolemySolution(const OrbitInputs &inputs, int places, Rounding rule, const InputTexts &typed)
{
    // The lines keep this order: the inputs, then the places and rounding, then the data's source
    // if there is one.
    WorkedSolution solution{Text::tr("Ход вычисления по Птолемею"), {InputsLine(inputs, typed)},
                            PtolemyStepTable(inputs, places, rule)};
    const QString kept = Int16ToText(int16_t(places));
    solution.lines << (rule == Rounding::Nearest
                           ? Text::tr("Разрядов после точки с запятой: %1, каждый шаг округлён до ближайшего; "
                                "хорды и дуги взяты из таблицы хорд Альмагеста (I.11).").arg(kept)
                           : Text::tr("Разрядов после точки с запятой: %1, каждый шаг отсечён; "
                                "хорды и дуги взяты из таблицы хорд Альмагеста (I.11).").arg(kept));
    // Inputs that match no known data set give a null pointer, and the line about the source is
    // left out.
    if (const DataSet *set = DataSetOfInputs(inputs)) {
        solution.lines << Text::tr("Данные: %1; источник: %2.")
                              .arg(QCoreApplication::translate("DataSets", set->name), QCoreApplication::translate("DataSets", set->source));
    }
    return solution;
}

// Meant for programs: the header holds the untranslated column names, and the key column is kept.
// Cells go through OneLine, since a tab or line break inside one would shift the columns or split
// the row.
QString TableAsTsv(const StepTable &table)
{
    QString tsv = table.columns.join(u'\t') + u'\n';
    for (const QStringList &row : table.rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << OneLine(cell);
        tsv += cells.join(u'\t') + u'\n';
    }
    // The failure is a last row of three cells, "error", the key and the reason, whatever the
    // number of columns above it.
    if (!table.failedKey.isEmpty())
        tsv += QStringLiteral("error\t") + table.failedKey + u'\t' + OneLine(table.failure) + u'\n';
    return tsv;
}

QString WorkedSolutionAsMarkdown(const WorkedSolution &solution)
{
    // A bare "|" would end the cell early, so "a|b" is written as "a\|b".
    const auto cell = [](const QString &text) { return OneLine(text).replace(u'|', QStringLiteral("\\|")); };
    const StepTable &table = solution.table;
    QString md = QStringLiteral("# ") + solution.title + QStringLiteral("\n\n");
    // Two blanks at the end of a line force a line break in Markdown; without them the lines would
    // run together into one paragraph.
    for (const QString &line : solution.lines)
        md += line + QStringLiteral("  \n");
    md += u'\n';
    // Drops the key's title. The loop over the rows starts at 1 for the same reason, and the two
    // must agree or the cells slip under the wrong titles.
    QStringList titles = table.titles.mid(1);
    md += QStringLiteral("| ") + titles.join(QStringLiteral(" | ")) + QStringLiteral(" |\n|");
    // The opening "|" of this separator line was already written with the titles, so three titles
    // give "|---|---|---|".
    for (qsizetype i = 0; i < titles.size(); ++i)
        md += QStringLiteral("---|");
    md += u'\n';
    for (const QStringList &row : table.rows) {
        QStringList cells;
        for (qsizetype i = 1; i < row.size(); ++i)
            cells << cell(row[i]);
        md += QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    }
    // The blank line closes the table first; otherwise the message would be read as one more row.
    if (!table.failedKey.isEmpty())
        md += u'\n' + cell(FailureLine(table)) + u'\n';
    md += u'\n' + Version() + u'\n';
    return md;
}

// The title, lines, headings, cells and failure text are all escaped, so a "<" or "&" in them
// shows as typed. Line breaks in cells need no OneLine here, because HTML shows them as blanks.
QString WorkedSolutionAsHtml(const WorkedSolution &solution)
{
    const StepTable &table = solution.table;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>")
        + solution.title.toHtmlEscaped() + QStringLiteral("</title></head>\n<body>\n<h1>")
        + solution.title.toHtmlEscaped() + QStringLiteral("</h1>\n");
    for (const QString &line : solution.lines)
        html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    // Starts at 1 to skip the key, as the loop over the cells does.
    for (qsizetype i = 1; i < table.titles.size(); ++i)
        html += QStringLiteral("<th>") + table.titles[i].toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList &row : table.rows) {
        html += QStringLiteral("<tr>");
        for (qsizetype i = 1; i < row.size(); ++i)
            html += QStringLiteral("<td>") + row[i].toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    // The failure goes after the closed table, as a paragraph of its own.
    if (!table.failedKey.isEmpty())
        html += QStringLiteral("<p><b>") + FailureLine(table).toHtmlEscaped() + QStringLiteral("</b></p>\n");
    html += QStringLiteral("<p>") + Version() + QStringLiteral("</p>\n</body></html>\n");
    return html;
}

} // namespace velkaris
