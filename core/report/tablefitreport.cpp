/*
 * Fits a model of the equation to a historical table and writes the result in several forms.
 * ReportTableFit does the calculation once and keeps the table, the choice, the analysis and any
 * claimed e in a TableFitReport; the TSV, the summary, the table of entries and the worked
 * solution only read that report. Two numberings run through the code: rows count every line of
 * the table, while entries, and with them residues and flags, leave the missing ones out, and
 * EntryRows converts between them. Texts for a reader are translated, while the TSV has fixed
 * English words. Failures to read or to fit have functions of their own, since there is no report
 * then.
 */
#include "core/report/tablefitreport.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/text/notation.h"
#include "core/text/numbertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// The texts, translated in the context "TableFitReport"; lupdate finds them
// written as Text::tr("...").
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TableFitReport)
};

QString Count(std::size_t count)
{
    return Int32ToText(int32_t(count));
}

// The row of the table of each entry given, and whether it is flagged.
struct EntryRows {
    // Indexed by entry, gives the row. It must be declared before flagged, whose size is taken
    // from it: members are initialized in the order of declaration.
    std::vector<std::size_t> rowOfEntry;
    std::vector<int> entryOfRow; // -1 for a missing entry
    std::vector<bool> flagged;   // by entry

    explicit EntryRows(const TableFitReport &report)
        : rowOfEntry(report.table.rowsOfEntries()), entryOfRow(report.table.rows.size(), -1),
          flagged(rowOfEntry.size(), false)
    {
        // Inverts rowOfEntry; a row that no entry points to keeps -1. With four rows and the
        // second missing, rowOfEntry is 0, 2, 3 and entryOfRow becomes 0, -1, 1, 2.
        for (std::size_t e = 0; e < rowOfEntry.size(); ++e)
            entryOfRow[rowOfEntry[e]] = int(e);
        // LeftOutEntry::entry is a number among entries, not rows, and so indexes flagged
        // directly.
        for (const LeftOutEntry &out : report.analysis.flagged)
            flagged[out.entry] = true;
    }
};

// The arguments of the flagged entries in the table's order, as printed.
QStringList FlaggedArguments(const TableFitReport &report)
{
    const EntryRows rows(report);
    QStringList arguments;
    // Goes over the entries and not over analysis.flagged, which lists them in the order in which
    // the fits left them out.
    for (std::size_t e = 0; e < rows.rowOfEntry.size(); ++e) {
        if (rows.flagged[e])
            arguments << report.table.rows[rows.rowOfEntry[e]].argument;
    }
    return arguments;
}

// Replaces only e and keeps the d and c of the final fit, so the claimed e is judged with the same
// shifts as the fitted one. It reads report.analysis and report.claimed, so both must be set
// before the call; without a claim e is 0.
EquationParameters ClaimedParameters(const TableFitReport &report)
{
    EquationParameters claimed = report.analysis.final().parameters;
    claimed.e = report.claimed.value_or(0);
    return claimed;
}

