/*
 * Parses journal CSV bytes into rows with a reader that moves a cursor forward. Rows calls Row
 * until the bytes run out. Row picks Quoted or Unquoted by the value's first byte, then consumes
 * the separator after it and ends the row at a line end. Any nothing from a reader makes the whole
 * parse nothing. at_ always points at the next unread byte, and the reader keeps only a reference
 * to the bytes.
 */
#include "tests/support/JournalRows.h"

namespace testsupport {

namespace {

class RowReader {
public:
    explicit RowReader(const std::string& bytes) : bytes_(bytes) {}

    std::optional<std::vector<Booking>> Rows() {
        std::vector<Booking> rows;
        // Empty bytes give an empty list, not nothing.
        while (at_ < bytes_.size()) {
            auto row = Row();
            if (!row) return std::nullopt;
            rows.push_back(std::move(*row));
        }
        return rows;
    }

private:
    std::optional<Booking> Row() {
        Booking row;
        for (;;) {
            auto value = bytes_[at_] == '"' ? Quoted() : Unquoted();
            // Reaching the end right after a value means the row has no line end. For example, "x"
            // without a trailing newline gives nothing here, and a;b fails earlier because
            // Unquoted finds no separator.
            if (!value || at_ >= bytes_.size()) return std::nullopt;
            row.push_back(std::move(*value));
            if (bytes_[at_++] == '\n') return row;
        }
    }

    std::optional<std::string> Quoted() {
        std::string value;
        for (++at_; at_ < bytes_.size(); ++at_) {
            if (bytes_[at_] != '"') {
                value += bytes_[at_];
            } else if (at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '"') {
                value += '"';
                ++at_;
            } else {
                ++at_;
                // After the closing quote, at_ rests on the separator, which Row then consumes. So
                // "a"b; is refused, while "a"; and a closing quote at the very end are accepted
                // here.
                return at_ < bytes_.size() && bytes_[at_] != ';' && bytes_[at_] != '\n' ? std::nullopt
                                                                                      : std::optional(value);
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> Unquoted() {
        const auto end = bytes_.find_first_of(";\n", at_);
        if (end == std::string::npos) return std::nullopt;
        std::string value = bytes_.substr(at_, end - at_);
        at_ = end;
        return value;
    }

    const std::string& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<Booking>> JournalRows(const std::string& bytes) { return RowReader(bytes).Rows(); }

}  // namespace testsupport
