// Web addresses the application may fetch or hand to the system's browser.
//
// Only absolute http and https addresses with a host are accepted: anything
// else (file:, javascript:, custom schemes, relative paths, text with spaces or
// control characters) is refused with a reason, before any network access or
// program launch. The HTTP client applies the same check to every request.
//
// Opening an address goes through the engine's WebAddresses service
// (engine.Service<engine::net::WebAddresses>()). The engine installs no
// launcher of its own: headless runs and tests must never start a browser, so
// until the windowed application installs SystemWebAddressOpener() (or a test
// installs a recorder) an accepted address is logged and reported as not
// opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::net {

struct WebAddressCheck {
    bool ok = false;
    /// Why the address was refused ("" when accepted).
    std::string error;
    /// "http" or "https" (lower case) when accepted.
    std::string scheme;
    explicit operator bool() const { return ok; }
};

/// Accepts absolute http/https addresses with a host; explains a refusal.
WebAddressCheck CheckWebAddress(std::string_view address);

/// Hands an accepted address to whatever opens it; true when it was opened.
using WebAddressOpener = std::function<bool(const std::string& address)>;

/// The platform's launcher: the system's default browser through SDL.
WebAddressOpener SystemWebAddressOpener();

class WebAddresses {
  public:
    /// Replaces the launcher; an empty one restores "log and refuse".
    void SetOpener(WebAddressOpener opener) { opener_ = std::move(opener); }
    /// Checks `address`, then opens it. A refused address logs an error naming the
    /// reason and opens nothing. Returns true only when the launcher opened it.
    bool Open(std::string_view address);

  private:
    WebAddressOpener opener_;
};

}  // namespace engine::net