// The entries, for a reader or, with `machine`, for velkaris-calc's output,
// whose flags are words of its own.
StepTable EntriesTable(const TableFitReport &report, bool machine)
{
    StepTable table;
    table.columns = {QStringLiteral("key"), QStringLiteral("argument"), QStringLiteral("entry"),
                     QStringLiteral("computed"), QStringLiteral("residue_units")};
    table.titles = {QString(), Text::tr("Аргумент"), Text::tr("Запись"), Text::tr("По подобранному e"),
                    Text::tr("Остаток, ед.")};
    // The claimed columns stand between the fixed ones and the flag, and the cells below are added
    // under the same condition, so columns, titles and cells stay in step.
    if (report.claimed) {
        table.columns << QStringLiteral("claimed_computed") << QStringLiteral("claimed_residue_units");
        table.titles << Text::tr("По заявленному e") << Text::tr("Остаток по заявленному e, ед.");
    }
    table.columns << QStringLiteral("flag");
    table.titles << Text::tr("Отметка");
    const EntryRows rows(report);
    const TableAnalysis &analysis = report.analysis;
    const EquationParameters fitted = analysis.final().parameters;
    for (std::size_t r = 0; r < report.table.rows.size(); ++r) {
        const EquationTableRow &row = report.table.rows[r];
        const int e = rows.entryOfRow[r];
        // Computes the curve at the row's argument rather than at an entry, so a missing entry
        // also gets a computed value. It is rounded to the table's own places, to be compared with
        // the printed entry by eye.
        const auto computed = [&](const EquationParameters &parameters) {
            return AtTablePlaces(report.table,
                                 TableCurveAt(report.choice, parameters, analysis.sign, row.argumentValue));
        };
        // The argument goes in twice, first as the key and then as the cell a reader sees. A
        // missing entry has no residue, and its cell stays empty.
        QStringList cells{row.argument, row.argument, row.entry, computed(fitted),
                          e >= 0 ? UnitsText(analysis.residues[std::size_t(e)]) : QString()};
        if (report.claimed) {
            cells << computed(ClaimedParameters(report))
                  << (e >= 0 ? UnitsText(report.claimedResidues[std::size_t(e)]) : QString());
        }
        // The test for a missing entry must come first: with e = -1 the index into flagged would
        // be far out of range.
        if (e < 0)
            cells << (machine ? QStringLiteral("missing") : Text::tr("пропуск"));
        else if (rows.flagged[std::size_t(e)])
            cells << (machine ? QStringLiteral("flagged") : Text::tr("отмечена"));
        else
            cells << QString();
        table.rows.push_back(cells);
    }
    return table;
}

QString FormName(EquationForm form)
{
    return form == EquationForm::Eccentric
        ? Text::tr("простой эксцентр: q(x) = arctg(e sin(x + d) / (R + e cos(x + d))) + c")
        : Text::tr("синусный вариант: q(x) = arcsin(e sin(x + d) / R) + c");
}

// The unit of the last place as a text: "0;1°", "0;0,1°", "0,01°".
QString UnitText(const EquationTable &table)
{
    // With no places the unit is a whole degree in either scale, and a notation with a semicolon
    // would have nothing after it.
    if (table.places == 0)
        return Int32ToText(1) + u'°';
    if (table.scale == TableScale::Decimal)
        return FixedDecimalText(UnitOfPlaces(table.scale, table.places), table.places) + u'°';
    // One unit in the last place: at 2 places this is 0;0,1, at 1 place 0;1.
    return LocaleNotation(FixedText(FixedSexagesimal{1, table.places})) + u'°';
}

// Names d and c only where they were fitted, so the text lists just the parameters that the fit
// could move.
QString ParametersText(const TableFitReport &report, const EquationParameters &parameters)
{
    QString text = QStringLiteral("e = ") + ShownText(parameters.e);
    if (report.choice.fitArgument)
        text += QStringLiteral(", d = ") + ShownText(parameters.d) + u'°';
    if (report.choice.fitEntries)
        text += QStringLiteral(", c = ") + ShownText(parameters.c) + u'°';
    return text;
}

} // namespace

// The order of the steps matters: the table is moved into the report first, and the entries are
// then read from there, since the parameter is no longer to be used. The analysis must be complete
// before the claimed residues, which take the final d and c, the unit and the sign from it.
TableFitReport ReportTableFit(EquationTable table, const TableFitChoice &choice, std::optional<double> claimed,
                              const QString &source)
{
    TableFitReport report;
    report.table = std::move(table);
    report.choice = choice;
    report.source = source;
    const std::vector<TableEntry> entries = report.table.entries();
    // Residues are counted in units of the last place, so the unit comes from the table's scale
    // and places: 0.01 for two decimal places.
    report.analysis =
        AnalyseEquationTable(entries, UnitOfPlaces(report.table.scale, report.table.places), choice);
    report.claimed = claimed;
    if (claimed) {
        // ClaimedParameters reads report.claimed, which is why it was set above.
        report.claimedResidues = ResiduesOf(entries, report.analysis.unit, choice, ClaimedParameters(report),
                                            report.analysis.sign);
        // Uses the list of entries flagged by the fit; no entry is flagged anew for the claimed e.
        report.claimedRms = RootMeanSquareOf(report.claimedResidues, report.analysis.flagged);
    }
    return report;
}

