/*
 * Checks the raw head of a request before the library parses it, builds the head of an answer, and
 * supplies answer bodies in pieces. HttpsHost takes a source's Size for the Content-Length, then
 * calls Read with a growing offset until that many bytes are out. A source keeps no position of
 * its own, and Read appends to the caller's buffer.
 */
#include "server/http/HttpWire.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"

namespace rz::server::HttpWire {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Header names match whatever their case; names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// A status that is not listed, such as 204, still gets a non-empty phrase: "Status".
std::string_view ReasonOf(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

class FileSource : public AnswerSource {
public:
    explicit FileSource(const Path& file) : _file(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat facts{};
        if (_file < 0 || fstat(_file, &facts) != 0) {
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // here.
            if (_file >= 0) close(_file);
            throw Error("Cannot read {}", file.string());
        }
        // Fixed at opening, since the head promises this length; bytes added to the file later are
        // not sent.
        _size = static_cast<size_t>(facts.st_size);
    }
    ~FileSource() override { close(_file); }

    size_t Size() const override { return _size; }

    bool Read(size_t offset, size_t most, std::string& into) override {
        const size_t at = into.size();
        // The inner min keeps the subtraction from wrapping when the offset lies past the end.
        // With a size of 40000, an offset of 32768 and a most of 16384, the buffer grows by 7232.
        into.resize(at + std::min(most, _size - std::min(offset, _size)));
        const ssize_t count = pread(_file, into.data() + at, into.size() - at, static_cast<off_t>(offset));
        // A file that shrank meanwhile cannot be sent whole.
        if (count != static_cast<ssize_t>(into.size() - at)) return false;
        return true;
    }

private:
    int _file;
    size_t _size = 0;
};

class TextSource : public AnswerSource {
public:
    explicit TextSource(std::string text) : _text(std::move(text)) {}

    size_t Size() const override { return _text.size(); }

    bool Read(size_t offset, size_t most, std::string& into) override {
        // substr throws for an offset past the end, hence the min; at the end nothing is appended.
        into.append(std::string_view(_text).substr(std::min(offset, _text.size()), most));
        return true;
    }

private:
    std::string _text;
};

} // namespace

bool IsSound(std::string_view head) {
    if (head.find('\0') != head.npos) return false;
    std::optional<std::string_view> length;
    const std::vector<std::string_view> lines = Text::Split(head, '\n');
    // Starts after the request line, which has no colon to look for.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        // Every line ends with CR LF; a bare LF could end it for one reader and not for another.
        if (!lines[i].ends_with('\r')) return false;
        const std::string_view line = lines[i].substr(0, lines[i].size() - 1);
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == line.npos || colon == 0 || line.front() == ' ' || line.front() == '\t') return false;
        if (!SameName(line.substr(0, colon), "Content-Length")) continue;
        const std::string_view value = Trimmed(line.substr(colon + 1));
        // Compared as trimmed text, not as numbers: "5" twice passes, "5" and "05" do not. Whether
        // the value is a number is judged later by the host.
        if (length && *length != value) return false;
        length = value;
    }
    return true;
}

std::string ResponseHead(int status, std::string_view contentType, size_t length, int retryAfter, bool close) {
    std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}: {}\r\n", status,
                                   ReasonOf(status), contentType, length, Protocol::StatusHeader, status);
    if (retryAfter > 0) head += fmt::format("Retry-After: {}\r\n", retryAfter);
    // The lone CR LF is the blank line that ends the head, so it is written in both cases.
    head += close ? "Connection: close\r\n\r\n" : "\r\n";
    return head;
}

// Opens the file now rather than at the first Read, so a failure shows before a head is written.
std::shared_ptr<AnswerSource> FileAnswer(const Path& file) {
    return std::make_shared<FileSource>(file);
}

std::shared_ptr<AnswerSource> TextAnswer(std::string text) {
    return std::make_shared<TextSource>(std::move(text));
}

} // namespace rz::server::HttpWire
