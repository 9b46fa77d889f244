/*
 * Performs web requests without blocking, on one curl multi handle. Get only queues a transfer;
 * the network work and the callbacks happen in Poll, so it must be called repeatedly. While a
 * transfer runs, curl hands its headers and body to the Transfer, which counts them against the
 * request's limit, and Finish then turns curl's result into the response. A separate check tells
 * whether an address can be asked at all.
 */
#include "platform/online/https.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/data/data_folder.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;

// Without the cast, a byte such as 0xC3 would be negative where char is signed, and UTF-8 text
// would count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

class Https final : public Web {
 public:
  Https(std::string caFile, std::chrono::milliseconds timeOut)
      : caFile(std::move(caFile)), timeOut(timeOut) {}

  // Curl wants each easy handle removed from the multi handle before either is cleaned up, hence
  // the order. Transfers still under way are dropped without a call to their callbacks. Without a
  // request there is no multi handle, and curl was not initialised here.
  ~Https() override {
    if (!multi) return;
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Get(const WebRequest& request, WebCallback done) override {
    if (!multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi = curl_multi_init();
    }
    // Curl keeps pointers to this element for its callbacks. A list leaves elements where they are
    // when others come or go, which a vector would not.
    Transfer& transfer = transfers.emplace_back();
    transfer.done = std::move(done);
    transfer.request = request;
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // This holds for redirections too: one that leads to plain http fails.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    // The limit covers the whole transfer, redirections included, and not each step.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, Transfer::TakeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::TakeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // A body that says that it is too large is not waited for.
    if (!request.headersOnly) {
      curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestAnswer));
    }
    // This takes the place of the system's bundle only: its folder of roots is still searched.
    if (!caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    curl_multi_add_handle(multi, handle);
  }

  void Poll() override {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    // A callback may make a new request, so all are called after the library has had its say.
    std::list<Transfer> ended;
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      const auto transfer = std::ranges::find(transfers, message->easy_handle,
                                              [](const Transfer& each) { return each.handle.get(); });
      // The result must be read before the handle is removed, because curl's message does not
      // outlive the removal.
      transfer->Finish(message->data.result);
      curl_multi_remove_handle(multi, transfer->handle.get());
      // Splicing moves the list node itself, so the Transfer is neither copied nor moved, and the
      // search above no longer finds it.
      ended.splice(ended.end(), transfers, transfer);
    }
    for (const Transfer& transfer : ended) transfer.done(transfer.response);
  }

 private:
  struct Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    WebCallback done;
    WebRequest request;
    WebResponse response;
    std::size_t received = 0;   ///< Bytes of the answer so far, redirections included.
    bool headersEnded = false;  ///< The body began, and this request wants none of it.

    /// Curl ends the transfer when these take less than they were given.
    static std::size_t TakeHeader(char*, std::size_t, std::size_t size, void* transfer) {
      return static_cast<Transfer*>(transfer)->Count(size) ? size : 0;
    }

    // Curl passes the item size, which is 1, and then the number of items, so the second number
    // alone is the byte count.
    static std::size_t TakeBody(char* data, std::size_t, std::size_t size, void* target) {
      auto& transfer = *static_cast<Transfer*>(target);
      if (transfer.request.headersOnly) {
        transfer.headersEnded = true;
        return 0;
      }
      if (!transfer.Count(size)) return 0;
      transfer.response.body.append(data, size);
      return size;
    }

    // Headers and body share one limit. With largestAnswer at 100, 40 bytes of headers leave 60
    // for the body, and one byte more ends the transfer.
    bool Count(std::size_t size) {
      received += size;
      response.tooLarge = received > request.largestAnswer;
      return !response.tooLarge;
    }

    void Finish(CURLcode result) {
      // This comes first because a transfer stopped by Count reaches here as a mere write error.
      // Replacing the whole response also discards the part of the body already received.
      if (response.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response = {
            .tooLarge = true,
            .error = fmt::format("the answer is larger than {}", DescribeSize(request.largestAnswer))};
        return;
      }
      // TakeBody refuses the body of a headersOnly request, which curl reports as a write error.
      // That is the planned end, so it counts as success and the status and headers are still
      // collected; other errors stay errors.
      if (headersEnded && result == CURLE_WRITE_ERROR) result = CURLE_OK;
      if (result != CURLE_OK) {
        response = {.error = curl_easy_strerror(result)};
        return;
      }
      long status = 0;
      curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
      response.connected = true;
      response.status = static_cast<int>(status);
      curl_header* header = nullptr;
      // The -1 selects the last request of a redirection chain, so headers of the answers before
      // it are left out.
      while ((header = curl_easy_nextheader(handle.get(), CURLH_HEADER, -1, header))) {
        response.headers.emplace(header->name, header->value);
      }
    }
  };

  std::string caFile;
  std::chrono::milliseconds timeOut;
  CURLM* multi = nullptr;
  std::list<Transfer> transfers;
};

}  // namespace

// Each reason lacks a subject, so it can follow a name for the address. The scheme is compared as
// written, so it must be in lower case.
std::optional<std::string> WhyNotAnHttpsAddress(std::string_view url) {
  if (!url.starts_with("https://")) return "must begin with https://";
  // Curl would read the text only as far as a NUL.
  if (std::ranges::any_of(url, IsControl)) return "holds a control character";
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  const CURLUcode result = curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0);
  if (result == CURLUE_NO_HOST) return "has no host, such as example.com";
  if (result != CURLUE_OK) return fmt::format("is not an address: {}", curl_url_strerror(result));
  return std::nullopt;
}

std::unique_ptr<Web> MakeHttps(std::string caFile, std::chrono::milliseconds timeOut) {
  return std::make_unique<Https>(std::move(caFile), timeOut);
}

}  // namespace platform
