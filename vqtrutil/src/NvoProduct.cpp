/*
 * Reads product options from the [Options] section of an ini file, named by the VQTR_OPTIONS
 * environment variable or else a fixed file in the library folder. OptionStore keeps one parsed
 * copy per process, guarded by a mutex; a lookup compares the file's path, time stamp and size
 * with those last parsed and reparses only when they differ. While a COptionsSnapshot is open on a
 * thread, only that thread's first lookup checks the file. Every NvoProduct getter and comparer
 * goes through Find, and comparisons are of text.
 */
#include "NvoProduct.h"

#include "CSpy.h"
#include "Environment.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <windows.h>

namespace {

constexpr char kOptionsSection[] = "Options";

// Only ASCII letters fold; every other byte must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ini keys match without regard to case.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const {
        // The hash folds case as KeyEqual does, so "Debug" and "DEBUG" land in the same bucket and
        // compare equal; is_transparent on both lets m_options.find take a string_view with no
        // string built.
        size_t hash = 14695981039346656037ull; // FNV-1a over the lower-case key
        for (char c : key)
            hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ull;
        return hash;
    }
};
struct KeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (LowerAscii(a[i]) != LowerAscii(b[i]))
                return false;
        return true;
    }
};
using OptionMap = std::unordered_map<std::string, std::string, KeyHash, KeyEqual>;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs are stripped: "  a b\t" gives "a b", and an all-blank text gives an
    // empty one.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What identifies one version of the options file: its path, and its time stamp and size when it
// exists. Contents that change within the file system's time resolution without a change of size
// go unnoticed; writers that need it set the time stamp.
struct FileVersion {
    std::string path;
    bool exists = false;
    FILETIME written{};
    ULONGLONG size = 0;

