#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "api/Api.h"
#include "pictures/Gallery.h"

namespace mirea::server {

/// Serves the scripts, the pictures and the web pages on the loopback interface for as long as it exists.
class WebServer {
public:
    /// Port 0 takes any free one. Throws a std::runtime_error when the port or the database cannot be had.
    WebServer(int port, const std::string& databasePath);
    ~WebServer();

    std::string baseUrl() const;

private:
    void bind(int port);
    std::string baseUrlFor(const httplib::Request& request) const;
    void serveScript(const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader);

    Api _api;
    Gallery _gallery;
    httplib::Server _http;
    int _socket = -1;
    int _port = 0;
    std::jthread _listener;
};

}  // namespace mirea::server
