#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::desktop {

// A small settings file of `name = value` lines that a person edits and the program updates
// without losing what the person wrote: comments ("#" to the end of the line), blank lines,
// spacing and the order of lines all stay as they are. Set changes a value where it stands
// (keeping a comment after it) or adds a line at the end.
class ConfigFile {
public:
    // A line that was not understood; it is kept in the file and otherwise ignored.
    struct Problem {
        int line;
        std::string message;
    };

    // Reads text; bad lines are recorded as problems with their line numbers.
    static ConfigFile Parse(std::string_view text);
    // Reads a file; nothing, with `error` set, when it exists but cannot be read. A missing
    // file gives an empty ConfigFile.
    static std::optional<ConfigFile> Load(const std::filesystem::path& file, std::string& error);
    // Writes the text to `file` through a temporary file and a rename, so that a crash or a
    // full disk never leaves half a file; a symbolic link stays one and its target gets the
    // text (the temporary file sits beside the target). False, with `error` set, on failure.
    bool Save(const std::filesystem::path& file, std::string& error) const;

    // A piece of the file for a message: at most 40 bytes, control and non-ASCII bytes written
    // as \xNN, and "..." where it was cut, so a message stays one short printable line.
    static std::string Quote(std::string_view text);

    // The value of a name, or nothing when no line sets it.
    std::optional<std::string> Get(std::string_view name) const;
    // The line number that sets a name (1-based), or 0.
    int LineOf(std::string_view name) const;
    // Every name set, in file order.
    std::vector<std::string> Names() const;
    // Sets a name's value in place, or appends `name = value` (after `comment` lines, each
    // written as "# <line>") when no line sets it yet.
    void Set(std::string_view name, std::string_view value, std::string_view comment = {});
    // The whole file as text.
    std::string Text() const;
    // The lines that were not understood.
    const std::vector<Problem>& problems() const { return problems_; }

private:
    struct Line {
        std::string text{};
        // For a setting: its name, and where its value sits in `text`.
        std::string name{};
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
    };
    const Line* Find(std::string_view name) const;

    std::vector<Line> lines_;
    // Where each name is set, so that a file of many lines reads in linear time.
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<Problem> problems_;
};

}  // namespace engine::desktop
