/*
 * Checks that an HTTPS request to a server with an unknown certificate fails during connection,
 * before any HTTP is exchanged. The test builds a key and a certificate signed with that same key,
 * starts a local TLS server with them and sends one request through the normal client path. Both
 * the client's result and a flag in the server's handler are checked.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>

#include "engine/core/current.h"
#include "engine/net/http_request.h"
#include "engine/net/network_service.h"
#include "engine/net/network_status.h"
#include "engine/testing/net_test_support.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using testing::LocalHttpServer;
using testing::PollUntil;

// Lets unique_ptr release the OpenSSL object. The certificate holds its own reference to the key,
// so key and certificate can be freed independently.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};

// A certificate for 127.0.0.1 that no trust store knows.
struct SelfSigned {
  std::unique_ptr<EVP_PKEY, KeyFree> key{EVP_EC_gen("P-256")};
  std::unique_ptr<X509, CertFree> cert{X509_new()};

  SelfSigned() {
    X509* c = cert.get();
    // X.509 versions are counted from zero, so 2 means version 3.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Valid from now for 3600 seconds, so that expiry is not what gets the certificate refused.
    X509_gmtime_adj(X509_getm_notBefore(c), 0);
    X509_gmtime_adj(X509_getm_notAfter(c), 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same, as the certificate is signed with its own key.
    X509_set_issuer_name(c, name);
    // Has to come last: the signature covers the fields set above, and a later change would
    // invalidate it.
    X509_sign(c, key.get(), EVP_sha256());
  }
};

TEST(HttpTls, UntrustedCertificateIsRefused) {
  NetworkService service(1);
  CurrentScope<NetworkService> scope(&service);
  NetworkStatus status;
  CurrentScope<NetworkStatus> statusScope(&status);
  testing::LogCapture log;
  SelfSigned identity;
  ASSERT_TRUE(identity.key && identity.cert);
  LocalHttpServer https(std::make_unique<httplib::SSLServer>(identity.cert.get(), identity.key.get()),
                        "https");
  bool served = false;
  https.server().Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
    served = true;
    res.set_content("should not arrive", "text/plain");
  });
  https.Start();

  std::optional<HttpResult> result;
  HttpRequestOptions o{https.Url("/secret")};
  o.onComplete = [&](const HttpResult& r) { result = r; };
  Http::Get(std::move(o));
  ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));
  // The refusal happens in the handshake, so it counts as a failed connection and not as a bad
  // HTTP answer. `served` confirms that the request never reached the handler.
  EXPECT_EQ(result->status, HttpStatus::ConnectionFailed) << result->error;
  EXPECT_TRUE(result->body.empty());
  EXPECT_FALSE(served);
}

}  // namespace
}  // namespace engine
