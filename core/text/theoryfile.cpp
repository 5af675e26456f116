/*
 * Builds a SolarTheory from text of "key = value" lines. ReadTheoryFile fetches the bytes and
 * hands them with the file's folder to ReadTheoryText, which checks the lines one by one and
 * gathers them in a map from key to value and line number. Only when all lines have passed does
 * Reader turn the map into the theory, checking what is required, what excludes what, and the
 * ranges. The first fault met ends the reading with a TheoryFileError, whose line is 0 when there
 * is no line to point to.
 */
#include "core/text/theoryfile.h"

#include "core/text/notation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace velkaris {

namespace {

// No exact sixths: the value was given otherwise than in the semicolon
// notation to six places.
constexpr int64_t kNoSixths = INT64_MIN;

// Index i stands for 10^i days. The search for gaps in Reader::motion relies on this rising order.
constexpr std::array<const char *, kPeriodCount> kPeriodSuffixes = {"1", "10", "100", "1000", "10000"};

// The keys that a file may give, besides the period sums.
const QStringList &PlainKeys()
{
    // A key missing from this list is refused as unknown before Reader sees it, so a key newly
    // read there must be added here as well.
    static const QStringList keys = {
        QStringLiteral("key"),           QStringLiteral("name"),          QStringLiteral("source"),
        QStringLiteral("era"),           QStringLiteral("whole_days"),    QStringLiteral("mean_at_era"),
        QStringLiteral("mean_motion"),   QStringLiteral("apogee_at_era"), QStringLiteral("apogee_motion"),
        QStringLiteral("eccentricity"),  QStringLiteral("radius"),        QStringLiteral("equation_table"),
        QStringLiteral("argument"),
    };
    return keys;
}

// Takes the plain keys and a motion's name with one of the period suffixes: "mean_motion_100" is
// known, "mean_motion_5" is not. The match is exact, case included.
bool KnownKey(const QString &key)
{
    if (PlainKeys().contains(key))
        return true;
    for (const char *motion : {"mean_motion_", "apogee_motion_"}) {
        for (const char *suffix : kPeriodSuffixes) {
            if (key == QLatin1String(motion) + QLatin1String(suffix))
                return true;
        }
    }
    return false;
}

// The line counts from 1 and is kept for the error messages; the value is trimmed and not empty.
struct Entry {
    int line = 0;
    QString value;
};

// A number of the semicolon notation to six places, exactly: its value
// summed from the last place up, as kPtolemyMeanMotion is, and its sixths
// where the whole part is small enough for them.
struct SixPlaces {
    double value = 0;
    // The value times 60^6, a whole number: for "1;30" it is 90 * 60^5 = 69984000000, where
    // `value` is 1.5.
    int64_t sixths = 0;
};

// Returns nothing for a text of another form, which numberOf then tries to read in other ways. The
// semicolon and at least one place after it are needed, and seven places are too many.
std::optional<SixPlaces> ReadSixPlaces(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*([-−]?)\s*(\d{1,4})\s*;\s*(\d{1,2})((?:\s*,\s*\d{1,2}){0,5})\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Places that are not written stay 0, so "1;30" and "1;30,0,0" give the same number.
    std::array<int, 6> places = {};
    places[0] = match.captured(3).toInt();
    const QStringList rest = match.captured(4).split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < rest.size(); ++i)
        places[std::size_t(i + 1)] = rest[i].trimmed().toInt();
    // The pattern lets two digits through up to 99; a sexagesimal place ends at 59.
    for (const int place : places) {
        if (place >= 60)
            return std::nullopt;
    }
    const int whole = match.captured(2).toInt();
    // The smallest places are added first. The order of the divisions and additions decides how
    // the double is rounded, so a rearranged sum could differ in its last bit.
    double fraction = places[5] / 60.0;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction + places[std::size_t(i)]) / 60;
    SixPlaces number;
    number.value = fraction / 60 + places[0] / 60.0 + whole;
    // At most four digits in the whole part keep this below 10^4 * 60^6, about 4.7e14: far within
    // int64_t, and never equal to kNoSixths.
    int64_t sixths = whole;
    for (const int place : places)
        sixths = sixths * 60 + place;
    number.sixths = sixths;
    // The sign is applied last, to the finished number. Taken with the whole part it would be lost
    // in "-0;30", whose whole part is 0.
    if (!match.captured(1).isEmpty()) {
        number.value = -number.value;
        number.sixths = -number.sixths;
    }
    return number;
}

