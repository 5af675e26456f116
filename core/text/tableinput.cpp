#include "core/text/tableinput.h"

#include <QChar>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace velkaris {

namespace {

// Where the reader of records is in a record: at the start of a cell, in
// a cell that is not quoted (or goes on after its closing quote), in a
// quoted cell, or just after a quote in one, which closes it unless
// another quote follows.
enum class RecordState { CellStart, Unquoted, Quoted, QuoteInQuoted };

constexpr char32_t kReplacement = U'\uFFFD';

char *PutUtf8(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | c >> 6);
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | c >> 12);
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | c >> 18);
        *out++ = char(0x80 | (c >> 12 & 0x3F));
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

void TableRecords::noteError()
{
    if (!error_ && std::ferror(in_))
        error_ = errno ? errno : EIO;
}

// Reads the first three bytes, which may be a byte-order mark; those that
// are not begin the first record.
void TableRecords::findEncoding()
{
    encoding_ = Encoding::Utf8;
    errno = 0;
    const std::size_t size = std::fread(bytes_, 1, 3, in_);
    noteError();
    const std::string_view start(bytes_, size);
    next_ = bytes_;
    end_ = bytes_ + size;
    if (start.starts_with("\xEF\xBB\xBF")) {
        next_ += 3;
    } else if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
        encoding_ = start[0] == '\xFF' ? Encoding::Utf16LE : Encoding::Utf16BE;
        if (size == 3)
            oddByte_ = static_cast<unsigned char>(start[2]);
        next_ = end_;
    }
}

// The next bytes in UTF-8 into bytes_; false at the end of the input or
// after a read that failed.
bool TableRecords::fill()
{
    if (error_ || atEnd_)
        return false;
    if (encoding_ != Encoding::Utf8)
        return fillUtf16();
    errno = 0;
    const std::size_t size = std::fread(bytes_, 1, sizeof bytes_, in_);
    noteError();
    atEnd_ = size == 0;
    next_ = bytes_;
    end_ = bytes_ + size;
    return size > 0;
}

bool TableRecords::fillUtf16()
{
    char *out = bytes_;
    // Each unit read gives at most three bytes: bytes_ holds them all.
    static_assert(sizeof bytes_ >= sizeof raw_ / 2 * 3 + 3 + 3);
    while (out == bytes_) {
        errno = 0;
        const std::size_t size = std::fread(raw_, 1, sizeof raw_, in_);
        noteError();
        if (error_)
            return false;
        const auto put = [this, &out](char16_t unit) {
            if (highSurrogate_) {
                if (QChar::isLowSurrogate(unit)) {
                    out = PutUtf8(out, QChar::surrogateToUcs4(std::exchange(highSurrogate_, 0), unit));
                    return;
                }
                highSurrogate_ = 0;
                out = PutUtf8(out, kReplacement);
            }
            if (QChar::isHighSurrogate(unit))
                highSurrogate_ = unit;
            else
                out = PutUtf8(out, QChar::isLowSurrogate(unit) ? kReplacement : char32_t(unit));
        };
        const auto unitOf = [this](unsigned a, unsigned b) {
            return char16_t(encoding_ == Encoding::Utf16LE ? a | b << 8 : a << 8 | b);
        };
        std::size_t i = 0;
        if (oddByte_ >= 0 && size > 0) {
            put(unitOf(unsigned(std::exchange(oddByte_, -1)), raw_[0]));
            i = 1;
        }
        for (; i + 1 < size; i += 2)
            put(unitOf(raw_[i], raw_[i + 1]));
        if (i < size)
            oddByte_ = raw_[i];
        if (size == 0) {
            // The end: a surrogate alone, and half a unit.
            atEnd_ = true;
            if (std::exchange(highSurrogate_, 0))
                out = PutUtf8(out, kReplacement);
            if (std::exchange(oddByte_, -1) >= 0)
                out = PutUtf8(out, kReplacement);
            break;
        }
    }
    next_ = bytes_;
    end_ = out;
    return out != bytes_;
}

