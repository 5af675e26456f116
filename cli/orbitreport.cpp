#include "cli/orbitreport.h"

#include "core/anomaly.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/seasons.h"
#include "core/sexagesimal.h"
#include "core/truncation.h"

#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const char *const kArgumentNames[] = {"SPRING", "SUMMER", "YEAR"};

// Which arguments a failed step was computed from.
QString ArgumentsOf(SeasonMode mode, OrbitField step, const QString (&texts)[3])
{
    int first = 0, second = 1;
    bool withYear = mode == SeasonMode::Days;
    switch (step) {
    case OrbitField::SpringAngle:
    case OrbitField::SpringDays:
        second = 2;
        withYear = false;
        break;
    case OrbitField::SummerAngle:
    case OrbitField::SummerDays:
        first = 1;
        second = 2;
        withYear = false;
        break;
    default:
        break;
    }
    QString arguments;
    arguments.reserve(160);
    const auto add = [&](QLatin1StringView joint, int i) {
        arguments += joint;
        arguments += QLatin1StringView(kArgumentNames[i]);
        arguments += QLatin1Char(' ');
        arguments += Quoted(texts[i]);
    };
    add({}, first);
    add(QLatin1StringView(" and "), second);
    if (withYear)
        add(QLatin1StringView(" with "), 2);
    return arguments;
}

void AddSeasons(OrbitReport &report, const OrbitValues &v)
{
    const Param &p = v.param;
    const SeasonArcs arcs = SeasonArcsOf(p.AlfaPlus, p.AlfaMinus);
    const double values[] = {arcs.autumn, arcs.winter, DaysOfArc(arcs.autumn, p.YearDays),
                             DaysOfArc(arcs.winter, p.YearDays)};
    for (int i = 0; i < 4; ++i) {
        const double shown = TruncateForDisplay(values[i]);
        report.fields.push_back({kSeasonKeys[i], shown});
    }
}

} // namespace

void AppendUtf8(std::string &out, QStringView text)
{
    thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const std::size_t start = out.size();
    out.resize(start + std::size_t(encoder.requiredSpace(text.size())));
    const char *end = encoder.appendToBuffer(out.data() + start, text);
    out.resize(std::size_t(end - out.data()));
}

void AppendNumberText(std::string &out, double x)
{
    char16_t buffer[kNumberTextCapacity] = {};
    const int size = DoubleToText(x, buffer);
    // Most locales write numbers in ASCII, which is its own UTF-8: copied
    // as it is, which the table's benchmark finds faster than encoding.
    // A fixed count of characters is narrowed, which needs no branch: 24,
    // more than any cut result takes, or the whole buffer.
    constexpr int kShort = 24;
    const int narrowed = size <= kShort ? kShort : kNumberTextCapacity;
    char ascii[kNumberTextCapacity];
    char16_t any = 0;
    for (int i = 0; i < narrowed; ++i) {
        any |= buffer[i];
        ascii[i] = char(buffer[i]);
    }
    if (any < 0x80)
        out.append(ascii, std::size_t(size));
    else
        AppendUtf8(out, QStringView(buffer, size));
}

std::string Utf8Text(double x)
{
    std::string text;
    AppendNumberText(text, x);
    return text;
}

int ReportFailure(const QString &message)
{
    const QByteArray bytes = (QStringLiteral("velkaris-calc: ") + message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    return 1;
}

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int ReportWriteFailure(int error)
{
    static bool reported = false;
    if (!std::exchange(reported, true)) {
        ReportFailure(QStringLiteral("write error")
                      + (error ? QStringLiteral(": ") + ErrorText(error) : QString()));
    }
    return 1;
}

int FlushStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return ReportWriteFailure(errno);
}

QString Printable(QString text)
{
    const auto unprintable = [](QChar c) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) // printable ASCII, the common case
            return false;
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    };
    // Changed only where it must be, so that a clean text is not copied.
    if (std::none_of(text.cbegin(), text.cend(), unprintable))
        return text;
    for (QChar &c : text) {
        if (unprintable(c))
            c = QLatin1Char('?');
    }
    return text;
}

QString Quoted(const QString &text)
{
    constexpr int kLongest = 40;
    QString quoted;
    quoted.reserve(kLongest + 5);
    quoted += QLatin1Char('"');
    quoted += Printable(text.left(kLongest));
    if (text.size() > kLongest)
        quoted += QLatin1StringView("...");
    quoted += QLatin1Char('"');
    return quoted;
}

OrbitReport ReportOrbit(SeasonMode mode, const QString &spring, const QString &summer,
                        const QString &year, const ReportOptions &options)
{
    OrbitReport report;
    const QString texts[3] = {spring, summer, year};
    OrbitValues values;
    LoadOrbitConstants(values);
    double read[3];
    for (int i = 0; i < 3; ++i) {
        try {
            read[i] = TextToDouble(texts[i]);
        } catch (const NumberError &) {
            report.error = QString::fromLatin1(kArgumentNames[i]) + QLatin1Char(' ')
                + Quoted(texts[i]) + QStringLiteral(" is not a valid number");
            return report;
        }
        report.inputs[i] = read[i];
    }
    for (int i = 0; i < 3; ++i)
        InputSlot(mode, values.param, i) = read[i];

    try {
        report.fields.reserve(17);
        ComputeOrbit(mode, values, [&report](OrbitField field, double shown) {
            const char *key = KeyOf(field);
            // The tangent's field is shown twice: "0" first, then the quotient.
            if (!report.fields.empty() && report.fields.back().key == key)
                report.fields.back().value = shown;
            else
                report.fields.push_back({key, shown});
        });
    } catch (const OrbitStepError &failure) {
        const char *key = KeyOf(failure.step);
        if (mode == SeasonMode::Days && values.param.YearDays == 0)
            report.error = QString::fromLatin1(key) + QStringLiteral(": YEAR ") + Quoted(year)
                + QStringLiteral(" is a year of no days");
        else
            report.error = QString::fromLatin1(key) + QStringLiteral(": overflows or divides by zero for ")
                + ArgumentsOf(mode, failure.step, texts);
        return report;
    }

    if (options.notation) {
        const auto eks2 = std::find_if(report.fields.begin(), report.fields.end(),
                                       [](const ReportField &f) { return f.key == KeyOf(OrbitField::Eks2); });
        const double parts = TruncateForDisplay(EccentricityInParts(eks2->value));
        report.fields.push_back({kPartsKey, parts});
    }
    if (options.seasons) {
        try {
            AddSeasons(report, values);
        } catch (const NumberError &) {
            report.error = QStringLiteral("seasons: overflow for ") + ArgumentsOf(mode, OrbitField::AlfaPlus, texts);
            return report;
        }
    }
    if (options.anomaly) {
        // From the eccentricity as shown, so that anomaly --eks2 with the
        // printed eks2 gives the same figures.
        const double eks2 = TruncateForDisplay(values.Eks2);
        if (!IsModelEccentricity(eks2)) {
            report.error = QStringLiteral("anomaly: eks2 ") + QString::fromStdString(Utf8Text(eks2))
                + QStringLiteral(" is no eccentricity of a model (at least 0, below 1) for ")
                + ArgumentsOf(mode, OrbitField::AlfaPlus, texts);
            return report;
        }
        const GreatestEquation greatest = GreatestEquationOf(eks2);
        const double figures[] = {greatest.equation, greatest.at};
        for (int i = 0; i < 2; ++i) {
            const double shown = TruncateForDisplay(figures[i]);
            report.fields.push_back({kAnomalyKeys[i], shown});
        }
    }
    return report;
}
