// WebUtils: JSON look-ups and web-request helpers for the services.
//
// TryParseJSON is the key reader of configuration JSON (the ads configuration):
// a member that is missing, null or the empty text counts as absent, and can be
// reported to analytics. SetupWebRequest builds a request for the engine's
// HTTP client (engine/net/HttpClient.h), which always verifies the server's
// certificate and host name. MakeRequest is declared for callers to come but
// not implemented: it reports "not implemented" through its failure callback.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

class WebUtils {
  public:
    static constexpr std::string_view CONTENT_TYPE = "application/json; charset=UTF-8";

    using SuccessCallback = std::function<void(const std::string& response)>;
    using FailedCallback = std::function<void(const std::string& error)>;

    /// When `json` has a member `key` that is neither null nor the empty text:
    /// `value` = that member, true. Otherwise `value` = none, false, and with
    /// `logException` the analytics exception report
    /// "Missing key '<key>' in provided json".
    static bool TryParseJSON(const nlohmann::json& json, std::string_view key,
                             std::optional<nlohmann::json>& value, bool logException);

    /// The date and time in `source` as whole seconds since the Unix epoch; -1 when
    /// it does not parse. Accepted: ISO 8601 ("2024-05-01", "2024-05-01T12:30:00Z",
    /// "2024-05-01 12:30:00+02:00"), the en-US form ("5/1/2024 12:30:00 PM +02:00")
    /// and the HTTP date form ("Wed, 01 May 2024 12:30:00 GMT"). Without an offset
    /// the time is the device's local time.
    static std::int64_t StringToTimestamp(std::string_view source);

    /// A request to `endpoint` with the method `type`: the UTF-8 `body` when it is
    /// not empty, the header "content-type" = CONTENT_TYPE, then every entry of
    /// `headers` (a header of the same name, in any case, replaces the earlier one).
    static engine::net::HttpRequest SetupWebRequest(std::string endpoint, std::string type,
                                                    std::string_view body,
                                                    const engine::net::HttpHeaders& headers = {});

    /// Not implemented: builds the request with `timeoutSeconds`, then calls
    /// `failed` with "WebUtils.MakeRequest is not implemented".
    static void MakeRequest(std::string endpoint, std::string type, std::string_view jsonBody,
                            bool authEnabled, int timeoutSeconds, const SuccessCallback& succeeded,
                            const FailedCallback& failed,
                            const engine::net::HttpHeaders& headers = {});
    /// The routine form, without a body (named apart so that a text body can never
    /// be taken for `authEnabled`).
    static engine::Routine MakeRequestRoutine(std::string endpoint, std::string type,
                                              bool authEnabled, int timeoutSeconds,
                                              SuccessCallback succeeded, FailedCallback failed,
                                              engine::net::HttpHeaders headers = {});
};
