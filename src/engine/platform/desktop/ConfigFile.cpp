/*
 * Keeps a settings file as a list of its original lines, with the place of each value marked
 * inside its line. Parse fills the list, Get reads a marked range, Set rewrites only that range or
 * appends lines, and Text joins them again for Save. Lines that are not settings stay in the list
 * with an empty name, which is how lookups pass over them.
 */
#include "engine/platform/desktop/ConfigFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::desktop {

namespace {

// Counting '\r' as space lets files with Windows line ends parse, while the character itself stays
// in the line's text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Why this limit: a settings file is a page of text; anything far larger is not one.
constexpr std::uintmax_t kMaxBytes = 1u << 20;

}  // namespace

// Each pass takes one line and pushes exactly one entry, whatever the outcome, so a line's index
// plus one is its line number. For "vol = 7 # loud" the name is "vol", valueBegin is 6 and
// valueEnd is 7.
ConfigFile ConfigFile::Parse(std::string_view text) {
    ConfigFile file;
    int number = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        Line line{.text = std::string(text.substr(0, eol))};
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++number;
        const std::string& t = line.text;
        // The first '#' starts the comment, so a parsed value cannot contain one.
        const std::size_t hash = t.find('#');
        const std::size_t end = hash == std::string::npos ? t.size() : hash;
        std::size_t begin = 0;
        while (begin < end && IsSpace(t[begin])) ++begin;
        std::size_t stop = end;
        while (stop > begin && IsSpace(t[stop - 1])) --stop;
        if (begin == stop) {  // blank or comment only
            file.lines_.push_back(std::move(line));
            continue;
        }
        const std::size_t eq = t.find('=', begin);
        // An '=' at or past stop lies in the comment: "vol # a=b" is a problem, not a setting.
        if (eq == std::string::npos || eq >= stop) {
            file.problems_.push_back({number, "expected 'name = value'"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        std::size_t nameEnd = eq;
        while (nameEnd > begin && IsSpace(t[nameEnd - 1])) --nameEnd;
        std::string name = t.substr(begin, nameEnd - begin);
        // Starting from non-empty rejects a line such as "= 5".
        bool valid = !name.empty();
        for (char c : name) valid = valid && IsNameChar(c);
        if (!valid) {
            file.problems_.push_back(
                {number, "'" + name + "' is not a setting name (letters, digits, '.', '_', '-')"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        // The first setting of a name wins. The repeat keeps its text but gets no name, so neither
        // Get nor Set touches it.
        if (file.Find(name) != nullptr) {
            file.problems_.push_back({number, "'" + name + "' is set again (first on line " +
                                                  std::to_string(file.LineOf(name)) + ")"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        // "vol =" gives an empty range, so the name is set with an empty value.
        std::size_t valueBegin = eq + 1;
        while (valueBegin < stop && IsSpace(t[valueBegin])) ++valueBegin;
        line.name = std::move(name);
        line.valueBegin = valueBegin;
        line.valueEnd = std::max(valueBegin, stop);
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::optional<ConfigFile> ConfigFile::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return ConfigFile{};
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is not pulled into memory; exactly 1 MiB still
    // passes.
    if (std::filesystem::file_size(file, ec) > kMaxBytes) {
        error = file.string() + " is larger than 1 MiB";
        return std::nullopt;
    }
    // Binary mode keeps '\r' as it stands, so Save can write the same line ends back.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

bool ConfigFile::Save(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // The outcome is not checked here; without the directory, opening the temporary file fails and
    // is reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Placed beside the target so that the rename stays within one directory.
    const std::filesystem::path temporary = file.string() + ".new";
    {
        // The inner scope closes the stream before the rename, as some systems refuse to rename an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Text();
        // Pushes buffered bytes out now, so that a write error shows in the check that follows.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before remove, which overwrites ec.
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// The pointer is into lines_ and holds only until that list changes.
const ConfigFile::Line* ConfigFile::Find(std::string_view name) const {
    for (const Line& line : lines_)
        if (!line.name.empty() && line.name == name) return &line;
    return nullptr;
}

std::optional<std::string> ConfigFile::Get(std::string_view name) const {
    const Line* line = Find(name);
    if (line == nullptr) return std::nullopt;
    return line->text.substr(line->valueBegin, line->valueEnd - line->valueBegin);
}

int ConfigFile::LineOf(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].name.empty() && lines_[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<std::string> ConfigFile::Names() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (!line.name.empty()) names.push_back(line.name);
    return names;
}

// For "vol = 7 # loud", setting "10" replaces one character and gives "vol = 10 # loud", with
// valueEnd moved from 7 to 8.
void ConfigFile::Set(std::string_view name, std::string_view value, std::string_view comment) {
    for (Line& line : lines_) {
        if (line.name != name) continue;
        std::string spaced(value);
        // A comment right after the old value stays one space away from the new one.
        const bool commentFollows =
            line.valueEnd < line.text.size() && line.text[line.valueEnd] == '#';
        // Needed for a line like "vol=#x", which becomes "vol=5 #x" rather than "vol=5#x".
        if (commentFollows) spaced += ' ';
        line.text.replace(line.valueBegin, line.valueEnd - line.valueBegin, spaced);
        // Counts value, not spaced, so the added space stays outside the range Get returns.
        line.valueEnd = line.valueBegin + value.size();
        return;
    }
    // A blank line separates the new setting from the text above, unless the file is empty or
    // already ends in one.
    if (!lines_.empty() && !lines_.back().text.empty()) lines_.push_back({});
    while (!comment.empty()) {
        const std::size_t eol = comment.find('\n');
        lines_.push_back({.text = "# " + std::string(comment.substr(0, eol))});
        comment = eol == std::string_view::npos ? std::string_view{} : comment.substr(eol + 1);
    }
    Line line{.text = std::string(name) + " = " + std::string(value), .name = std::string(name)};
    // The 3 is the length of " = ".
    line.valueBegin = name.size() + 3;
    line.valueEnd = line.text.size();
    lines_.push_back(std::move(line));
}

// Every line ends in '\n', so a file whose last line lacked one gains it on Save.
std::string ConfigFile::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        text += '\n';
    }
    return text;
}

}  // namespace engine::desktop
