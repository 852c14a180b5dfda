// ExchangeTcp: the blocking body of a TcpClient query, for worker threads. Non-blocking
// sockets with poll() against deadlines; every address getaddrinfo gives (IPv4 and IPv6) is
// tried in turn. A readable stopFd ends any wait at once. Never logs.
#pragma once

#include <string>

#include "engine/net/tcp_client.h"

namespace engine::detail {

TcpResult ExchangeTcp(const TcpRequestOptions& options, int stopFd);

// "host:port", with brackets around an IPv6 address.
std::string PeerName(const TcpRequestOptions& options);

}  // namespace engine::detail
