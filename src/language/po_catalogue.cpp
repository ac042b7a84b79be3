/*
 * Reads a gettext catalogue line by line and gathers its lines into entries. A keyword line
 * selects the string to fill through field_, and the quoted lines after it add to that same
 * string. An entry is closed by a blank line, a comment after its msgstr, the next msgid or the
 * end of the text, and only then is it kept or dropped. The first malformed line ends the parse
 * through fail(), so no partial result comes back.
 */
#include "language/po_catalogue.h"

#include "platform/raise_error.h"

namespace orvenna::language {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<PoEntry> entries()
    {
        std::vector<PoEntry> out;
        while (nextLine()) {
            // A comment right after a msgstr belongs to the next entry, so the finished one is
            // closed first. Otherwise a "#, fuzzy" there would mark the wrong entry.
            if (line_.empty() || (line_.starts_with("#") && field_ == &msgstr_)) {
                finishEntry(out);
            }
            if (line_.empty()) {
            } else if (line_.starts_with("#,")) {
                fuzzy_ = fuzzy_ || line_.find("fuzzy") != std::string_view::npos;
            } else if (line_.starts_with("#")) {
                // translator and extracted comments, references
            } else if (line_.starts_with("msgid ")) {
                // After a msgctxt the entry is already open and must keep its context. After a
                // msgstr the new msgid closes the previous entry even without a blank line.
                if (field_ != nullptr && field_ != &msgctxt_)
                    finishEntry(out);
                field_ = &msgid_;
                append(line_.substr(6));
                seenId_ = true;
            } else if (line_.starts_with("msgstr ")) {
                if (!seenId_)
                    fail("msgstr without msgid");
                field_ = &msgstr_;
                append(line_.substr(7));
            } else if (line_.starts_with("msgctxt ")) {
                field_ = &msgctxt_;
                append(line_.substr(8));
            } else if (line_.starts_with("\"")) {
                if (field_ == nullptr)
                    fail("string outside an entry");
                append(line_);
            } else {
                // Plural forms end up here too: msgid_plural and msgstr[0] do not match the
                // keywords with their trailing space.
                fail("unexpected line");
            }
        }
        finishEntry(out);
        return out;
    }

private:
    bool nextLine()
    {
        if (pos_ >= text_.size())
            return false;
        const std::size_t end = text_.find('\n', pos_);
        line_ = text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        ++lineNumber_;
        while (!line_.empty() && (line_.back() == '\r' || line_.back() == ' ' || line_.back() == '\t'))
            line_.remove_suffix(1);
        return true;
    }

    // A quoted string with C escapes, appended to the field being read.
    void append(std::string_view quoted)
    {
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
            fail("expected a quoted string");
        for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
            char c = quoted[i];
            if (c == '"')
                fail("unescaped quote");
            if (c == '\\') {
                // An escape needs a character before the closing quote: in "a\" the backslash
                // stands at index 2 of size 4, and the next character is the closing quote itself.
                if (i + 2 >= quoted.size())
                    fail("escape at the end of a string");
                switch (quoted[++i]) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case '"': c = '"'; break;
                case '\\': c = '\\'; break;
                default: fail("unknown escape");
                }
            }
            field_->push_back(c);
        }
    }

    void finishEntry(std::vector<PoEntry>& out)
    {
        if (seenId_ && field_ != &msgstr_)
            fail("msgid without msgstr");
        if (seenId_ && !msgid_.empty() && !msgstr_.empty() && !fuzzy_)
            out.push_back({std::move(msgctxt_), std::move(msgid_), std::move(msgstr_)});
        // Moved-from strings have no specified content and dropped entries still hold theirs, so
        // both need clearing.
        msgid_.clear();
        msgstr_.clear();
        msgctxt_.clear();
        field_ = nullptr;
        seenId_ = false;
        fuzzy_ = false;
    }

    [[noreturn]] void fail(const char* what) const
    {
        raiseError(PoError("line " + std::to_string(lineNumber_) + ": " + what));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view line_;
    int lineNumber_ = 0;
    std::string msgid_, msgstr_, msgctxt_;
    std::string* field_ = nullptr;
    bool seenId_ = false;
    bool fuzzy_ = false;
};

}  // namespace

std::vector<PoEntry> parsePo(std::string_view text)
{
    return Reader(text).entries();
}

}  // namespace orvenna::language