// Makes the theory out of entries whose keys are known, given once and not empty. Whether a key is
// present must be settled with has() or require() before entry() or text() is called.
class Reader
{
public:
    Reader(std::map<QString, Entry> entries, QString folder) : entries_(std::move(entries)), folder_(std::move(folder)) {}

    SolarTheory theory()
    {
        // The fields are read in a fixed order, which decides the fault that is reported when a
        // file has several.
        SolarTheory theory;
        theory.key = keyName().toStdString();
        theory.name = has("name") ? text("name").toStdString() : theory.key;
        theory.source = has("source") ? text("source").toStdString() : std::string();
        theory.era = era();
        theory.wholeDays = wholeDays();
        int64_t sixths = kNoSixths;
        theory.meanAtEra = longitude("mean_at_era", true, sixths);
        if (sixths != kNoSixths)
            theory.meanAtEraSixths = sixths;
        theory.meanMotion = motion("mean_motion", true);
        // An apogee that is not given is exactly 0, so its sixths are stored as 0 too. When the
        // key is given, longitude() first resets this to kNoSixths.
        sixths = 0;
        theory.apogeeAtEra = has("apogee_at_era") ? longitude("apogee_at_era", false, sixths) : 0;
        if (sixths != kNoSixths)
            theory.apogeeAtEraSixths = sixths;
        theory.apogeeMotion = motion("apogee_motion", false);
        theory.equation = equation();
        return theory;
    }

private:
    bool has(const char *key) const { return entries_.count(QLatin1String(key)) != 0; }
    // at() throws std::out_of_range for an absent key, which is no TheoryFileError.
    const Entry &entry(const char *key) const { return entries_.at(QLatin1String(key)); }
    QString text(const char *key) const { return entry(key).value; }

    [[noreturn]] void fail(TheoryFileFault fault, const char *key, const QString &text = {}) const
    {
        throw TheoryFileError(fault, has(key) ? entry(key).line : 0, QLatin1String(key), text);
    }

    void require(const char *key) const
    {
        if (!has(key))
            throw TheoryFileError(TheoryFileFault::Missing, 0, QLatin1String(key));
    }

    // The key is held to ASCII letters, digits and underscores; a blank or a hyphen in it is a
    // fault.
    QString keyName() const
    {
        require("key");
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
        if (!name.match(text("key")).hasMatch())
            fail(TheoryFileFault::BadKeyName, "key", text("key"));
        return text("key");
    }

    Instant era() const
    {
        require("era");
        try {
            return ReadInstantText(text("era")).instant;
        } catch (const InstantTextError &why) {
            // The error of the instant reader travels inside this one, so that its detail is kept
            // beside the line and the text.
            TheoryFileError error(TheoryFileFault::NoInstant, entry("era").line, QStringLiteral("era"), text("era"));
            error.instant = why;
            throw error;
        }
    }

    bool wholeDays() const
    {
        // Left out, it means no. Only the exact lower-case words are taken, so "Yes" is a fault.
        if (!has("whole_days"))
            return false;
        const QString value = text("whole_days");
        if (value != u"yes" && value != u"no")
            fail(TheoryFileFault::NotYesOrNo, "whole_days", value);
        return value == u"yes";
    }

