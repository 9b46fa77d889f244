/*
 * Checks the HTTPS client against a local TLS server: redirects, size limits, certificates,
 * protocols, timeouts and the check of addresses. Answer runs on the server and picks its reply by
 * path; Fetch sends one request and polls the client until the callback has run. Any HTTP status
 * counts as connected, while a refused, oversized or unanswered request gives connected = false or
 * an error text.
 */
#include "platform/online/https.h"

#include <future>

#include <gmock/gmock.h>

#include "support/tls_server.h"

namespace platform {
namespace {

constexpr std::size_t kLimit = 64 * 1024;

void Answer(const httplib::Request& request, httplib::Response& response) {
  // Tells the tests which path was answered last, so a redirect that was followed shows up as
  // "/here".
  response.set_header("X-Path", request.path);
  response.body = "hello";
  if (request.path == "/lost") response.status = 404;
  if (request.path == "/moved") response.set_redirect("/here");
  if (request.path == "/plain") response.set_redirect("http://127.0.0.1:1/");
  // One byte over the limit, the smallest body that must be refused.
  if (request.path == "/huge") response.body = std::string(kLimit + 1, 'x');
  if (request.path == "/wordy") AnswerWordily(response);
  if (request.path == "/endless") AnswerWithoutEnd(response);
}

WebResponse Fetch(Web& web, const std::string& url, bool headersOnly = false) {
  std::optional<WebResponse> answer;
  web.Get({.url = url, .largestAnswer = kLimit, .headersOnly = headersOnly},
          {engine::Owner::Nobody(), [&](const WebResponse& response) { answer = response; }});
  // The callback may run only from Poll, never from within Get, so callers need not expect an
  // answer before Get returns.
  EXPECT_FALSE(answer) << "Called back inside the request";
  EXPECT_TRUE(PollUntil([&] { web.Poll(); }, [&] { return answer.has_value(); }));
  // If polling gave up, the expectation above has already failed; the empty response merely lets
  // the test go on.
  return answer.value_or(WebResponse{});
}

TEST(Https, AnyAnswerOfATrustedServerArrives) {
  TlsServer server;
  server.Start(Answer);
  const auto web = MakeHttps(server.CaFile());

  const WebResponse moved = Fetch(*web, server.Url("/moved"));
  EXPECT_EQ(moved.status, kHttpOk);
  EXPECT_EQ(moved.body, "hello");
  EXPECT_EQ(moved.Header("x-path"), "/here");

  const WebResponse lost = Fetch(*web, server.Url("/lost"));
  EXPECT_TRUE(lost.connected);
  EXPECT_EQ(lost.status, 404);
}

TEST(Https, ReadingStopsAtTheLimitAndSuchAnAnswerDoesNotCount) {
  TlsServer server;
  server.Start(Answer);
  const auto web = MakeHttps(server.CaFile());
  // The wordy answer is asked for its headers alone, so the limit has to cover headers as well as
  // bodies.
  for (const auto& [path, headersOnly] : {std::pair{"/huge", false}, {"/endless", false}, {"/wordy", true}}) {
    SCOPED_TRACE(path);
    const WebResponse refused = Fetch(*web, server.Url(path), headersOnly);
    EXPECT_FALSE(refused.connected);
    EXPECT_TRUE(refused.tooLarge);
    EXPECT_EQ(refused.error, "the answer is larger than 64 KiB");
  }
}

TEST(Https, ARequestForTheHeadersOnlyReadsNoBody) {
  TlsServer server;
  server.Start(Answer);
  const auto web = MakeHttps(server.CaFile());
  // The bodies of the last two would break the limit if they were read, yet the requests succeed.
  // A redirect is still followed.
  for (const char* path : {"/moved", "/endless", "/huge"}) {
    const WebResponse answer = Fetch(*web, server.Url(path), true);
    EXPECT_TRUE(answer.connected) << answer.error;
    EXPECT_EQ(answer.status, kHttpOk);
    EXPECT_EQ(answer.body, "");
    EXPECT_EQ(answer.Header("x-path"), path == std::string("/moved") ? "/here" : path);
  }
}

TEST(Https, OnlyAnAddressThatItCanAskPassesItsCheck) {
  using namespace std::string_literals;
  // An empty second text means that the address passes. The s suffix keeps the null byte and what
  // follows it; a plain literal would end at ".com" and pass.
  const std::pair<std::string, std::string> cases[]{
      {"https://example.com/time?zone=utc", ""},
      {"https://127.0.0.1:8443/", ""},
      {"http://example.com", "must begin with https://"},
      {"https://", "has no host"},
      {"https://:443/", "has no host"},
      {"https://example.com\0.evil"s, "holds a control character"},
      {"https://example.com/\ttime", "holds a control character"},
      {"https://exa mple.com", "is not an address: Bad hostname"},
      {"https://example.com:99999", "is not an address: Port number"},
  };
  for (const auto& [url, problem] : cases) {
    SCOPED_TRACE(url);
    const auto found = WhyNotAnHttpsAddress(url);
    if (problem.empty()) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      EXPECT_THAT(found.value_or(""), testing::StartsWith(problem));
    }
  }
}

TEST(Https, AnUntrustedOrMisnamedCertificateIsRefused) {
  TlsServer server, impostor("DNS:elsewhere.example");
  server.Start(Answer);
  impostor.Start(Answer);
  // Three refusals: the server without its CA file, the server with the CA file of another, and
  // the impostor with its own CA file, where the name in the certificate is what does not match.
  for (const WebResponse& refused :
       {Fetch(*MakeHttps(""), server.Url()), Fetch(*MakeHttps(impostor.CaFile()), server.Url()),
        Fetch(*MakeHttps(impostor.CaFile()), impostor.Url())}) {
    EXPECT_FALSE(refused.connected);
    EXPECT_THAT(refused.error, testing::HasSubstr("certificate"));
  }
}

TEST(Https, NoOtherProtocolIsSpoken) {
  TlsServer server;
  server.Start(Answer);
  const auto web = MakeHttps(server.CaFile());
  for (const std::string& url : {"file://" + server.CaFile(), server.Url("/plain")}) {
    EXPECT_THAT(Fetch(*web, url).error, testing::HasSubstr("Unsupported protocol")) << url;
  }
}

TEST(Https, ASilentOrAbsentServerIsAConnectionError) {
  std::promise<void> release;
  TlsServer server;
  // The handler blocks until the promise is fulfilled, far beyond the client's 100 ms. The future
  // is shared because a handler has to be copyable.
  server.Start([released = release.get_future().share()](auto&, auto&) { released.wait(); });
  const auto web = MakeHttps(server.CaFile(), std::chrono::milliseconds(100));
  EXPECT_FALSE(Fetch(*web, server.Url()).connected);
  // The handler may still be waiting, so it is let go before the server is stopped.
  release.set_value();
  server.Stop();
  EXPECT_FALSE(Fetch(*web, server.Url()).connected);
  // This request is still open when web is destroyed at the end of the test, before the server.
  // Its callback must then not run at all.
  web->Get({.url = server.Url(), .largestAnswer = kLimit},
           {engine::Owner::Nobody(), [](auto&) { ADD_FAILURE() << "Called back at shutdown"; }});
}

}  // namespace
}  // namespace platform
