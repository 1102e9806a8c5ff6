#pragma once

#include "backend/client/PhpClient.h"
#include "platform/json/CompleteJson.h"

namespace rz {

template <class T>
struct PhpResponse : PhpReply {
    // A Json is null, a text empty and anything else none when the body is empty or does not decode.
    using Value = std::conditional_t<std::same_as<T, Json> || std::same_as<T, std::string>, T, std::optional<T>>;

    explicit PhpResponse(PhpReply reply) : PhpReply(std::move(reply)) {
        if (!RawData) return;
        try {
            if constexpr (std::same_as<T, std::string>) {
                Content = *RawData;
            } else if (RawData->empty()) {
                Message = "No Data in response body";
            } else if constexpr (std::same_as<T, Json>) {
                Content = Json::Parse(*RawData);
            } else {
                Content = FromCompleteJson<T>(Json::Parse(*RawData));
            }
        } catch (const Error& error) {
            Message = error.what();
        }
    }

    Value Content;
};

// One call of the backend, whose reply is decoded into T. Heavy: include it in source files.
//   PhpRequest<ClubData>("GetClubData")
//       .WithTokenAndNickname()
//       .WithBody({{"ClubName", name}})
//       .WhenSuccess([this](const std::optional<ClubData>& club) { ... })
//       .Execute(this);
template <class T = Json>
class PhpRequest {
public:
    explicit PhpRequest(std::string action) { _request.url = std::move(action); }

    PhpRequest& WithTokenAndNickname() { return WithHeaders(PhpClient::TokenAndNickname()); }
    PhpRequest& WithToken() { return WithHeaders(PhpClient::Token()); }
    // After the identity, which replaces the headers.
    PhpRequest& WithHeader(std::string_view name, std::string value) {
        _request.headers[std::string(name)] = std::move(value);
        return *this;
    }

    // For an action that changes nothing on the server: a request lost on the way is sent again.
    PhpRequest& Repeatable() {
        _request.repeatable = true;
        return *this;
    }

    // A body makes it a POST.
    PhpRequest& AddBytesData(std::string bytes) {
        _request.body = std::move(bytes);
        return *this;
    }
    PhpRequest& WithBody(Json::Object body) { return AddBytesData(Json(std::move(body)).Write()); }
    // With every character beyond ASCII as \uXXXX.
    PhpRequest& WithEscapedBody(Json::Object body) {
        return AddBytesData(Json(std::move(body)).Write(Json::Encoding::Escaped));
    }

    // The handler takes the content, or nothing. Success says nothing of the content: test it.
    template <class Handler>
    PhpRequest& WhenSuccess(Handler handler) {
        _success = Taking<const typename PhpResponse<T>::Value&>(std::move(handler));
        return *this;
    }

    // The handler takes the status, or nothing.
    template <class Handler>
    PhpRequest& WhenError(Handler handler) {
        _error = Taking<int>(std::move(handler));
        return *this;
    }

    // After either of the two.
    PhpRequest& WhenComplete(std::function<void(const PhpResponse<T>&)> handler) {
        _complete = std::move(handler);
        return *this;
    }

    // Handlers run in a later frame, if the owner still lives; the request is sent either way. While the network
    // is unreachable nothing is sent, no handler runs, and the result is false.
    bool Execute(Owner owner = {}) {
        return PhpClient::Execute(owner, std::move(_request),
                                  [owner, success = _success, error = _error, complete = _complete](PhpReply reply) {
                                      const PhpResponse<T> response(std::move(reply));
                                      if (response.IsSuccess() && success) success(response.Content);
                                      if (!response.IsSuccess() && error) error(response.Status);
                                      if (complete && owner) complete(response);
                                  });
    }

private:
    PhpRequest& WithHeaders(HttpHeaders headers) {
        _request.headers = std::move(headers);
        return *this;
    }

    template <class Argument, class Handler>
    static std::function<void(Argument)> Taking(Handler handler) {
        if constexpr (std::invocable<Handler&, Argument>) {
            return handler;
        } else {
            return [action = std::function<void()>(std::move(handler))](Argument) {
                if (action) action();
            };
        }
    }

    HttpRequest _request;
    std::function<void(const typename PhpResponse<T>::Value&)> _success;
    std::function<void(int)> _error;
    std::function<void(const PhpResponse<T>&)> _complete;
};

} // namespace rz
