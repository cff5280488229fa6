#include "report/whole_file.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace tavrel {

namespace {

namespace fs = std::filesystem;

// What the last failed call of the C library reported; some report nothing, and are still a
// failure.
std::error_code LastError()
{
    int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
}

// The system's words, lower-case as the start of our messages' second half.
std::string Reason(const std::error_code& error)
{
    std::string reason = error.message();
    if (!reason.empty())
        reason.front()
            = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    return reason;
}

// Writes all of `bytes` and closes `file`, which it always does; the first failure.
std::error_code WriteAndClose(std::FILE* file, std::string_view bytes)
{
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
        && std::fflush(file) == 0;
    std::error_code error = written ? std::error_code() : LastError();
    errno = 0;
    if (std::fclose(file) != 0 && !error)
        error = LastError();
    return error;
}

std::error_code WriteInPlace(const fs::path& path, std::string_view bytes)
{
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return LastError();
    return WriteAndClose(file, bytes);
}

// A name beside `target` that no file is likely to have. The file's own name comes first,
// shortened so that the whole stays within the usual limit of 255 bytes.
fs::path TemporaryName(const fs::path& target, std::random_device& random)
{
    constexpr std::size_t longestKeptName = 200;
    std::uint64_t tag = (std::uint64_t(random()) << 32) | random();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(tag));
    std::string name = target.filename().string().substr(0, longestKeptName) + suffix;
    return target.parent_path() / name;
}

// Creates a new file beside `target` and opens it for writing. "x" creates it only if no file
// of that name exists, so that it is never a file or a link someone else put there.
std::FILE* CreateBeside(const fs::path& target, fs::path& created, std::error_code& error)
{
    constexpr int attempts = 16;
    std::random_device random;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        created = TemporaryName(target, random);
        errno = 0;
        if (std::FILE* file = std::fopen(created.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            break;
    }
    error = LastError();
    return nullptr;
}

// An existing file that may not be written is not replaced either: it was made read-only on
// purpose. Opening it for update changes nothing in it.
std::error_code CheckWritable(const fs::path& target)
{
    errno = 0;
    std::FILE* file = std::fopen(target.c_str(), "r+b");
    if (file == nullptr)
        return LastError();
    std::fclose(file);
    return {};
}

// The steps after the temporary file is created; on failure the caller removes it.
std::error_code FillAndRename(std::FILE* file, const fs::path& temporary, const fs::path& target,
    std::optional<fs::perms> permissions, std::string_view bytes)
{
    if (auto error = WriteAndClose(file, bytes))
        return error;
    std::error_code error;
    if (permissions)
        fs::permissions(temporary, *permissions, error);
    if (!error)
        fs::rename(temporary, target, error);
    return error;
}

std::error_code ReplaceFile(
    const fs::path& target, std::optional<fs::perms> permissions, std::string_view bytes)
{
    if (permissions) {
        if (auto error = CheckWritable(target))
            return error;
    }
    std::error_code error;
    fs::path temporary;
    std::FILE* file = CreateBeside(target, temporary, error);
    if (file == nullptr)
        return error;
    error = FillAndRename(file, temporary, target, permissions, bytes);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

// Writes `bytes` as the file at `path` is to be written: replaced when it is a file or is
// missing, through a link to the file it names, in place otherwise.
std::error_code Write(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return ReplaceFile(path, std::nullopt, bytes);
    if (error)
        return error;
    if (!fs::is_regular_file(status))
        return WriteInPlace(path, bytes);
    fs::path target
        = fs::is_symlink(fs::symlink_status(path, error)) ? fs::canonical(path, error) : path;
    if (error)
        return error;
    return ReplaceFile(target, status.permissions(), bytes);
}

} // namespace

std::optional<Diagnostic> WriteWholeFile(
    const std::string& path, std::string_view bytes, std::string_view what)
{
    if (auto error = Write(path, bytes))
        return Diagnostic{path, 0, "cannot write " + std::string(what) + ": " + Reason(error)};
    return std::nullopt;
}

} // namespace tavrel