    // Tries the exact six-place form, then ReadNotation, then a plain decimal. `sixths` is written
    // by the first alone and otherwise keeps what the caller put there, so the caller must set it
    // beforehand.
    std::optional<double> numberOf(const QString &value, int64_t *sixths = nullptr) const
    {
        if (const std::optional<SixPlaces> exact = ReadSixPlaces(value)) {
            if (sixths)
                *sixths = exact->sixths;
            return exact->value;
        }
        try {
            if (const std::optional<NotationNumber> notation = ReadNotation(value))
                return notation->value;
        } catch (const NumberError &) {
            // A text that ReadNotation throws for is not tried as a decimal.
            return std::nullopt;
        }
        // A decimal with a point and nothing else: no group separators,
        // which would read 330,750 as 330750.
        const QByteArray ascii = value.trimmed().toLatin1();
        double decimal = 0;
        // from_chars ignores the locale and stops at the first character it cannot use: for
        // "330,750" that is the comma, so `end` falls short and the text is refused. It also reads
        // "inf" and "nan", which isfinite then refuses.
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), decimal);
        if (error != std::errc() || end != ascii.data() + ascii.size() || ascii.isEmpty() || !std::isfinite(decimal)
            || value.trimmed().size() != ascii.size())
            return std::nullopt;
        return decimal;
    }

    // The key must be present. Here a failed reading gains its line and key, which numberOf does
    // not know.
    double numberAt(const QString &key, int64_t *sixths = nullptr) const
    {
        const Entry &at = entries_.at(key);
        const std::optional<double> value = numberOf(at.value, sixths);
        if (!value)
            throw TheoryFileError(TheoryFileFault::NotANumber, at.line, key, at.value);
        return *value;
    }

    // A longitude at the era: below kLargestApogee in size, so that its
    // reduction to [0, 360) keeps its places, exact in sixths where written so.
    double longitude(const char *key, bool required, int64_t &sixths) const
    {
        if (required)
            require(key);
        sixths = kNoSixths;
        const double value = numberAt(QLatin1String(key), &sixths);
        // The negated comparison refuses a NaN as well, which a plain >= would let pass.
        if (!(std::fabs(value) < kLargestApogee))
            fail(TheoryFileFault::TooLarge, key, text(key));
        return value;
    }

    double number(const char *key, bool required) const
    {
        if (required)
            require(key);
        return numberAt(QLatin1String(key));
    }

    // `name` alone is the motion in a day; with a period suffix it is the sum for that period. A
    // file gives one or the other. With neither, a motion that is not required comes back as a
    // default LongitudeMotion.
    LongitudeMotion motion(const char *name, bool required) const
    {
        LongitudeMotion motion;
        std::array<int64_t, kPeriodCount> sixths;
        sixths.fill(kNoSixths);
        const QString rate = QLatin1String(name);
        const bool hasRate = entries_.count(rate) != 0;
        std::optional<QString> firstSum;
        for (std::size_t i = 0; i < kPeriodCount; ++i) {
            const QString key = rate + u'_' + QLatin1String(kPeriodSuffixes[i]);
            if (entries_.count(key) == 0)
                continue;
            if (hasRate) {
                const Entry &sum = entries_.at(key), &daily = entries_.at(rate);
                const bool sumLater = sum.line > daily.line;
                throw TheoryFileError(TheoryFileFault::MotionTwice, sumLater ? sum.line : daily.line,
                                      sumLater ? key : rate);
            }
            motion.bySums = true;
            motion.sums[i] = numberAt(key, &sixths[i]);
        }
        // The sums stand for the digits of a count of days, largest first:
        // they run from the 10000 days' down with no gap, and only the
        // smallest periods may be left out (Maimonides gives no day's for
        // the apogee).
        if (motion.bySums) {
            // Each sum given needs all the longer ones. With 10, 1000 and 10000 given, the 1000
            // passes, the 100 is skipped as absent, and the 10 finds the 100 missing: the error
            // stands at the line of the 10 and names the 100.
            for (int i = kPeriodCount - 2; i >= 0; --i) {
                if (!motion.sums[std::size_t(i)])
                    continue;
                for (int longer = i + 1; longer < kPeriodCount; ++longer) {
                    if (!motion.sums[std::size_t(longer)]) {
                        const QString key = rate + u'_' + QLatin1String(kPeriodSuffixes[std::size_t(i)]);
                        throw TheoryFileError(TheoryFileFault::SumMissing, entries_.at(key).line, key,
                                              rate + u'_' + QLatin1String(kPeriodSuffixes[std::size_t(longer)]));
                    }
                }
            }
            motion.exactSums = true;
            for (std::size_t i = 0; i < kPeriodCount; ++i) {
                if (!motion.sums[i])
                    continue;
                // A sum not written in six places leaves kNoSixths here and clears exactSums, so
                // the sixths of the given sums are all real only while exactSums is true.
                motion.sumSixths[i] = sixths[i];
                if (sixths[i] == kNoSixths)
                    motion.exactSums = false;
            }
        }
        if (hasRate) {
            // Here 0, not kNoSixths, is what remains when the daily motion is not written in six
            // places.
            int64_t sixths = 0;
            motion.perDay = numberAt(rate, &sixths);
            motion.perDaySixths = sixths;
            // The mean Sun goes round once in a year of the models' years.
            if (required && !(motion.perDay >= 360 / kLongestModelYear && motion.perDay <= 360 / kShortestModelYear)) {
                // The longest year gives the least motion: 365.25 days would be about 0.9856 a
                // day. The apogee's motion, which is not required, is not held to this range.
                const Entry &at = entries_.at(rate);
                throw TheoryFileError(TheoryFileFault::MotionOutOfRange, at.line, rate, at.value);
            }
        } else if (!motion.bySums && required) {
            throw TheoryFileError(TheoryFileFault::Missing, 0, rate);
        }
        return motion;
    }

    // The equation comes either from an eccentricity, with an optional radius, or from a table,
    // with an optional argument rule. A key that belongs to the other kind is a fault rather than
    // being ignored.
    TheoryEquation equation() const
    {
        TheoryEquation equation;
        if (has("eccentricity") && has("equation_table")) {
            const int line = std::max(entry("eccentricity").line, entry("equation_table").line);
            throw TheoryFileError(TheoryFileFault::TwoEquations, line, QStringLiteral("equation_table"));
        }
        if (has("equation_table")) {
            if (has("radius"))
                fail(TheoryFileFault::Alone, "radius");
            equation.table = table();
            if (has("argument")) {
                // "interpolated" is accepted but sets nothing: it names what TheoryEquation starts
                // with.
                const QString rule = text("argument");
                if (rule == u"whole_degree")
                    equation.argument = EquationArgument::WholeDegree;
                else if (rule != u"interpolated")
                    fail(TheoryFileFault::BadArgumentRule, "argument", rule);
            }
            return equation;
        }
        if (!has("eccentricity"))
            throw TheoryFileError(TheoryFileFault::Missing, 0, QStringLiteral("eccentricity"));
        if (has("argument"))
            fail(TheoryFileFault::Alone, "argument");
        if (has("radius")) {
            // The radius must be settled before the eccentricity, which is checked against it;
            // without the key the default of TheoryEquation stands.
            equation.radius = number("radius", false);
            if (!(equation.radius > 0))
                fail(TheoryFileFault::RadiusNotPositive, "radius", text("radius"));
        }
        equation.eccentricity = number("eccentricity", false);
        // Zero is allowed, the radius itself is not: with a radius of 60, 2.5 passes and 60 fails.
        if (!(equation.eccentricity >= 0 && equation.eccentricity < equation.radius))
            fail(TheoryFileFault::EccentricityOutOfRange, "eccentricity", text("eccentricity"));
        return equation;
    }

    std::vector<TableEntry> table() const
    {
        const Entry &at = entry("equation_table");
        // A relative path is taken from `folder_`; filePath leaves an absolute one as it is.
        const QString path = QDir(folder_).filePath(at.value);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            TheoryFileError error(TheoryFileFault::TableUnreadable, at.line, QStringLiteral("equation_table"), at.value);
            error.reason = file.errorString();
            throw error;
        }
        std::vector<TableEntry> entries;
        try {
            // Reading one byte past the limit bounds the memory, yet a longer file still arrives
            // as too long instead of being cut to a length that looks whole.
            entries = ReadEquationTable(file.read(kLongestTableInput + 1)).entries();
        } catch (const EquationTableError &why) {
            TheoryFileError error(TheoryFileFault::BadTable, at.line, QStringLiteral("equation_table"), at.value);
            error.table = why;
            throw error;
        }
        if (entries.empty())
            fail(TheoryFileFault::EmptyTable, "equation_table", at.value);
        // The rows may stand in any order in the file. Sorting returns them by rising argument and
        // brings equal ones together: 30, 10, 30 becomes 10, 30, 30, and the loop below finds the
        // pair at i = 2.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TableEntry &a, const TableEntry &b) { return a.argument < b.argument; });
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i].argument == entries[i - 1].argument) {
                TheoryFileError error(TheoryFileFault::ArgumentTwice, at.line, QStringLiteral("equation_table"), at.value);
                error.reason = QString::number(entries[i].argument);
                throw error;
            }
        }
        return entries;
    }

    std::map<QString, Entry> entries_;
    QString folder_;
};

} // namespace