// Gives one sexagesimal place more than the table has, so that a fitted value shows finer than the
// entries. For decimal tables it first seeks the fewest places whose unit is no coarser than the
// table's. At two decimals: 1 and 1/60 = 0.0167 exceed 0.01, 1/3600 does not, so 2 places, and 3
// with the extra one. Both the loop and the clamp keep the result within what the fixed notation
// allows.
int NotationPlacesOf(const EquationTable &table)
{
    int places = table.places;
    if (table.scale == TableScale::Decimal) {
        places = 0;
        while (places < kFixedMaxPlaces && std::pow(60.0, -places) > std::pow(10.0, -table.places))
            ++places;
    }
    return std::clamp(places + 1, kFixedMinPlaces, kFixedMaxPlaces);
}

// Writes a value as the table itself would print it, at the same places and not one finer as
// NotationOfFit does.
QString AtTablePlaces(const EquationTable &table, double value)
{
    // A sexagesimal table of whole degrees is written as a plain number with no decimals, by the
    // same function as a decimal table.
    if (table.scale == TableScale::Decimal || table.places == 0)
        return FixedDecimalText(value, table.scale == TableScale::Decimal ? table.places : 0);
    return LocaleNotation(FixedText(FixedFromDouble(value, table.places, Rounding::Nearest)));
}

// For results of the fit, such as e or the greatest equation; always sexagesimal, even when the
// table is decimal.
QString NotationOfFit(const EquationTable &table, double value)
{
    return LocaleNotation(FixedText(FixedFromDouble(value, NotationPlacesOf(table), Rounding::Nearest)));
}

// Two decimals are enough beside the limit of 1,5 units by which an entry is flagged, and all
// residues and their means look alike.
QString UnitsText(double residue)
{
    return FixedDecimalText(residue, 2);
}

// A word of the machine output and so not translated, unlike FormName. A form other than Eccentric
// counts as the sine one here and in FormName, so a third form would need a change in both.
const char *FormKey(EquationForm form)
{
    return form == EquationForm::Eccentric ? "eccentric" : "sine";
}

// The two conditions are independent, so the list may hold none, one or both, the short span
// first. The same function serves the TSV in English and the solution in the reader's language.
QStringList TableFitWarnings(const TableFitReport &report, Wording wording)
{
    const bool english = wording == Wording::English;
    QStringList warnings;
    if (report.analysis.shortSpan) {
        warnings << (english ? QStringLiteral("the arguments span %1 degrees, less than 90: e is poorly determined")
                             : Text::tr("Аргументы охватывают лишь %1°, меньше 90°: e определён плохо."))
                        .arg(ShownText(report.analysis.span));
    }
    // The second number is the size of residues, which has one for each entry, the flagged ones
    // among them; so the text reads as "left out, of all".
    if (report.analysis.residuesRemain) {
        warnings << (english ? QStringLiteral("residues above 1.5 units remain with %1 of the %2 entries left out: "
                                              "the table is the model's at no e, or not over its span")
                             : Text::tr("Остатки больше 1,5 ед. остаются и при %1 исключённых записях из %2: "
                                        "таблица не следует модели ни при каком e или не на всём своём протяжении."))
                        .arg(Count(report.analysis.flagged.size()), Count(report.analysis.residues.size()));
    }
    return warnings;
}

