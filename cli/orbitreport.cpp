#include "cli/orbitreport.h"

#include "core/checked.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/sexagesimal.h"
#include "core/truncation.h"

#include <algorithm>
#include <string_view>

namespace {

const char *const kArgumentNames[] = {"SPRING", "SUMMER", "YEAR"};

std::string Notation(double value)
{
    return SexagesimalNotation(value).toStdString();
}

// Which arguments a failed step was computed from.
QString ArgumentsOf(SeasonMode mode, OrbitField step, const QString (&texts)[3])
{
    const auto named = [&texts](int i) {
        return QString::fromLatin1(kArgumentNames[i]) + QLatin1Char(' ') + Quoted(texts[i]);
    };
    switch (step) {
    case OrbitField::SpringAngle:
    case OrbitField::SpringDays:
        return named(0) + QStringLiteral(" and ") + named(2);
    case OrbitField::SummerAngle:
    case OrbitField::SummerDays:
        return named(1) + QStringLiteral(" and ") + named(2);
    default:
        return named(0) + QStringLiteral(" and ") + named(1)
            + (mode == SeasonMode::Days ? QStringLiteral(" with ") + named(2) : QString());
    }
}

void AddSeasons(OrbitReport &report, const OrbitValues &v)
{
    const Param &p = v.param;
    const double autumn = Sub(Sub(90.0, p.AlfaPlus), p.AlfaMinus);
    const double winter = Add(Sub(90.0, p.AlfaPlus), p.AlfaMinus);
    const double autumnDays = Div(Mul(p.YearDays, autumn), 360.0);
    const double winterDays = Div(Mul(p.YearDays, winter), 360.0);
    for (const auto &[key, value] : {std::pair{"autumn_angle", autumn}, {"winter_angle", winter},
                                     {"autumn_days", autumnDays}, {"winter_days", winterDays}}) {
        const double shown = TruncateForDisplay(value);
        report.fields.push_back({key, shown, Utf8Text(shown), {}});
    }
}

} // namespace

const char *KeyOf(OrbitField field)
{
    switch (field) {
    case OrbitField::SpringDays: return "spring_days";
    case OrbitField::SummerDays: return "summer_days";
    case OrbitField::YearDays: return "year_days";
    case OrbitField::SpringAngle: return "spring_angle";
    case OrbitField::SummerAngle: return "summer_angle";
    case OrbitField::AlfaPlus: return "alfa_plus";
    case OrbitField::AlfaMinus: return "alfa_minus";
    case OrbitField::SinAlfaPlus: return "sin_alfa_plus";
    case OrbitField::SinAlfaMinus: return "sin_alfa_minus";
    case OrbitField::TgAlfaA: return "tg_alfa_a";
    case OrbitField::AlfaA: return "alfa_a";
    case OrbitField::Eks2: return "eks2";
    case OrbitField::Eks: return "eks";
    }
    return "";
}

std::string Utf8Text(double x)
{
    char16_t buffer[kNumberTextCapacity];
    const int size = DoubleToText(x, buffer);
    std::string text(std::size_t(size), '\0');
    for (int i = 0; i < size; ++i) {
        if (buffer[i] >= 0x80) // digits or signs of their own: let Qt encode them
            return QString(reinterpret_cast<const QChar *>(buffer), size).toStdString();
        text[std::size_t(i)] = char(buffer[i]);
    }
    return text;
}

QString Quoted(const QString &text)
{
    constexpr int kLongest = 40;
    QString shown = text.left(kLongest);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    }
    if (text.size() > kLongest)
        shown += QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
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
    if (mode == SeasonMode::Days) {
        values.param.SpringDays = read[0];
        values.param.SummerDays = read[1];
    } else {
        values.param.SpringAngle = read[0];
        values.param.SummerAngle = read[1];
    }
    values.param.YearDays = read[2];

    try {
        report.fields.reserve(17);
        ComputeOrbit(mode, values, [&report](OrbitField field, double shown) {
            const char *key = KeyOf(field);
            // The tangent's field is shown twice: "0" first, then the quotient.
            if (!report.fields.empty() && report.fields.back().key == key)
                report.fields.back().value = shown;
            else
                report.fields.push_back({key, shown, {}, {}});
        });
        for (ReportField &field : report.fields)
            field.text = Utf8Text(field.value);
    } catch (const OrbitStepError &failure) {
        for (ReportField &field : report.fields)
            field.text = Utf8Text(field.value);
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
        for (ReportField &field : report.fields)
            field.notation = Notation(field.value);
        const auto eks2 = std::find_if(report.fields.begin(), report.fields.end(),
                                       [](const ReportField &f) { return f.key == std::string_view("eks2"); });
        const double parts = TruncateForDisplay(Mul(eks2->value, 60.0));
        report.fields.push_back({"eks2_parts", parts, Utf8Text(parts), Notation(parts)});
    }
    if (options.seasons) {
        try {
            AddSeasons(report, values);
        } catch (const NumberError &) {
            report.error = QStringLiteral("seasons: overflow for ") + ArgumentsOf(mode, OrbitField::AlfaPlus, texts);
            return report;
        }
        if (options.notation) {
            for (std::size_t i = report.fields.size() - 4; i < report.fields.size(); ++i)
                report.fields[i].notation = Notation(report.fields[i].value);
        }
    }
    return report;
}