    bool operator==(const FileVersion& other) const {
        return path == other.path && exists == other.exists &&
               CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};

// GetFullPathNameA returns the size needed, terminator included, when the buffer is short, and the
// length without it when it fits. A 300-character result first returns 301 for the 260-byte
// buffer, then 300 < 301 on the retry. On failure the path is used as given.
std::string FullPath(const std::string& path) {
    std::string full(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

std::string OptionsFilePath() {
    // The default is built once; the variable is read on every call, so changing it moves later
    // lookups to another file, which then counts as a new version.
    static const std::string defaultPath = vqtr::util::LibraryFolder() + "vqtrprod.ini";
    const std::string named = vqtr::util::ReadEnvironment("VQTR_OPTIONS");
    return named.empty() ? defaultPath : FullPath(named);
}

FileVersion CurrentVersion() {
    FileVersion version;
    version.path = OptionsFilePath();
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A directory of that name counts as no file.
    if (GetFileAttributesExA(version.path.c_str(), GetFileExInfoStandard, &data) &&
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        version.exists = true;
        version.written = data.ftLastWriteTime;
        version.size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return version;
}

// The [Options] section as "key=value" strings, or nothing when the file has no such section.
std::optional<std::vector<char>> ReadSection(const std::string& path) {
    std::vector<char> buffer(16 * 1024);
    for (;;) {
        const DWORD length = GetPrivateProfileSectionA(
            kOptionsSection, buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
        if (length == 0)
            return std::nullopt;
        // A section that does not fit returns size - 2, so only a smaller length proves it whole.
        // An empty section also returns 0 and is reported as unreadable. Keeping length + 1 bytes
        // keeps the null that ends the last entry.
        if (length < buffer.size() - 2) {
            buffer.resize(length + 1);
            return buffer;
        }
        buffer.resize(buffer.size() * 2); // the section did not fit: size - 2 was returned
    }
}

OptionMap Parse(const std::vector<char>& section) {
    OptionMap options;
    // Entries are null-terminated strings one after another; an empty one ends the list.
    for (size_t at = 0; at < section.size() && section[at];) {
        const std::string_view entry(&section[at]);
        at += entry.size() + 1;
        const size_t equals = entry.find('=');
        const std::string_view key = Trim(entry.substr(0, equals));
        // A line with no '=' gives the whole line as key and is skipped with the comments.
        if (equals == std::string_view::npos || key.empty() || key.front() == ';')
            continue; // a comment, or a line that names no value
        // As with GetPrivateProfileString: the first of duplicate keys counts, and double quotes
        // around a value keep its blanks.
        std::string_view value = Trim(entry.substr(equals + 1));
        // A lone '"' is kept: stripping needs a quote at each end, so "\"  x \"" becomes "  x ".
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // emplace leaves an existing key, so a later duplicate, in any case, is dropped.
        options.emplace(key, value);
    }
    return options;
}

// The snapshots open on this thread, and whether the file was looked at since the outermost
// began.
thread_local int t_snapshotDepth = 0;
thread_local bool t_snapshotLooked = false;

// The parsed options file of the process.
class OptionStore {
public:
    static OptionStore& Instance() {
        static OptionStore store;
        return store;
    }

    std::optional<std::string> Find(std::string_view key) {
        std::lock_guard lock(m_mutex);
        // With no snapshot open every lookup refreshes; inside one only the first does, as
        // t_snapshotLooked becomes true only while the depth is above zero. The lock is held
        // through Refresh, so other threads wait for the reparse.
        if (t_snapshotDepth == 0 || !t_snapshotLooked) {
            Refresh();
            t_snapshotLooked = t_snapshotDepth > 0;
        }
        const auto found = m_options.find(key);
        if (found == m_options.end())
            return std::nullopt;
        return found->second;
    }

private:
    void Refresh() {
        FileVersion version = CurrentVersion();
        // An unchanged version keeps the parsed options; otherwise they are cleared first, so a
        // missing or unreadable file leaves none.
        if (m_version && *m_version == version)
            return;
        m_options.clear();
        const char* problem = nullptr;
        if (!version.exists)
            problem = " cannot be found";
        else if (auto section = ReadSection(version.path))
            m_options = Parse(*section);
        else
            problem = " cannot be read or has no [Options] section";
        if (problem)
            CSpy().OutputError(("NvoProduct: the options file " + version.path + problem).c_str());
        // The version is kept even after a failure, so a missing file is reported once, not on
        // every lookup, until it changes.
        m_version = std::move(version);
    }

    std::mutex m_mutex;
    std::optional<FileVersion> m_version;
    OptionMap m_options;
};

std::optional<std::string> Find(const char* key) {
    // A null key finds nothing without looking at the file.
    if (!key)
        return std::nullopt;
    return OptionStore::Instance().Find(key);
}

// Takes an optional '-', then decimal or a "0x" hex number, and needs the whole text used: "+5",
// "0x" alone, "-" alone and values past unsigned long's range all fail.
std::optional<unsigned long> ParseNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // A negative wraps: "-1" gives the largest unsigned long.
    return negative ? 0ul - value : value;
}

BOOL CompareText(const char* key, std::string_view value) {
    const auto text = Find(key);
    return text && *text == value;
}

} // namespace

// A missing key empties value and returns FALSE; a key with an empty value returns TRUE.
BOOL NvoProduct::GetSetting(const char* key, CString& value) const {
    const auto text = Find(key);
    value = text ? text->c_str() : "";
    return text.has_value();
}

// A missing key or a value that is no number sets 0 and returns FALSE.
BOOL NvoProduct::GetSetting(const char* key, unsigned long& value) const {
    const auto text = Find(key);
    const auto number = text ? ParseNumber(*text) : std::nullopt;
    value = number.value_or(0);
    return number.has_value();
}

// The number is matched as decimal text: 5 matches "5" but neither "05" nor "0x5".
BOOL NvoProduct::CompareSetting(const char* key, int value) const {
    return CompareText(key, std::to_string(value));
}
BOOL NvoProduct::CompareSetting(const char* key, unsigned int value) const {
    return CompareText(key, std::to_string(value));
}
BOOL NvoProduct::CompareSetting(const char* key, long value) const {
    return CompareText(key, std::to_string(value));
}
BOOL NvoProduct::CompareSetting(const char* key, unsigned long value) const {
    return CompareText(key, std::to_string(value));
}
BOOL NvoProduct::CompareSetting(const char* key, const CString& value) const {
    return CompareText(key, value.str());
}
BOOL NvoProduct::CompareSetting(const char* key, const char* value) const {
    // A null value matches nothing, and the file is not looked at.
    return value && CompareText(key, value);
}

// The path that lookups would use now, whether or not the file exists.
CString NvoProduct::GetOptionsFile() {
    return CString(OptionsFilePath());
}

COptionsSnapshot::COptionsSnapshot() {
    // Only the outermost snapshot clears the flag, so nested ones share its single check.
    if (t_snapshotDepth++ == 0)
        t_snapshotLooked = false;
}

COptionsSnapshot::~COptionsSnapshot() {
    // Once the outermost closes, the depth is zero and every lookup refreshes again.
    --t_snapshotDepth;
}