// Makes one sentence of the fault and of those fields of the error that belong to it. The
// beginnings are prepared up front: "line N" for faults in a text of lines, the path for faults
// inside a DISHAS record, and the quoted text. A fault of the whole file or record uses none of
// the beginnings. In each case arg() applies only to the bracketed sentence and not to the
// beginning joined before it, so a percent sign in a path cannot be mistaken for a placeholder.
QString TableReadFailure(const EquationTableError &error, Wording wording)
{
    const bool english = wording == Wording::English;
    const QString line = english ? QStringLiteral("line %1: ").arg(Count(error.line))
                                 : Text::tr("строка %1: ").arg(Count(error.line));
    const QString text = u'"' + error.text + u'"';
    const QString record = english ? QStringLiteral("the DISHAS record's %1").arg(error.path)
                                   : Text::tr("в записи DISHAS %1").arg(error.path);
    // There is no default, so a compiler that warns of unhandled enumerators will point here when
    // a fault is added. The return after the switch then gives an empty text.
    switch (error.fault) {
    case EquationTableFault::NotANumber:
        // One fault covers both columns, and error.entry tells which of them held the text.
        if (error.entry)
            return line + (english ? QStringLiteral("ENTRY %1 is not a valid number") : Text::tr("запись %1 — не число")).arg(text);
        return line + (english ? QStringLiteral("ARGUMENT %1 is not a valid number") : Text::tr("аргумент %1 — не число")).arg(text);
    case EquationTableFault::ArgumentOutOfRange:
        return line + (english ? QStringLiteral("ARGUMENT %1 is outside 0 to 360 degrees")
                               : Text::tr("аргумент %1 вне промежутка от 0 до 360°")).arg(text);
    case EquationTableFault::TooManyFields:
        return line + (english ? QStringLiteral("%1 fields, where ARGUMENT and ENTRY are read and any more must be empty")
                               : Text::tr("полей %1, а читаются аргумент и запись, остальные должны быть пусты"))
                          .arg(Count(error.count));
    case EquationTableFault::QuoteNeverClosed:
        return line + (english ? QStringLiteral("field %1 opens a quote that is never closed")
                               : Text::tr("поле %1 открывает кавычки и не закрывает их")).arg(Count(error.count));
    case EquationTableFault::TextAfterQuote:
        return line + (english ? QStringLiteral("field %1 goes on after its closing quote")
                               : Text::tr("поле %1 продолжается после закрывающей кавычки")).arg(Count(error.count));
    case EquationTableFault::RecordTooLong:
        return line + (english ? QStringLiteral("a record longer than 1 MiB") : Text::tr("запись длиннее 1 МиБ"));
    case EquationTableFault::TooLarge:
        return english ? QStringLiteral("the table is longer than 64 MiB") : Text::tr("таблица длиннее 64 МиБ");
    case EquationTableFault::NotJson:
        return english ? QStringLiteral("the DISHAS record is no JSON: %1").arg(error.text)
                       : Text::tr("запись DISHAS — не JSON: %1").arg(error.text);
    case EquationTableFault::MissingKey:
        return english ? QStringLiteral("the DISHAS record lacks %1").arg(error.path)
                       : Text::tr("в записи DISHAS нет %1").arg(error.path);
    case EquationTableFault::NotAPlace:
        // The same fault has two meanings, told apart by the path: the record's own count of
        // places, which must be from 0 to 5, or a single place of a value.
        if (error.path == u"entry_significant_fractional_place")
            return record + (english ? QStringLiteral(" %1 is no count of places from 0 to 5")
                                     : Text::tr(" %1 — не число знаков от 0 до 5")).arg(text);
        return record + (english ? QStringLiteral(" %1 is no place: a whole number, below 60 after the first")
                                 : Text::tr(" %1 — не разряд: целое число, после первого меньше 60")).arg(text);
    case EquationTableFault::MisplacedSign:
        return record + (english ? QStringLiteral(" %1 has a sign, which only the first place of a value may have")
                                 : Text::tr(" %1 со знаком, а знак бывает лишь у первого разряда")).arg(text);
    // The second sentence begins with a space because it follows the path directly, as the others
    // built on record do.
    case EquationTableFault::PlacesDiffer:
        return record + (english ? QStringLiteral(" has %1 places, where entry_significant_fractional_place says otherwise")
                                 : Text::tr(" — знаков %1, а entry_significant_fractional_place говорит иное"))
                            .arg(Count(error.count));
    case EquationTableFault::WrongSign:
        return record + (english ? QStringLiteral(" %1 is neither 1 nor -1") : Text::tr(" %1 — ни 1, ни -1")).arg(text);
    case EquationTableFault::CountsDiffer:
        return english ? QStringLiteral("the DISHAS record has %1 entries, not as many as its arguments").arg(Count(error.count))
                       : Text::tr("в записи DISHAS записей %1, не столько, сколько аргументов").arg(Count(error.count));
    case EquationTableFault::NotSexagesimal:
        return record + (english ? QStringLiteral(" %1 is not read: only sexagesimal entries are")
                                 : Text::tr(" %1 не читается: читаются лишь шестидесятеричные записи")).arg(text);
    }
    return {};
}

