/*
 * Reads one text into a Julian Day and writes that instant as five tab-separated lines, gathered
 * in one string and written at the end, so that a text that is no instant leaves stdout empty.
 */
#include "cli/datecommand.h"

#include "cli/instantargument.h"
#include "cli/output.h"
#include "core/model/truncation.h"

#include <string>

namespace velkaris {

namespace {

void AppendTextLine(std::string &out, const char *key, const QString &text)
{
    out += key;
    out += '\t';
    AppendUtf8(out, text);
    out += '\n';
}

} // namespace

int RunDate(const QString &text, Calendar calendar)
{
    QString problem;
    const std::optional<InstantOfText> instant = ReadInstantArgument("TEXT", text, calendar, problem);
    if (!instant)
        return ReportFailure(problem);
    const double jd = instant->julianDay;
    std::string out;
    out += "jd\t";
    AppendNumberText(out, TruncateForDisplay(jd));
    out += '\n';
    AppendTextLine(out, "julian", CalendarInstantText(jd, Calendar::Julian));
    // Stays empty when the conversion throws; its line is written all the same, so the key is
    // there even without a date.
    QString gregorian;
    try {
        gregorian = CalendarInstantText(jd, Calendar::Gregorian);
    } catch (const DateError &) {
        // Before the Gregorian calendar's first year: no date to write.
    }
    AppendTextLine(out, "gregorian", gregorian);
    AppendTextLine(out, "nabonassar", EgyptianInstantText(jd, EgyptianEra::Nabonassar));
    AppendTextLine(out, "philip", EgyptianInstantText(jd, EgyptianEra::Philip));
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
