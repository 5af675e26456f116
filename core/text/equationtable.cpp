/*
 * Turns the bytes of a table, either tab-separated lines or a JSON record, into an EquationTable
 * of arguments and entries. ReadEquationTable looks at the first character that is not blank and
 * hands the bytes to ReadRecord or ReadLines. Both keep an entry's text beside its value, leave
 * the value unset where the entry is missing and count such rows, and settle one scale and one
 * number of places for the whole table. The lines' places are found from the entries as written,
 * while the record declares its own and its entries must match. Input that breaks a rule ends the
 * reading with an EquationTableError that carries a line, a path or both, so no partial table is
 * returned.
 */
#include "core/text/equationtable.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/numbers/sexagesimal.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"
#include "core/text/tableinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace velkaris {

namespace {

// Decimals beyond these a double does not hold.
constexpr int kMostDecimals = 15;

// Compares the whole text, so "-5" is no dash. The four forms are the hyphen, the minus sign, the
// en dash and the em dash; ReadLines takes each as a missing entry.
bool IsDash(const QString &text)
{
    return text == u"-" || text == u"\u2212" || text == u"\u2013" || text == u"\u2014";
}

// The decimals written after the locale's decimal separator, less a
// written exponent: "0,33" 2, "1,5e-3" 4, "12" 0.
int DecimalsOf(QStringView text)
{
    const NumberSymbols &symbols = CurrentNumberSymbols();
    int decimals = 0;
    qsizetype i = 0;
    // Passes over the whole part; an exponent letter stops the scan too, so that "15e-3" reaches
    // the exponent with no decimals counted.
    while (i < text.size() && !symbols.decimalAt(text, i) && text[i] != u'e' && text[i] != u'E')
        ++i;
    if (const qsizetype separator = symbols.decimalAt(text, i)) {
        i += separator;
        qsizetype length = 0;
        while (i < text.size() && symbols.digitAt(text, i, length) >= 0) {
            ++decimals;
            i += length;
        }
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool negative = false;
        ++i;
        if (const qsizetype minus = symbols.minusAt(text, i)) {
            negative = true;
            i += minus;
        } else {
            i += symbols.plusAt(text, i);
        }
        int exponent = 0;
        qsizetype length = 0;
        // The cap at 1000 keeps a long exponent from overflowing the int; it lies far beyond what
        // the final clamp lets through.
        for (int digit; i < text.size() && (digit = symbols.digitAt(text, i, length)) >= 0; i += length)
            exponent = std::min(exponent * 10 + digit, 1000);
        // A negative exponent moves digits behind the separator and a positive one takes them
        // away: "1,5e-3" gives 1 + 3 = 4, "1,5e3" gives 1 - 3 = -2, which the clamp raises to 0.
        decimals += negative ? exponent : -exponent;
    }
    return std::clamp(decimals, 0, kMostDecimals);
}

// The places of the entries as the texts write them.
struct PlacesFound {
    // Once set it stays set: a single entry in the notation makes the whole table sexagesimal, and
    // ReadLines then ignores `decimal`.
    bool notation = false;
    int sexagesimal = 0;
    int decimal = 0;