// The names of the fitted parameters are collected in the fixed order e, d, c and joined for the
// sentence. The number of entries comes from the caller, since a failed fit leaves no report to
// read it from.
QString TableFitFailure(const TableFitError &error, const TableFitChoice &choice, std::size_t entries,
                        Wording wording)
{
    const bool english = wording == Wording::English;
    QStringList names{QStringLiteral("e")};
    if (choice.fitArgument)
        names << QStringLiteral("d");
    if (choice.fitEntries)
        names << QStringLiteral("c");
    // The underscore is needed because and is an operator word in C++.
    const QString and_ = english ? QStringLiteral(" and ") : Text::tr(" и ");
    // All names but the last are joined by commas, and the last by the conjunction: "e", "e and
    // c", "e, d and c". A single name is taken apart, or it would come out with a conjunction
    // before it.
    const QString fitted = names.size() == 1 ? names.front() : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + and_ + names.back();
    // The least number is one entry more than there are parameters; with just as many, the curve
    // could pass through them and leave no residue to judge by.
    if (error.fault == TableFitFault::TooFewEntries) {
        return (english ? QStringLiteral("fitting %1 needs at least %2 entries; the table has %3")
                        : Text::tr("для подбора %1 нужно не меньше %2 записей, а в таблице %3"))
            .arg(fitted, Count(std::size_t(choice.parameterCount() + 1)), Count(entries));
    }
    // At 0 and 180 sin x is 0, so with no shift q is 0 whatever e is, and such entries say nothing
    // about it.
    return (english ? QStringLiteral("the entries do not determine %1: their arguments are too few or all at 0 and 180")
                    : Text::tr("записи не определяют %1: их аргументов слишком мало, или все они — 0 и 180°"))
        .arg(fitted);
}

// Writes two blocks parted by an empty line: first key and value on each line, then the entries
// with a line of column names. Lines for d, c and the claimed e appear only where these exist, so
// a reader of the output should go by key and not by line number. With notation set, the angles
// and eccentricities written through value get a third field.
QString TableFitAsTsv(const TableFitReport &report, bool notation)
{
    const TableAnalysis &analysis = report.analysis;
    const EquationFit &final = analysis.final();
    const TableGreatestEquation greatest = GreatestEquationOfTable(report.choice, final.parameters);
    QString tsv;
    const auto line = [&tsv](const char *key, const QString &value) {
        tsv += QLatin1String(key) + u'\t' + value + u'\n';
    };
    // An angle or an eccentricity, and with `notation` its notation.
    const auto value = [&](const char *key, double x) {
        line(key, notation ? ShownText(x) + u'\t' + NotationOfFit(report.table, x) : ShownText(x));
    };
    line("entries", Count(analysis.residues.size()));
    line("missing", Count(report.table.missing));
    line("places", Int32ToText(report.table.places));
    line("sign", Int32ToText(analysis.sign));
    line("model", QLatin1String(FormKey(report.choice.form)));
    // e is written out through line, with its notation under a key of its own, so e_notation is
    // there whether or not notation was asked for.
    line("e", ShownText(final.parameters.e));
    line("e_notation", NotationOfFit(report.table, final.parameters.e));
    line("e_error", ShownText(final.errors.e));
    // The first fit, made before any entry was left out; set beside e it shows how much the
    // flagged entries pulled.
    value("e_all_entries", analysis.first().parameters.e);
    value("greatest_equation", greatest.equation);
    value("at_argument", greatest.argument);
    if (report.choice.fitArgument)
        value("d", final.parameters.d);
    if (report.choice.fitEntries)
        value("c", final.parameters.c);
    line("rms_units", UnitsText(analysis.rms));
    line("largest_units", UnitsText(analysis.largest));
    const QStringList flagged = FlaggedArguments(report);
    // The word "none" keeps the value from being empty; otherwise the arguments are parted by
    // spaces, since a tab would start a new field.
    line("flagged", flagged.isEmpty() ? QStringLiteral("none") : flagged.join(u' '));
    if (report.claimed) {
        value("claimed_e", *report.claimed);
        line("claimed_rms_units", UnitsText(report.claimedRms));
    }
    for (const QString &warning : TableFitWarnings(report, Wording::English))
        line("warning", warning);
    // This empty line is the border between the two blocks.
    tsv += u'\n';
    const StepTable entries = EntriesTable(report, true);
    // mid(1) drops the key column, which only repeats the argument. The same cut is made in the
    // names and in the rows, so they stay aligned.
    tsv += entries.columns.mid(1).join(u'\t') + u'\n';
    for (const QStringList &row : entries.rows)
        tsv += row.mid(1).join(u'\t') + u'\n';
    return tsv;
}

