// ServerUriProvider: the addresses of the maker's configuration servers by id, and the headers
// sent to them. The addresses are settings of the build; nothing in the game calls this yet.
#pragma once

#include <map>
#include <string>

namespace QuorSubmodules::QuorCommon::Network {

enum class ServerId { Prod = 0, Alpha = 1 };

class ServerUriProvider {
 public:
  ServerUriProvider() = delete;
  static std::string Uri(ServerId id) {
    return id == ServerId::Prod ? "https://config.quor-games.example/" : "https://alpha.config.quor-games.example/";
  }
  static const std::map<std::string, std::string>& Headers() {
    static const std::map<std::string, std::string> headers{
        {"User-Agent",
         "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 "
         "Safari/537.36"}};
    return headers;
  }
};

}  // namespace QuorSubmodules::QuorCommon::Network
