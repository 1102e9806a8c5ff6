#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"

namespace rz {
namespace {

constexpr size_t maxHeaders = 100;
constexpr auto reportInterval = std::chrono::milliseconds(30);
// Below the 15 s after which our server closes an idle connection: a POST without a key cannot be sent again on a
// fresh one, so it should not meet a connection that is closing.
constexpr long connectionMaxIdleSeconds = 10;
// A request lost on the way is sent again after each of these pauses, then given up. A phone that loses a turn of
// its traffic now and then still gets its screens.
constexpr std::array repeatPauses{std::chrono::milliseconds(250), std::chrono::milliseconds(500),
                                  std::chrono::milliseconds(1000), std::chrono::milliseconds(2000)};

// Failures in which the connection ended before the whole answer came, where trying again can help.
bool IsLostOnTheWay(int code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: return true;
        default: return false;
    }
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::string trustedPem, HttpClient::Done done,
                           HttpClient::Progress progress)
    : _request(std::move(request)),
      _trustedPem(std::move(trustedPem)),
      _done(std::move(done)),
      _progress(std::move(progress)) {}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
    DropFile();
}

void* HttpTransfer::Begin() {
    if (!IsWebAddress(_request.url)) throw Error("Not a web address");
    if (!_request.saveTo.empty()) OpenFile();
    _handle = curl_easy_init();
    if (!_handle) throw Error("Out of memory");
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); };

    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, long{_request.headers.empty() && !_request.body});
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_MAXAGE_CONN, connectionMaxIdleSeconds);
    set(CURLOPT_BUFFERSIZE, 256L << 10);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
    set(CURLOPT_CONNECTTIMEOUT, long{_request.stallSeconds});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, long{_request.stallSeconds});
    if (IsLoopback(_request.url)) set(CURLOPT_PROXY, "");
    if (!_trustedPem.empty()) {
        // Takes the place of the system's bundle file; the system's certificate folder is still searched.
        curl_blob blob{_trustedPem.data(), _trustedPem.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
        set(CURLOPT_CAINFO, nullptr);
    }
    if (_request.body) {
        // Read by the library, not given to it: on a kept-alive connection that dies before its answer, it would
        // send the body again by itself. It may only for a repeatable request.
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        set(CURLOPT_READDATA, this);
        set(
            CURLOPT_READFUNCTION, +[](char* bytes, size_t size, size_t count, void* self) {
                return static_cast<HttpTransfer*>(self)->SendBody(bytes, size * count);
            });
        if (Repeatable()) {
            set(CURLOPT_SEEKDATA, this);
            set(
                CURLOPT_SEEKFUNCTION, +[](void* self, curl_off_t offset, int origin) {
                    auto& transfer = *static_cast<HttpTransfer*>(self);
                    if (origin != SEEK_SET || offset < 0 ||
                        static_cast<size_t>(offset) > transfer._request.body->size())
                        return CURL_SEEKFUNC_FAIL;
                    transfer._sent = static_cast<size_t>(offset);
                    return CURL_SEEKFUNC_OK;
                });
        }
    }
    SetHeaders();
    set(CURLOPT_HTTPHEADER, _headers);

    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
            static_cast<HttpTransfer*>(self)->ReadHeader({bytes, count});
            return count;
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
            return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
        });
    return _handle;
}

// A GET changes nothing, and the server does a request with a key once.
bool HttpTransfer::Repeatable() const {
    return !_request.body || _request.repeatable || FindHeader(_request.headers, Protocol::RequestKeyHeader);
}

std::optional<std::chrono::milliseconds> HttpTransfer::Rewind(int code) {
    // Also once a status line came: an answer cut halfway is as lost, and a repeatable request gets the same again.
    if (!_refusal.empty() || !IsLostOnTheWay(code) || !Repeatable() ||
        _repeats == static_cast<int>(repeatPauses.size()))
        return std::nullopt;
    curl_easy_cleanup(std::exchange(_handle, nullptr));
    curl_slist_free_all(std::exchange(_headers, nullptr));
    DropFile();
    _response = {};
    _reasonPhrase.clear();
    _received = 0;
    _sent = 0;
    return repeatPauses[_repeats++];
}

void HttpTransfer::SetHeaders() {
    // Without this a large body waits for the server's leave.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos) throw Error("The header {} holds a line break", name);
        _headers = curl_slist_append(_headers, line.c_str());
    }
}

void HttpTransfer::OpenFile() {
    std::error_code ignored;
    std::filesystem::create_directories(_request.saveTo.parent_path(), ignored);
    _partFile = _request.saveTo.parent_path() / (NewGuid() + ".part");
    _file = std::fopen(_partFile.c_str(), "wbe");
    if (!_file) throw Error("Cannot write {}: {}", _request.saveTo.filename().string(), std::strerror(errno));
}

void HttpTransfer::KeepFile() {
    if (std::fflush(_file) == 0 && std::rename(_partFile.c_str(), _request.saveTo.c_str()) == 0) {
        return;
    }
    _response.error = fmt::format("Cannot write {}: {}", _request.saveTo.filename().string(), std::strerror(errno));
}

void HttpTransfer::DropFile() {
    if (!_file) return;
    std::fclose(std::exchange(_file, nullptr));
    std::remove(_partFile.c_str());
}

void HttpTransfer::ReadHeader(std::string_view line) {
    line = Text::Trim(line);
    if (line.starts_with("HTTP/")) {
        _response.headers.clear();
        const size_t space = line.find(' ', line.find(' ') + 1);
        _reasonPhrase = space == std::string_view::npos ? "" : line.substr(space + 1, 60);
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (_response.headers.size() >= maxHeaders) return;
        _response.headers[line.substr(0, colon)] = Text::Trim(line.substr(colon + 1));
    }
}

size_t HttpTransfer::SendBody(char* bytes, size_t room) {
    const size_t count = std::min(room, _request.body->size() - _sent);
    std::memcpy(bytes, _request.body->data() + _sent, count);
    _sent += count;
    return count;
}

bool HttpTransfer::Receive(std::string_view bytes) {
    _received += bytes.size();
    if (_received > _request.maxBytes) {
        _refusal = "The reply is too large";
        return false;
    }
    if (!_file) {
        _response.body += bytes;
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) {
        _refusal = fmt::format("Cannot write {}: {}", _request.saveTo.filename().string(), std::strerror(errno));
        return false;
    }
    if (const auto now = std::chrono::steady_clock::now(); _progress && now - _lastReport >= reportInterval) {
        _lastReport = now;
        Guard([this] { _progress(_received); });
    }
    return true;
}

void HttpTransfer::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK && status < 400) {
        _response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        Fail(_refusal.empty() ? curl_easy_strerror(static_cast<CURLcode>(code)) : _refusal);
        return;
    }
    _response.status = static_cast<int>(status);
    if (status >= 400) {
        _response.error = fmt::format("{} {}", status, _reasonPhrase);
    } else if (_file) {
        KeepFile();
    }
    DropFile();
    Guard([this] { _done(std::move(_response)); });
}

void HttpTransfer::Fail(std::string reason) {
    DropFile();
    Guard([&] { _done({.error = std::move(reason), .timedOut = _response.timedOut}); });
}

} // namespace rz
