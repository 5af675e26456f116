/*
 * Reads a stream as UTF-8 lines and splits a line into cells. The first call of TableLines::next
 * settles the encoding from the leading bytes, and each call then goes to the reader for UTF-8 or
 * UTF-16. TableCells::split copies only quoted cells into its own strings; the others are views
 * into the line, so the line's storage must stay unchanged while the cells are used.
 */
#include "cli/tableinput.h"

#include "cli/output.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velkaris {

namespace {

// Takes off one "\n" and then one "\r", in that order. A last line that ends in "\r" alone loses
// it too.
void RemoveLineEnd(std::string_view &line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
}

} // namespace

TableLines::~TableLines()
{
    // getline allocates and grows this buffer with malloc and realloc, so it is released with
    // free, which accepts the null of a buffer never used.
    std::free(buffer_);
}

bool TableLines::next(std::string_view &line)
{
    if (encoding_ == Encoding::Unknown)
        findEncoding();
    return encoding_ == Encoding::Utf8 ? nextUtf8(line) : nextUtf16(line);
}

// Reads the bytes that may be a byte-order mark, one at a time: a byte that
// cannot belong to one goes back to the stream (which always takes one
// back), those before it begin the first line.
void TableLines::findEncoding()
{
    static constexpr std::pair<std::string_view, Encoding> kMarks[] = {
        {"\xEF\xBB\xBF", Encoding::Utf8}, {"\xFF\xFE", Encoding::Utf16LE}, {"\xFE\xFF", Encoding::Utf16BE}};
    // Stands unless a whole mark is matched, also when the input ends within one. For EF BB 41,
    // the 41 goes back and EF BB stays in start_.
    encoding_ = Encoding::Utf8;
    for (int c; (c = std::getc(in_)) != EOF;) {
        start_ += char(c);
        bool mayBeMark = false;
        for (const auto &[mark, encoding] : kMarks) {
            if (!mark.starts_with(start_))
                continue;
            if (mark.size() == start_.size()) {
                encoding_ = encoding;
                start_.clear();
                return;
            }
            mayBeMark = true;
        }
        if (!mayBeMark) {
            start_.pop_back();
            std::ungetc(c, in_);
            return;
        }
    }
}

bool TableLines::nextUtf8(std::string_view &line)
{
    const ssize_t length = getline(&buffer_, &capacity_, in_);
    // start_ can hold bytes only on the first call. They form a line even if getline finds nothing
    // more, so an input of the single byte EF gives one line.
    if (start_.empty()) {
        if (length < 0)
            return false;
        line = std::string_view(buffer_, std::size_t(length));
    } else {
        if (length > 0)
            start_.append(buffer_, std::size_t(length));
        utf8_ = std::exchange(start_, {});
        line = utf8_;
    }
    RemoveLineEnd(line);
    return true;
}

bool TableLines::readUnit(char16_t &unit)
{
    const int first = getc_unlocked(in_);
    if (first == EOF)
        return false;
    const int second = getc_unlocked(in_);
    if (second == EOF)
        unit = u'\uFFFD'; // half a unit at the end
    else
        unit = char16_t(encoding_ == Encoding::Utf16LE ? first | second << 8 : first << 8 | second);
    return true;
}

bool TableLines::nextUtf16(std::string_view &line)
{
    units_.clear();
    // Tells an empty line from the end of the input: a lone line feed sets it and returns true
    // with an empty line.
    bool any = false;
    for (char16_t unit; readUnit(unit);) {
        any = true;
        if (unit == u'\n')
            break;
        units_ += QChar(unit);
    }
    if (!any)
        return false;
    if (units_.endsWith(u'\r'))
        units_.chop(1);
    utf8_.clear();
    AppendUtf8(utf8_, units_); // a lone surrogate becomes valid UTF-8 too
    line = utf8_;
    return true;
}

bool TableCells::split(std::string_view line)
{
    // cells_ is not cleared, so entries from count() on may still refer to an earlier line.
    count_ = 0;
    problem_.clear();
    const auto fail = [this](std::size_t field, const char *what) {
        problem_ = "field " + std::to_string(field + 1) + what;
        return false;
    };
    // Each pass ends with i on a tab or at the end, and ++i steps over the tab. A tab at the very
    // end thus opens one more, empty cell.
    for (std::size_t cells = 0, i = 0;; ++i) {
        std::string_view cell;
        if (i < line.size() && line[i] == '"') {
            // The first four cells have a string each, so their views stay valid; later ones share
            // the fifth, being checked only for emptiness.
            std::string &text = unquoted_[std::min<std::size_t>(cells, 4)];
            text.clear();
            for (++i;; ++i) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos)
                    return fail(cells, " opens a quote that the line does not close");
                text += line.substr(i, quote - i);
                i = quote + 1;
                if (i == line.size() || line[i] != '"')
                    break;
                // The loop's ++i then skips the second quote of the pair: "a""b" adds a, a quote
                // and b.
                text += '"';
            }
            if (i < line.size() && line[i] != '\t')
                return fail(cells, " goes on after its closing quote");
            cell = text;
        } else {
            const std::size_t tab = std::min(line.find('\t', i), line.size());
            cell = line.substr(i, tab - i);
            i = tab;
        }
        if (cells < 4)
            cells_[cells] = cell;
        ++cells;
        // A later cell that is not empty also counts the empty ones before it: four cells, an
        // empty one and "x" make 6.
        if (cells <= 4 || !cell.empty())
            count_ = cells;
        if (i == line.size())
            return true;
    }
}

} // namespace velkaris