// The same rows as in the TSV, but with translated flags and with the key kept, as StepTable
// requires.
StepTable TableFitEntries(const TableFitReport &report)
{
    return EntriesTable(report, false);
}

// One sentence per line, each number read from the report and nothing fitted again.
// TableFitSolution ends its text with these lines, so a change here shows there too.
QStringList TableFitSummary(const TableFitReport &report)
{
    const TableAnalysis &analysis = report.analysis;
    const EquationFit &final = analysis.final();
    const EquationTable &table = report.table;
    QStringList lines;
    // All placeholders are filled by a single arg() call, which replaces them at once; a chain of
    // calls would have to count on no inserted text holding a placeholder.
    lines << Text::tr("e = %1 частей радиуса %2 (%3 ± %4); по всем записям, до исключения отмеченных: %5.")
                 .arg(NotationOfFit(table, final.parameters.e), ShownText(report.choice.radius), ShownText(final.parameters.e),
                      ShownText(final.errors.e), NotationOfFit(table, analysis.first().parameters.e));
    // Computed from the final parameters, as in the TSV, so both give the same angle.
    const TableGreatestEquation greatest = GreatestEquationOfTable(report.choice, final.parameters);
    lines << Text::tr("Наибольшее уравнение %1 (%2°) при аргументе %3 (%4°).")
                 .arg(NotationOfFit(table, greatest.equation), ShownText(greatest.equation),
                      NotationOfFit(table, greatest.argument), ShownText(greatest.argument));
    if (report.choice.fitArgument)
        lines << Text::tr("Смещение аргумента d = %1° ± %2°.").arg(ShownText(final.parameters.d), ShownText(final.errors.d));
    if (report.choice.fitEntries)
        lines << Text::tr("Смещение значений c = %1° ± %2°.").arg(ShownText(final.parameters.c), ShownText(final.errors.c));
    lines << Text::tr("Остатки в единицах последнего знака (%1): среднеквадратичный %2, наибольший %3.")
                 .arg(UnitText(table), UnitsText(analysis.rms), UnitsText(analysis.largest));
    const QStringList flagged = FlaggedArguments(report);
    lines << (flagged.isEmpty()
                  ? Text::tr("Ни одна запись не отмечена: все остатки не больше 1,5 ед.")
                  : Text::tr("Отмечены как описки (остаток больше 1,5 ед.) и не вошли в подбор записи при аргументах %1.")
                        .arg(flagged.join(QStringLiteral(", "))));
    if (report.claimed) {
        lines << Text::tr("Заявленный e = %1 (%2): среднеквадратичный остаток %3 ед.")
                     .arg(NotationOfFit(table, *report.claimed), ShownText(*report.claimed), UnitsText(report.claimedRms));
    }
    return lines;
}

