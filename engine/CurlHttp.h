#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Http.h"

namespace engine {

struct HttpLimits {
    double postSeconds = 30;
    double postConnectSeconds = 10;
    double downloadConnectSeconds = 3;
    double downloadStallSeconds = 30;
    std::size_t postReplyBytes = std::size_t{16} << 20;
    std::size_t downloadBytes = std::size_t{256} << 20;
};

/// Speaks http and https only, redirects included, and verifies certificates.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void post(const std::string& url, const std::string& body, Completion completion) override;
    void get(const std::string& url, Sink sink, Completion completion, Progress progress) override;
    void poll() override;
    int inFlight() const override { return static_cast<int>(transfers_.size()); }
    void cancelAll() override { transfers_.clear(); }

    /// For runs on a virtual clock: blocks until the requests begun since the last call have ended, for at most that
    /// much real time. Delivers no completion and no progress.
    void awaitNewRequests(double seconds);

private:
    struct Transfer;
    struct CloseMulti {
        void operator()(void* multi) const;
    };

    void start(std::shared_ptr<Transfer> transfer, const std::string& url);
    void advanceTransfers();

    HttpLimits limits_;
    std::unique_ptr<void, CloseMulti> multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace engine