    void add(const QString &text)
    {
        if (const std::optional<NotationNumber> number = ReadNotation(text)) {
            notation = true;
            sexagesimal = std::max(sexagesimal, number->placesWritten);
        } else {
            decimal = std::max(decimal, DecimalsOf(text));
        }
    }
};

QString CellText(std::string_view cell)
{
    return QString::fromUtf8(cell.data(), qsizetype(cell.size())).trimmed();
}

// The lines of tab-separated cells.
EquationTable ReadLines(const QByteArray &bytes)
{
    char nothing = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(
        fmemopen(bytes.isEmpty() ? &nothing : const_cast<char *>(bytes.constData()), std::size_t(bytes.size()), "r"),
        &std::fclose);
    TableRecords records(in.get());
    TableCells cells;
    TableRecord record;
    EquationTable table;
    PlacesFound places;
    // Only the first record that is neither empty nor a "#" line may be a header, and it counts as
    // one only if its first cell is no number. The exchange below clears the flag whatever that
    // record turns out to be, so a later unreadable argument is a fault.
    bool headerPossible = true;
    while (records.next(record)) {
        if (record.tooLong)
            throw EquationTableError(EquationTableFault::RecordTooLong, record.line, {});
        if (record.text.empty() || record.text.front() == '#')
            continue;
        if (!cells.split(record.text)) {
            const EquationTableFault fault = cells.fault() == TableCells::Fault::QuoteNeverClosed
                ? EquationTableFault::QuoteNeverClosed
                : EquationTableFault::TextAfterQuote;
            throw EquationTableError(fault, record.line, {}, {}, cells.faultField());
        }
        const bool header = std::exchange(headerPossible, false);
        EquationTableRow row;
        row.line = record.line;
        row.argument = CellText(cells[0]);
        try {
            row.argumentValue = ReadFieldNumber(row.argument).value;
        } catch (const NumberError &) {
            if (header)
                continue;
            throw EquationTableError(EquationTableFault::NotANumber, record.line, row.argument);
        }
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well.
        if (!(row.argumentValue >= 0 && row.argumentValue <= 360))
            throw EquationTableError(EquationTableFault::ArgumentOutOfRange, record.line, row.argument);
        // The third and fourth cells may exist if they are blank, as trailing tabs leave them; a
        // fifth cell is refused below even when blank.
        for (std::size_t i = 2; i < std::min<std::size_t>(cells.count(), 4); ++i) {
            if (!CellText(cells[int(i)]).isEmpty())
                throw EquationTableError(EquationTableFault::TooManyFields, record.line, {}, {}, cells.count());
        }
        if (cells.count() > 4)
            throw EquationTableError(EquationTableFault::TooManyFields, record.line, {}, {}, cells.count());
        // A row of one cell is a row with a missing entry, just like a blank second cell or a
        // dash. A dash stays in `entry` as text, while `entryValue` remains unset.
        row.entry = cells.count() > 1 ? CellText(cells[1]) : QString();
        if (!row.entry.isEmpty() && !IsDash(row.entry)) {
            try {
                row.entryValue = ReadFieldNumber(row.entry).value;
            } catch (const NumberError &) {
                EquationTableError error(EquationTableFault::NotANumber, record.line, row.entry);
                // Tells the catcher that the unreadable text is the entry; the same fault for an
                // argument leaves this unset.
                error.entry = true;
                throw error;
            }
            // Only entries are counted here: an argument written with more places doesn't widen
            // the table's.
            places.add(row.entry);
        } else {
            ++table.missing;
        }
        table.rows.push_back(row);
    }
    table.scale = places.notation ? TableScale::Sexagesimal : TableScale::Decimal;
    table.places = places.notation ? places.sexagesimal : places.decimal;
    return table;
}

// The reader of a DISHAS record, which names each fault by its path.
class RecordReader
{
public:
    explicit RecordReader(const QJsonObject &record) : record_(record) {}

    // The value at a path from the record, keys and indices
    // ("source_value_original.entry[4].value"), which must be there.
    QJsonValue at(const QString &path) const
    {
        // Each step goes through toObject() and toArray(), which give an empty container for a
        // value of another kind. A wrong shape therefore ends as undefined and is reported as a
        // missing key, as are an index past the end and a JSON null.
        QJsonValue value = record_;
        for (const QString &step : path.split(u'.')) {
            // For "entry[4]" the bracket is at 5: the key is "entry" and the index text "4]" less
            // its last character. Without a bracket the position is -1, for which left() returns
            // the whole step.
            const qsizetype bracket = step.indexOf(u'[');
            value = value.toObject().value(step.left(bracket));
            if (bracket >= 0)
                value = value.toArray().at(step.mid(bracket + 1).chopped(1).toInt());
            if (value.isUndefined() || value.isNull())
                throw EquationTableError(EquationTableFault::MissingKey, 0, {}, path);
        }
        return value;
    }

    QJsonArray arrayAt(const QString &path) const
    {
        const QJsonValue value = at(path);
        if (!value.isArray())
            throw EquationTableError(EquationTableFault::MissingKey, 0, {}, path);
        return value.toArray();
    }

    // A text or a number as the record writes it: "2", or 2.
    static QString TextOf(const QJsonValue &value)
    {
        if (value.isString())
            return value.toString();
        // Seventeen significant digits keep distinct doubles distinct, so 2.5 stays "2.5" and is
        // refused as a whole number, while 2 prints as "2".
        if (value.isDouble())
            return QString::number(value.toDouble(), 'g', 17);
        // Stands for a value that is neither text nor number, an undefined one included. It fails
        // the number checks, and ReadRecord uses it to leave absent keys out of the title.
        return QStringLiteral("?");
    }

