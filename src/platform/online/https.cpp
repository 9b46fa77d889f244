#include "platform/online/https.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t kLargestBody = 1024 * 1024;
constexpr long kMostRedirects = 5;

std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > kLargestBody) return 0;
  body.append(data, size);
  return size;
}

class Https final : public Web {
 public:
  Https(std::string caFile, std::chrono::milliseconds timeOut)
      : caFile(std::move(caFile)), timeOut(timeOut) {}

  ~Https() override {
    if (!multi) return;
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Get(const std::string& url, WebCallback done) override {
    if (!multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi = curl_multi_init();
    }
    Transfer& transfer = transfers.emplace_back();
    transfer.done = std::move(done);
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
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
      transfer->Finish(message->data.result);
      curl_multi_remove_handle(multi, transfer->handle.get());
      ended.splice(ended.end(), transfers, transfer);
    }
    for (const Transfer& transfer : ended) transfer.done(transfer.response);
  }

 private:
  struct Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    WebCallback done;
    WebResponse response;

    void Finish(CURLcode result) {
      // A server whose page is too long for us has answered all the same.
      const bool tooLong = result == CURLE_WRITE_ERROR;
      if (result != CURLE_OK) response = {.error = curl_easy_strerror(result)};
      if (result != CURLE_OK && !tooLong) return;
      long status = 0;
      curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
      response.connected = true;
      response.status = static_cast<int>(status);
      curl_header* header = nullptr;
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

std::unique_ptr<Web> MakeHttps(std::string caFile, std::chrono::milliseconds timeOut) {
  return std::make_unique<Https>(std::move(caFile), timeOut);
}

}  // namespace platform