// Tells the whole analysis in the order in which it was done: the table, the model, the method,
// every fit with its iterations, and at the end the summary, the warnings and the table of
// entries. It reads the report alone and repeats no calculation of the fit.
WorkedSolution TableFitSolution(const TableFitReport &report)
{
    const TableAnalysis &analysis = report.analysis;
    const EquationTable &table = report.table;
    WorkedSolution solution;
    solution.title = Text::tr("Анализ таблицы уравнения");
    // An empty source stands for standard input; a title, when the table has one, is put after the
    // name.
    const QString name = report.source.isEmpty() ? Text::tr("стандартный ввод") : report.source;
    const QString source = table.title.isEmpty() ? name : Text::tr("%1 (DISHAS: %2)").arg(name, table.title);
    const QString places = table.scale == TableScale::Decimal
        ? Text::tr("десятичных знаков %1").arg(Int32ToText(table.places))
        : Text::tr("разрядов после точки с запятой %1").arg(Int32ToText(table.places));
    solution.lines << Text::tr("Таблица: %1; записей %2, пропущено %3; %4, единица последнего знака %5; знак "
                               "записей до 180° — %6.")
                          .arg(source, Count(analysis.residues.size()), Count(table.missing),
                               places, UnitText(table), Int32ToText(analysis.sign));
    // Lists only what the choice lets vary, in the same order as ParametersText, so the names here
    // match the values in the iterations below.
    QStringList fitted{QStringLiteral("e")};
    if (report.choice.fitArgument)
        fitted << QStringLiteral("d");
    if (report.choice.fitEntries)
        fitted << QStringLiteral("c");
    solution.lines << Text::tr("Модель: знак × q(x), %1; R = %2; подбираются %3, остальное равно 0.")
                          .arg(FormName(report.choice.form), ShownText(report.choice.radius), fitted.join(QStringLiteral(", ")));
    // The limit of 1,5 and the third of the entries are written out as words and come from no
    // value here. A change of the method must be carried into this text, and a change of the limit
    // also into TableFitSummary and TableFitWarnings.
    solution.lines << Text::tr("Метод: наименьшие квадраты остатков в единицах последнего знака (Левенберг — "
                               "Марквардт), начиная с e₀ = R sin(наибольшая |запись|). Запись с наибольшим остатком "
                               "больше 1,5 ед. отмечается и исключается, и подбор повторяется, начиная с прежнего, "
                               "пока такие остатки есть и исключено меньше трети записей.");
    // Each fit after the first was made because one entry was left out, so fit f follows flagged[f
    // - 1]. With two entries flagged there are three fits, and the sentences on the first and
    // second entry stand before fits 2 and 3.
    for (std::size_t f = 0; f < analysis.fits.size(); ++f) {
        const EquationFit &fit = analysis.fits[f];
        if (f > 0) {
            const LeftOutEntry &out = analysis.flagged[f - 1];
            // out.entry counts entries, so rowsOfEntries must turn it into a row before the
            // argument and the entry can be shown as printed.
            solution.lines << Text::tr("Запись при аргументе %1 (%2) отмечена: её остаток %3 ед. по величине "
                                       "больше 1,5; подбор повторяется без неё.")
                                  .arg(table.rows[table.rowsOfEntries()[out.entry]].argument,
                                       table.rows[table.rowsOfEntries()[out.entry]].entry, UnitsText(out.residue));
        }
        // The first item of iterations is the starting point and not a step, so every fit must
        // have at least that one. The count fit.entries is of the entries that this fit used.
        solution.lines << Text::tr("Подбор %1 по %2 записям. Начало: %3, сумма квадратов %4.")
                              .arg(Count(f + 1), Count(fit.entries),
                                   ParametersText(report, fit.iterations.front().parameters),
                                   ShownText(fit.iterations.front().sumOfSquares));
        // Begins at 1 because item 0 was written above as the start, and so the index is also the
        // iteration's number.
        for (std::size_t i = 1; i < fit.iterations.size(); ++i) {
            solution.lines << Text::tr("Итерация %1: %2, сумма квадратов %3.")
                                  .arg(Count(i), ParametersText(report, fit.iterations[i].parameters),
                                       ShownText(fit.iterations[i].sumOfSquares));
        }
    }
    // Appends both lists line by line; with no warnings the second adds nothing.
    solution.lines << TableFitSummary(report) << TableFitWarnings(report, Wording::Translated);
    solution.table = TableFitEntries(report);
    return solution;
}

} // namespace velkaris
