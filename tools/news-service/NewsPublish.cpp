// news-publish DATA-FILE FOLDER: renders every reply the service can give
// (news for N = 1..100 and the directory) into FOLDER as static files, so that
// any web server, cache or CDN serves them without running a program.
//
// The data file is checked first, with the CGI programs' own rules: a file
// they would answer 500 for replaces nothing. The replies are written into a
// new folder beside FOLDER, which then takes FOLDER's place in one rename
// (an exchange when FOLDER exists), so a reader sees either every old reply
// or every new one, never a mix or a missing file.
#include "NewsData.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int ExitPublished = 0;
constexpr int ExitRefused = 1; // the data file is bad: nothing was replaced
constexpr int ExitFailed = 2;  // usage, or the folder could not be written

bool WriteFile(const fs::path& Path, const std::string& Body, std::string& Error) {
    int const fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Error = "cannot create " + Path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < Body.size()) {
        auto const n = ::write(fd, Body.data() + written, Body.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // On disk before the rename makes it visible: after a crash the folder
    // holds whole replies, not empty files.
    bool const ok = written == Body.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok) {
        Error = "cannot write " + Path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool WriteReplies(const TNewsData& Data, const fs::path& Folder, std::string& Error) {
    for (int n = 1; n <= MaxNewsBlock; ++n)
        if (!WriteFile(Folder / PublishedNewsFile(n), NewsReplyBody(Data, n), Error))
            return false;
    if (!WriteFile(Folder / PublishedSitesFile, SitesReplyBody(Data), Error))
        return false;
    int const fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool const synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        Error = "cannot sync " + Folder.string() + ": " + std::strerror(errno);
    return synced;
}

// Puts Staging in Target's place in one step. When Target exists the two
// swap (Staging then holds the old replies); otherwise Staging is renamed.
bool SwapIn(const fs::path& Staging, const fs::path& Target, bool& Swapped, std::string& Error) {
    Swapped = false;
    if (::renameat2(AT_FDCWD, Staging.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EEXIST) {
        Error = "cannot rename " + Staging.string() + " to " + Target.string() + ": " +
                std::strerror(errno);
        return false;
    }
    if (::renameat2(AT_FDCWD, Staging.c_str(), AT_FDCWD, Target.c_str(), RENAME_EXCHANGE) != 0) {
        Error = "cannot swap " + Staging.string() + " with " + Target.string() + ": " +
                std::strerror(errno) +
                (errno == EINVAL ? " (the file system cannot exchange folders)" : "");
        return false;
    }
    Swapped = true;
    return true;
}

// The target is replaced and the old one deleted, so it must be nothing but
// an earlier publish: a mistyped path (the data file, a document root) would
// otherwise be lost.
bool MayReplace(const fs::path& Target, std::string& Error) {
    std::error_code error;
    auto const status = fs::symlink_status(Target, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (status.type() != fs::file_type::directory) {
        Error = Target.string() + " exists and is not a folder";
        return false;
    }
    for (auto const& entry : fs::directory_iterator(Target, error)) {
        auto const name = entry.path().filename().string();
        bool published = name == PublishedSitesFile;
        for (int n = 1; n <= MaxNewsBlock && !published; ++n)
            published = name == PublishedNewsFile(n);
        if (!published || !entry.is_regular_file()) {
            Error = Target.string() + " holds " + name + ", which news-publish did not write";
            return false;
        }
    }
    if (error) {
        Error = "cannot read " + Target.string() + ": " + error.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: news-publish DATA-FILE FOLDER\n";
        return ExitFailed;
    }
    std::string const dataFile = argv[1];
    fs::path target = fs::absolute(argv[2]).lexically_normal();
    if (!target.has_filename())
        target = target.parent_path(); // "out/" names the folder "out"

    std::string error;
    if (!MayReplace(target, error)) {
        std::cerr << "news-publish: " << error << "; nothing was replaced\n";
        return ExitFailed;
    }
    TNewsData data;
    std::time_t modified = 0;
    if (!LoadNewsData(dataFile, data, modified, std::cerr)) {
        std::cerr << "news-publish: " << dataFile << " refused; " << target.string()
                  << " is unchanged\n";
        return ExitRefused;
    }

    // Beside the target, so that the rename stays on one file system.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".new-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "news-publish: cannot create a folder beside " << target.string() << ": "
                  << std::strerror(errno) << "\n";
        return ExitFailed;
    }
    fs::path const staging = pattern;
    std::error_code ignored;
    bool swapped = false;
    // mkdtemp makes the folder private; the web server must read it.
    bool const ok = ::chmod(staging.c_str(), 0755) == 0 && WriteReplies(data, staging, error) &&
                    SwapIn(staging, target, swapped, error);
    if (!ok || swapped)
        fs::remove_all(staging, ignored); // the half-written or the old replies
    if (!ok) {
        std::cerr << "news-publish: " << (error.empty() ? std::strerror(errno) : error) << "; "
                  << target.string() << " is unchanged\n";
        return ExitFailed;
    }
    std::cout << "news-publish: " << MaxNewsBlock + 1 << " replies from " << dataFile << " in "
              << target.string() << " (" << data.News.size() << " news items, " << data.Sites.size()
              << " sites)\n";
    return ExitPublished;
}