// Keeps the bytes [from, to) of the record, unless it has become too long;
// false once it has.
bool TableRecords::keep(const char *from, const char *to)
{
    const std::size_t size = std::size_t(to - from);
    if (size > limit_ - text_.size()) {
        text_.clear();
        return false;
    }
    text_.append(from, size);
    return true;
}

bool TableRecords::next(TableRecord &record)
{
    if (encoding_ == Encoding::Unknown)
        findEncoding();
    text_.clear();
    record.line = line_;
    record.tooLong = false;
    RecordState state = RecordState::CellStart;
    bool any = false; // a byte of this record read, a line end in a quoted cell too
    while (next_ != end_ || fill()) {
        const char *p = next_;
        // The "\n" of a "\r\n" split between two reads.
        if (std::exchange(crAtBytesEnd_, false) && *p == '\n') {
            ++p;
            if (!any)
                next_ = p; // the end of the record before
        }
        const char *const end = end_;
        for (; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c > '"') [[likely]] { // none of tab, line ends and quote
                if (state == RecordState::CellStart || state == RecordState::QuoteInQuoted)
                    state = RecordState::Unquoted;
                continue;
            }
            if (c == '\t') {
                if (state != RecordState::Quoted)
                    state = RecordState::CellStart;
            } else if (c == '"') {
                state = state == RecordState::CellStart || state == RecordState::QuoteInQuoted ? RecordState::Quoted
                    : state == RecordState::Quoted                                               ? RecordState::QuoteInQuoted
                                                                                                 : state;
            } else if (c == '\n' || c == '\r') {
                ++line_;
                const char *lineEnd = p;
                if (c == '\r') {
                    if (p + 1 != end && p[1] == '\n')
                        ++p; // "\r\n", one line end
                    else if (p + 1 == end)
                        crAtBytesEnd_ = true;
                }
                if (state != RecordState::Quoted) {
                    if (!record.tooLong)
                        record.tooLong = !keep(next_, lineEnd);
                    next_ = p + 1;
                    record.text = text_;
                    return true;
                }
            } else if (state == RecordState::CellStart || state == RecordState::QuoteInQuoted) {
                state = RecordState::Unquoted;
            }
        }
        if (p != next_)
            any = true;
        if (!record.tooLong)
            record.tooLong = !keep(next_, p);
        next_ = p;
    }
    if (error_)
        return false;
    // The end of the input ends the last record, when it has a byte.
    record.text = text_;
    return any;
}

bool TableCells::split(std::string_view record)
{
    count_ = 0;
    problem_.clear();
    fault_ = Fault::None;
    const auto fail = [this](std::size_t field, Fault fault) {
        fault_ = fault;
        faultField_ = field + 1;
        problem_ = "field " + std::to_string(faultField_)
            + (fault == Fault::QuoteNeverClosed ? " opens a quote that is never closed" : " goes on after its closing quote");
        return false;
    };
    for (std::size_t cells = 0, i = 0;; ++i) {
        std::string_view cell;
        if (i < record.size() && record[i] == '"') {
            std::string &text = unquoted_[std::min<std::size_t>(cells, 4)];
            text.clear();
            for (++i;; ++i) {
                const std::size_t quote = record.find('"', i);
                if (quote == std::string_view::npos)
                    return fail(cells, Fault::QuoteNeverClosed);
                text += record.substr(i, quote - i);
                i = quote + 1;
                if (i == record.size() || record[i] != '"')
                    break;
                text += '"';
            }
            if (i < record.size() && record[i] != '\t')
                return fail(cells, Fault::TextAfterQuote);
            cell = text;
        } else {
            const std::size_t tab = std::min(record.find('\t', i), record.size());
            cell = record.substr(i, tab - i);
            i = tab;
        }
        if (cells < 4)
            cells_[cells] = cell;
        ++cells;
        if (cells <= 4 || !cell.empty())
            count_ = cells;
        if (i == record.size())
            return true;
    }
}

} // namespace velkaris
