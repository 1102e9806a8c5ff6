#pragma once

#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/net/HttpClient.h"

struct curl_slist;

namespace rz {

// One request of an HttpClient, with the library's handle and the file that it fills. Client's thread only.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, std::string trustedPem, HttpClient::Done done, HttpClient::Progress progress);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Makes the handle. Throws an Error for a request that cannot be sent.
    void* Begin();
    void* Handle() const { return _handle; }
    // After the library ended it with `code`: whether it is to be sent again, as a request that got no answer at all
    // and may be repeated. If so, it is ready for Begin, and the result is how long to wait first.
    std::optional<std::chrono::milliseconds> Rewind(int code);
    // Either one reports the end. `code` is the library's.
    void Finish(int code);
    void Fail(std::string reason);

private:
    bool Repeatable() const;
    void SetHeaders();
    void OpenFile();
    void KeepFile();
    void DropFile();
    void ReadHeader(std::string_view line);
    bool Receive(std::string_view bytes);
    size_t SendBody(char* bytes, size_t room);

    HttpRequest _request;
    std::string _trustedPem;
    HttpClient::Done _done;
    HttpClient::Progress _progress;
    HttpResponse _response;
    std::string _reasonPhrase;
    std::string _refusal;
    std::uint64_t _received = 0;
    size_t _sent = 0;
    int _repeats = 0;
    std::chrono::steady_clock::time_point _lastReport;
    void* _handle = nullptr;
    curl_slist* _headers = nullptr;
    Path _partFile;
    std::FILE* _file = nullptr;
};

} // namespace rz