SolarTheory ReadTheoryText(const QByteArray &bytes, const QString &folder)
{
    if (bytes.size() > kLongestTheoryFile)
        throw TheoryFileError(TheoryFileFault::FileTooLarge, 0);
    std::map<QString, Entry> entries;
    // The "\r" of a "\r\n" stays on its line here and goes with the trimming below.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        QByteArray raw = lines[i];
        if (i == 0 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        // A new stateless decoder for the line makes a character cut off at its end an error
        // there, not something carried into the next. Comments are decoded too, so bad bytes in
        // them also count.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = utf8(raw);
        if (utf8.hasError())
            throw TheoryFileError(TheoryFileFault::NotUtf8, number);
        // A '#' starts a comment wherever it stands, and there is no way to quote it, so no value
        // can hold one.
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The first '=' divides the line and later ones belong to the value: "source = a=b" gives
        // "a=b".
        const qsizetype equals = line.indexOf(u'=');
        // Without the max, left(-1) would return the whole line as the key.
        const QString key = line.left(std::max<qsizetype>(equals, 0)).trimmed();
        if (equals < 0 || key.isEmpty())
            throw TheoryFileError(TheoryFileFault::NoEquals, number, {}, line);
        if (!KnownKey(key))
            throw TheoryFileError(TheoryFileFault::UnknownKey, number, key);
        const QString value = line.mid(equals + 1).trimmed();
        // A second value is refused, not allowed to replace the first; the error carries both
        // lines.
        if (const auto given = entries.find(key); given != entries.end()) {
            TheoryFileError error(TheoryFileFault::KeyTwice, number, key);
            error.firstLine = given->second.line;
            throw error;
        }
        if (value.isEmpty())
            throw TheoryFileError(TheoryFileFault::EmptyValue, number, key);
        entries[key] = {number, value};
    }
    return Reader(std::move(entries), folder).theory();
}

// The table that a theory names is looked for beside the theory's own file, not in the working
// directory.
SolarTheory ReadTheoryFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TheoryFileError error(TheoryFileFault::FileUnreadable, 0, {}, path);
        error.reason = file.errorString();
        throw error;
    }
    // The one byte more than the limit lets ReadTheoryText see that a file is too large.
    return ReadTheoryText(file.read(kLongestTheoryFile + 1), QFileInfo(path).absolutePath());
}

} // namespace velkaris
