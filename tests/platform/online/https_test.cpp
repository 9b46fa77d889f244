#include "platform/online/https.h"

#include <future>

#include <gmock/gmock.h>

#include "support/tls_server.h"

namespace platform {
namespace {

void Answer(const httplib::Request& request, httplib::Response& response) {
  response.set_header("X-Path", request.path);
  response.body = request.path == "/huge" ? std::string(3'000'000, 'x') : "hello";
  if (request.path == "/lost") response.status = 404;
  if (request.path == "/moved") response.set_redirect("/here");
  if (request.path == "/plain") response.set_redirect("http://127.0.0.1:1/");
}

WebResponse Fetch(Web& web, const std::string& url) {
  std::optional<WebResponse> answer;
  web.Get(url, {engine::Owner::Nobody(), [&](const WebResponse& response) { answer = response; }});
  EXPECT_FALSE(answer) << "Called back inside the request";
  EXPECT_TRUE(PollUntil([&] { web.Poll(); }, [&] { return answer.has_value(); }));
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

  const WebResponse huge = Fetch(*web, server.Url("/huge"));
  EXPECT_TRUE(huge.connected);
  EXPECT_EQ(huge.body, "");
  EXPECT_EQ(huge.Header("x-path"), "/huge");
}

TEST(Https, AnUntrustedOrMisnamedCertificateIsRefused) {
  TlsServer server, impostor("DNS:elsewhere.example");
  server.Start(Answer);
  impostor.Start(Answer);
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
  server.Start([released = release.get_future().share()](auto&, auto&) { released.wait(); });
  const auto web = MakeHttps(server.CaFile(), std::chrono::milliseconds(100));
  EXPECT_FALSE(Fetch(*web, server.Url()).connected);
  release.set_value();
  server.Stop();
  EXPECT_FALSE(Fetch(*web, server.Url()).connected);
  web->Get(server.Url(),
           {engine::Owner::Nobody(), [](auto&) { ADD_FAILURE() << "Called back at shutdown"; }});
}

}  // namespace
}  // namespace platform