    // A whole number at a path: the record writes them as texts ("2") or numbers.
    int wholeAt(const QString &path, int least, int most) const
    {
        const QString text = TextOf(at(path));
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < least || value > most)
            throw EquationTableError(EquationTableFault::NotAPlace, 0, text, path);
        return value;
    }

    // The places of one cell, whole part first with the value's sign; none
    // where every place is empty. `count` gets how many were written.
    std::optional<double> placesAt(const QString &path, int &count) const
    {
        const QJsonArray places = arrayAt(path);
        // The whole part is not counted, so ["0","23","30"] gives 2. It is set before the early
        // return, where an empty array leaves -1; callers use the count only when there is a
        // value.
        count = int(places.size()) - 1;
        if (std::all_of(places.begin(), places.end(), [](const QJsonValue &place) { return TextOf(place).trimmed().isEmpty(); }))
            return std::nullopt;
        if (places.size() > 6)
            throw EquationTableError(EquationTableFault::PlacesDiffer, 0, {}, path, std::size_t(count));
        double magnitude[6] = {};
        // The sign is kept apart from the magnitudes because a whole part of zero would lose it:
        // ["-0","30"] sums to 0.5 and comes back as -0.5.
        bool negative = false;
        for (qsizetype i = 0; i < places.size(); ++i) {
            const QString placePath = QStringLiteral("%1[%2]").arg(path).arg(i);
            QString text = TextOf(places[i]).trimmed();
            const bool signed_ = text.startsWith(u'-') || text.startsWith(u'+') || text.startsWith(u'\u2212');
            if (signed_ && i > 0)
                throw EquationTableError(EquationTableFault::MisplacedSign, 0, text, placePath);
            if (signed_) {
                negative = text.front() != u'+';
                text.remove(0, 1);
            }
            // Only ASCII digits pass, and toInt() clears the flag again when the number does not
            // fit an int. A blank place among written ones, or a sign alone, fails here too.
            bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            const int value = digits ? text.toInt(&digits) : -1;
            // The whole part may exceed 59, as arguments up to 360 need; the places after it may
            // not.
            if (!digits || (i > 0 && value > 59))
                throw EquationTableError(EquationTableFault::NotAPlace, 0, TextOf(places[i]), placePath);
            magnitude[i] = value;
        }
        // Summed as the notation's reader sums the same places.
        const double value = JoinPlaces(magnitude[0], magnitude[1], magnitude[2], magnitude[3], magnitude[4], magnitude[5]);
        return negative ? -value : value;
    }

private:
    // A reference, not a copy: the object must outlive the reader, as the local `object` in
    // ReadRecord does.
    const QJsonObject &record_;
};

// The notation of a value read from places, as the reader prints it.
QString PlacesText(double value, int places)
{
    if (places == 0)
        return Int32ToText(int32_t(std::lround(value)));
    // Rounded to nearest because the sum of the places is a double that may lie just below the
    // written value; cutting it could lower the last place by one.
    return LocaleNotation(FixedText(FixedFromDouble(value, places, Rounding::Nearest)));
}

