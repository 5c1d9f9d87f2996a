/*
 * Reads settings text into a list of lines and keeps each line's exact text, so that writing it
 * back changes only what was set. Parse splits the text and records, for each setting, the byte
 * range of its value and its position in an index by name. Lookups go through that index, and Set
 * edits the stored text and range together. Lines are not removed or reordered, so an index entry
 * stays right and doubles as the line number less one. Save joins the lines again through Text and
 * swaps the result in by a rename.
 */
#include "engine/platform/desktop/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::desktop {

namespace {

// The '\r' counts as space so that a value in a CRLF file ends before it; it stays in the line's
// text and is written back.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Why this limit: a settings file is a page of text; anything far larger is not one.
constexpr std::uintmax_t kMaxBytes = 1u << 20;

// Why 40: enough to recognise a name or a value, short enough for one line of a terminal.
constexpr std::size_t kQuotedBytes = 40;

// The file a path ends at when each symbolic link on the way is followed (a link's target may
// itself be a link; a loop stops after a few dozen hops, at the last link reached).
std::filesystem::path FollowLinks(std::filesystem::path path) {
    // A relative link target is taken from the link's own folder, not the working directory:
    // "/a/conf" pointing to "../b/real" becomes "/a/../b/real". A missing path is not a symlink,
    // so a link to a file not yet made gives that file's path.
    std::error_code ec;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(path, ec); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// One write may take only part of the bytes, so the rest is tried again, as is a call that a
// signal interrupted. A write of zero bytes counts as failure, or the loop could spin forever.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

// A line that is not a usable setting is still stored, with its name left empty, so it survives a
// save and line numbers keep matching positions.
ConfigFile ConfigFile::Parse(std::string_view text) {
    ConfigFile file;
    int number = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        Line line{.text = std::string(text.substr(0, eol))};
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++number;
        const std::string& t = line.text;
        // The first '#' ends the setting wherever it stands, so "a = b#c" has the value "b".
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
        // An '=' inside the comment does not count: in "name # a=b" it lies past the trimmed end,
        // so the line is a problem.
        if (eq == std::string::npos || eq >= stop) {
            file.problems_.push_back({number, "expected 'name = value'"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        std::size_t nameEnd = eq;
        while (nameEnd > begin && IsSpace(t[nameEnd - 1])) --nameEnd;
        std::string name = t.substr(begin, nameEnd - begin);
        bool valid = !name.empty();
        for (char c : name) valid = valid && IsNameChar(c);
        if (!valid) {
            file.problems_.push_back(
                {number, std::string(1, '\'') + Quote(name) +
                             "' is not a setting name (letters, digits, '.', '_', '-')"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        // The first setting of a name wins. A repeat is not indexed, so Get and Set leave it
        // alone.
        if (file.Find(name) != nullptr) {
            file.problems_.push_back({number, std::string(1, '\'') + Quote(name) +
                                                  "' is set again (first on line " +
                                                  std::to_string(file.LineOf(name)) + ")"});
            file.lines_.push_back(std::move(line));
            continue;
        }
        std::size_t valueBegin = eq + 1;
        while (valueBegin < stop && IsSpace(t[valueBegin])) ++valueBegin;
        // The index takes the position the line is about to get, so this must come before the
        // push_back, and before the name is moved away.
        file.index_.emplace(name, file.lines_.size());
        line.name = std::move(name);
        line.valueBegin = valueBegin;
        // In "volume = 7 # loud" the range is 9 to 10. For "name =" it is empty and sits right
        // after the '=', where Set can insert a value.
        line.valueEnd = std::max(valueBegin, stop);
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::optional<ConfigFile> ConfigFile::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return ConfigFile{};
    // Folders and pipes are turned away before the open, since opening a pipe could block.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, ec) > kMaxBytes) {
        error = file.string() + " is larger than 1 MiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

bool ConfigFile::Save(const std::filesystem::path& file, std::string& error) const {
    // A rename onto a symbolic link would replace the link itself, so the path is resolved first.
    const std::filesystem::path target = FollowLinks(file);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    // The call to mkstemp needs the six X's and overwrites them, so this string then holds the
    // real name.
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write beside " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    // The new file keeps the old one's permissions; a first one is the user's alone.
    if (struct stat old{}; ::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    // The data is forced to disk before the rename; otherwise a crash could leave the new name on
    // a file whose contents were not yet stored.
    const bool written = WriteAll(fd, Text()) && ::fsync(fd) == 0;
    // The close below may change errno, so the write's own error is kept. The close comes first in
    // the condition so that it also runs after a failed write.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + temporary + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot replace " + target.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string ConfigFile::Quote(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Five bytes hold the longest piece, an escape such as \x1b and its terminator. The length
        // is checked before a whole piece is added, so an escape is not cut in half.
        char piece[5] = {c, '\0'};
        if (byte < 0x20 || byte >= 0x7f) std::snprintf(piece, sizeof piece, "\\x%02x", byte);
        if (quoted.size() + std::strlen(piece) > kQuotedBytes) return quoted + "...";
        quoted += piece;
    }
    return quoted;
}

// The pointer leads into the line vector and is good only until a line is added.
const ConfigFile::Line* ConfigFile::Find(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &lines_[it->second];
}

// A name set to nothing gives an empty string, which differs from the nullopt of a name that is
// not set.
std::optional<std::string> ConfigFile::Get(std::string_view name) const {
    const Line* line = Find(name);
    if (line == nullptr) return std::nullopt;
    return line->text.substr(line->valueBegin, line->valueEnd - line->valueBegin);
}

int ConfigFile::LineOf(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    return it == index_.end() ? 0 : static_cast<int>(it->second) + 1;
}

std::vector<std::string> ConfigFile::Names() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (!line.name.empty()) names.push_back(line.name);
    return names;
}

void ConfigFile::Set(std::string_view name, std::string_view value, std::string_view comment) {
    if (const auto it = index_.find(std::string(name)); it != index_.end()) {
        Line& line = lines_[it->second];
        std::string spaced(value);
        // A comment right after the old value stays one space away from the new one.
        const bool commentFollows =
            line.valueEnd < line.text.size() && line.text[line.valueEnd] == '#';
        if (commentFollows) spaced += ' ';
        line.text.replace(line.valueBegin, line.valueEnd - line.valueBegin, spaced);
        // The end leaves out the space added before a comment, so Get returns just the value.
        // Setting 8 in "a = 7# x" gives "a = 8 # x" with the range 4 to 5.
        line.valueEnd = line.valueBegin + value.size();
        return;
    }
    // A blank line sets the new entry apart, unless the file is empty or already ends in one.
    if (!lines_.empty() && !lines_.back().text.empty()) lines_.push_back({});
    while (!comment.empty()) {
        const std::size_t eol = comment.find('\n');
        lines_.push_back({.text = "# " + std::string(comment.substr(0, eol))});
        comment = eol == std::string_view::npos ? std::string_view{} : comment.substr(eol + 1);
    }
    Line line{.text = std::string(name) + " = " + std::string(value), .name = std::string(name)};
    // The 3 is the length of " = ": for "speed = 2" the value runs from 8 to 9.
    line.valueBegin = name.size() + 3;
    line.valueEnd = line.text.size();
    index_.emplace(std::string(name), lines_.size());
    lines_.push_back(std::move(line));
}

// Each line gets a newline, so a file whose last line had none gains one when saved.
std::string ConfigFile::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        text += '\n';
    }
    return text;
}

}  // namespace engine::desktop
