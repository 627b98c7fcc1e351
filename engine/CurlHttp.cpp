/*
 * Runs posts and downloads side by side on one curl multi handle, without a thread of its own.
 * post() and get() set up a Transfer, start() puts it on the list, and advanceTransfers() moves
 * the bytes and notes how transfers ended. Completions and progress are called from poll() alone,
 * but a sink is called whenever bytes move, so during awaitNewRequests() too.
 */
#include "engine/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kSuccessClass = 2;

long milliseconds(double seconds) {
    // Rounds up, so that 0.0004 s becomes 1 ms and not 0, which curl would take as no limit of
    // ours at all.
    return std::lround(std::ceil(seconds * 1000));
}

}  // namespace

struct CurlHttp::Transfer {
    Transfer(CURLM* multi, std::size_t mostBytes, Completion completion)
        : multi(multi), mostBytes(mostBytes), completion(std::move(completion)) {
        if (!easy) throw std::runtime_error("cannot start an HTTP request");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is freed. Doing so stops a transfer
        // that still runs, which is how cancelAll() works by clearing the list.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    /// Less than `count` stops the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // The block that would pass the limit is refused whole: with a limit of 100 and 90
        // received, 10 more are taken and 11 end the transfer.
        if (transfer.receivedBytes + count > transfer.mostBytes) return 0;
        transfer.receivedBytes += count;
        if (!transfer.sink) {
            transfer.body.append(bytes, count);
            return count;
        }
        try {
            return transfer.sink({bytes, count}) ? count : 0;
        } catch (...) {
            // Nothing may unwind through the library.
            return 0;
        }
    }

    HttpResult takeResult() {
        // Needs an outcome, which poll() checks first.
        if (outcome != CURLE_OK) return {.failure = curl_easy_strerror(outcome.value())};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Whole division lets 200 to 299 through; 304 gives 3 and fails. The sink of a download
        // may have received the body of an error reply by then.
        if (status / 100 != kSuccessClass) return {.failure = "HTTP status " + std::to_string(status)};
        return {.ok = true, .body = std::move(body)};
    }

    void reportProgress() {
        if (!progress || receivedBytes == reportedBytes) return;
        reportedBytes = receivedBytes;
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // An unknown length comes as -1 and is not reported. 50 of 200 bytes give 0.25.
        if (total > 0) progress(std::min(1.0, static_cast<double>(reportedBytes) / static_cast<double>(total)));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::size_t mostBytes;
    Completion completion;
    Sink sink;
    Progress progress;
    /// Of a post, whose reply is kept whole.
    std::string body;
    std::size_t receivedBytes = 0;
    std::size_t reportedBytes = 0;
    std::optional<CURLcode> outcome;
    // Set once awaitNewRequests() has waited for this transfer, so that later calls pass over it.
    bool awaited = false;
};

void CurlHttp::CloseMulti::operator()(void* multi) const {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("cannot start the HTTP client");
}

// Members are destroyed in reverse order, so the transfers leave the multi handle before it is
// closed.
CurlHttp::~CurlHttp() = default;

void CurlHttp::post(const std::string& url, const std::string& body, Completion completion) {
    auto transfer = std::make_shared<Transfer>(multi_.get(), limits_.postReplyBytes, std::move(completion));
    CURL* easy = transfer->easy;
    // Must come before the copy below, which takes this many bytes; otherwise it would stop at the
    // first null byte. The copy is needed because the transfer outlives the caller's body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // By default curl repeats a post as a GET after a 301 or 302.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits_.postConnectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(limits_.postSeconds));
    start(std::move(transfer), url);
}

void CurlHttp::get(const std::string& url, Sink sink, Completion completion, Progress progress) {
    auto transfer = std::make_shared<Transfer>(multi_.get(), limits_.downloadBytes, std::move(completion));
    transfer->sink = std::move(sink);
    transfer->progress = std::move(progress);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits_.downloadConnectSeconds));
    // There is no limit on the total time: a download ends only after staying below one byte a
    // second for the whole stall time, so a slow one may go on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::lround(limits_.downloadStallSeconds));
    start(std::move(transfer), url);
}

void CurlHttp::start(std::shared_ptr<Transfer> transfer, const std::string& url) {
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // What began encrypted stays encrypted.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     curl_strnequal(url.c_str(), "https:", 6) ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // curl keeps this bare address, which stays valid because the list owns the transfer and it
    // cannot be copied.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // A request that cannot start still joins the list with its outcome set, so its completion
    // comes from poll() and not from within post() or get().
    if (!isWebUrl(url)) {
        transfer->outcome = CURLE_URL_MALFORMAT;
    } else if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
        transfer->outcome = CURLE_FAILED_INIT;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlHttp::advanceTransfers() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        const auto ended = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        if (message->msg == CURLMSG_DONE && ended != transfers_.end()) (*ended)->outcome = message->data.result;
    }
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    advanceTransfers();
    // Callbacks change the list: what they cancel is skipped, and what they start waits for the next poll.
    for (const auto& transfer : std::vector(transfers_)) {
        // The copied list still shares ownership, so a transfer outlives its own callback even if
        // that cancels everything.
        if (std::ranges::find(transfers_, transfer) == transfers_.end()) continue;
        transfer->reportProgress();
        // Progress may have cancelled this transfer, so the completion runs only if there was
        // still something to erase. Being off the list already, it no longer counts in inFlight()
        // during its completion.
        if (transfer->outcome && std::erase(transfers_, transfer) > 0) transfer->completion(transfer->takeResult());
    }
}

void CurlHttp::awaitNewRequests(double seconds) {
    const SystemClock clock;
    const double deadline = clock.steadyTime() + seconds;
    const auto isPending = [](const auto& transfer) { return !transfer->awaited && !transfer->outcome; };
    while (std::ranges::any_of(transfers_, isPending)) {
        const double left = deadline - clock.steadyTime();
        if (left <= 0) break;
        // Wakes early when a socket is active, hence the loop around it.
        curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(milliseconds(left)), nullptr);
        advanceTransfers();
    }
    // Also marks those that ran out of time, so a stuck request costs the full wait only once.
    for (const auto& transfer : transfers_) transfer->awaited = true;
}

}  // namespace engine
