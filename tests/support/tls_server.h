#pragma once

// The packaged library is built with these, and its classes' layout depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "playtest/temporary_folder.h"

/// Far more than a client that stops at its limit ever takes, so that a test of one without still ends.
inline void AnswerWithoutEnd(httplib::Response& response) {
  constexpr std::size_t kChunks = 100'000;
  response.body.clear();
  // Chunked, so that no length tells the client beforehand.
  response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
    const std::string chunk(16 * 1024, 'x');
    for (std::size_t i = 0; i < kChunks; ++i) {
      if (!sink.write(chunk.data(), chunk.size())) return false;
    }
    sink.done();
    return true;
  });
}

/// A hundred kibibytes of headers.
inline void AnswerWordily(httplib::Response& response) {
  for (int i = 0; i < 100; ++i) response.set_header(fmt::format("X-Filler-{}", i), std::string(1000, 'x'));
}

/// A real HTTPS server on a loopback port, with a self-signed certificate that only `CaFile` vouches for.
class TlsServer {
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

 public:
  explicit TlsServer(const char* certifiedName = "IP:127.0.0.1") {
    constexpr long kHour = 3600;
    X509* own = certificate.get();
    X509_set_version(own, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(own), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(own), kHour);
    X509_set_pubkey(own, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    X509_set_issuer_name(own, X509_get_subject_name(own));
    const Owned<X509_EXTENSION> names{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certifiedName), X509_EXTENSION_free};
    X509_add_ext(own, names.get(), -1);
    X509_sign(own, key.get(), EVP_sha256());
    const Owned<BIO> file{BIO_new_file(CaFile().c_str(), "w"), BIO_free_all};
    PEM_write_bio_X509(file.get(), own);
    // A client on this machine must not be sent through the machine's proxy.
    setenv("no_proxy", "127.0.0.1", 1);
  }

  ~TlsServer() { Stop(); }

  /// Answers every GET through `answer`, on threads of its own. After `Stop` it takes the same port again.
  void Start(httplib::Server::Handler answer) {
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server->Get(".*", std::move(answer));
    server->set_keep_alive_max_count(1);
    if (port == 0) {
      port = server->bind_to_any_port("127.0.0.1");
    } else {
      server->bind_to_port("127.0.0.1", port);
    }
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }

  void Stop() {
    if (!server) return;
    server->stop();
    listener.join();
    server.reset();
  }

  std::string Url(std::string_view path = "/") const {
    return fmt::format("https://127.0.0.1:{}{}", port, path);
  }
  std::string CaFile() const { return folder.Path() / "root.pem"; }

 private:
  playtest::TemporaryFolder folder;
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Owned<X509> certificate{X509_new(), X509_free};
  std::unique_ptr<httplib::SSLServer> server;
  std::thread listener;
  int port = 0;
};

/// Repeats `step` until `done`. Real sockets take real time, so patience is counted on the wall clock.
bool PollUntil(auto step, auto done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::yield();
  }
  return true;
}