EquationTable ReadRecord(const QByteArray &bytes)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        throw EquationTableError(EquationTableFault::NotJson, 0,
                                 parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("no object"));
    const QJsonObject object = document.object();
    const RecordReader record(object);
    const QString type = RecordReader::TextOf(record.at(QStringLiteral("entry_type_of_number")));
    if (type != u"sexagesimal" && type != u"integer and sexagesimal")
        throw EquationTableError(EquationTableFault::NotSexagesimal, 0, type, QStringLiteral("entry_type_of_number"));

    EquationTable table;
    table.scale = TableScale::Sexagesimal;
    table.places = record.wholeAt(QStringLiteral("entry_significant_fractional_place"), 0, kMostEntryPlaces);
    const QJsonArray arguments = record.arrayAt(QStringLiteral("source_value_original.args.argument1"));
    const QJsonArray entries = record.arrayAt(QStringLiteral("source_value_original.entry"));
    if (entries.size() != arguments.size())
        throw EquationTableError(EquationTableFault::CountsDiffer, 0, {}, QStringLiteral("source_value_original.entry"),
                                 std::size_t(entries.size()));
    // Arguments and entries are paired by index, which is why their counts had to agree first. The
    // `line` of a row is its place in the arrays counted from 1, not a line of the JSON text.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EquationTableRow row;
        row.line = std::size_t(i) + 1;
        int count = 0;
        const QString argumentPath = QStringLiteral("source_value_original.args.argument1[%1].value").arg(i);
        const std::optional<double> argument = record.placesAt(argumentPath, count);
        if (!argument)
            throw EquationTableError(EquationTableFault::MissingKey, row.line, {}, argumentPath);
        row.argumentValue = *argument;
        // Uses the argument's own count, which need not equal the table's places; the call for the
        // entry then overwrites `count`.
        row.argument = PlacesText(*argument, count);
        if (!(row.argumentValue >= 0 && row.argumentValue <= 360))
            throw EquationTableError(EquationTableFault::ArgumentOutOfRange, row.line, row.argument, argumentPath);
        const QString entryPath = QStringLiteral("source_value_original.entry[%1].value").arg(i);
        row.entryValue = record.placesAt(entryPath, count);
        // With two places declared, ["0","23"] counts 1 and is refused. A missing entry is exempt.
        if (row.entryValue && count != table.places)
            throw EquationTableError(EquationTableFault::PlacesDiffer, row.line, {}, entryPath, std::size_t(count));
        if (row.entryValue)
            row.entry = PlacesText(*row.entryValue, table.places);
        else
            ++table.missing;
        table.rows.push_back(row);
    }
    // The signs are only checked, and nothing of them is kept in the table. The key may be absent,
    // and so may a sign, but a null sign reads as "?" and is refused.
    const QJsonValue symmetries = object.value(QStringLiteral("symmetries"));
    for (qsizetype i = 0; i < symmetries.toArray().size(); ++i) {
        const QString path = QStringLiteral("symmetries[%1].sign").arg(i);
        const QJsonValue sign = symmetries.toArray()[i].toObject().value(QStringLiteral("sign"));
        const QString text = RecordReader::TextOf(sign);
        if (!sign.isUndefined() && text != u"1" && text != u"-1")
            throw EquationTableError(EquationTableFault::WrongSign, 0, text, path);
    }
    const QJsonObject edited = object.value(QStringLiteral("edited_text")).toObject();
    QStringList title;
    for (const char *key : {"edited_text_title", "date"}) {
        const QString text = RecordReader::TextOf(edited.value(QLatin1String(key)));
        if (text != u"?")
            title << text;
    }
    const QString historian = edited.value(QStringLiteral("historian")).toObject().value(QStringLiteral("kibana_name")).toString();
    // Goes after the first part, giving "title, historian, date"; with no title or date it stands
    // alone.
    if (!historian.isEmpty())
        title.insert(std::min<qsizetype>(1, title.size()), historian);
    table.title = title.join(QStringLiteral(", "));
    return table;
}

} // namespace

// Leaves out rows with no value, so an index here is not a row's index; rowsOfEntries() maps it
// back.
std::vector<TableEntry> EquationTable::entries() const
{
    std::vector<TableEntry> entries;
    entries.reserve(rows.size());
    for (const EquationTableRow &row : rows) {
        if (row.entryValue)
            entries.push_back({row.argumentValue, *row.entryValue});
    }
    return entries;
}

// Runs parallel to entries() and must skip by the same test. With the second of three rows missing
// it gives 0 and 2, so entry 1 comes from row 2.
std::vector<std::size_t> EquationTable::rowsOfEntries() const
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].entryValue)
            indices.push_back(i);
    }
    return indices;
}

// The value of one unit in the last place: two sexagesimal places give 1/3600, two decimals 0.01,
// no places 1.
double UnitOfPlaces(TableScale scale, int places)
{
    return std::pow(scale == TableScale::Sexagesimal ? 60.0 : 10.0, -places);
}

EquationTable ReadEquationTable(const QByteArray &bytes)
{
    if (bytes.size() > kLongestTableInput)
        throw EquationTableError(EquationTableFault::TooLarge, 0, {});
    // The byte order mark and blanks are skipped only to find the first character. A "{" alone
    // decides for the record, which is parsed from there; the line reader gets the bytes whole.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r'))
        ++start;
    if (start < bytes.size() && bytes[start] == '{')
        return ReadRecord(bytes.mid(start));
    return ReadLines(bytes);
}

// Works on its own copy and changes the number of places alone: the rows keep their texts and
// values, with no rounding to the new places.
EquationTable WithPlaces(EquationTable table, int places)
{
    table.places = places;
    return table;
}

} // namespace velkaris
