#include "WebServer.h"

#include <QUrl>

#include <iostream>

#include "pages/webPage.h"

namespace mirea::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t LONGEST_BODY = 1 << 20;
constexpr int NOT_FOUND = 404;

void send(httplib::Response& response, const std::optional<std::string>& content, const char* type) {
    if (content) {
        response.set_content(*content, type);
    } else {
        response.status = NOT_FOUND;
    }
}

void reportFailure(const httplib::Request& request, httplib::Response& response, const std::exception_ptr& failure) {
    response.status = 500;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << "mirea-server: " << request.path << ": " << error.what() << '\n';
    }
}

}  // namespace

WebServer::WebServer(int port, const std::string& databasePath) : _api(databasePath) {
    // The library's own form reader stops at 8 KB, which a long note in Japanese exceeds.
    _http.Post("/app_module2/([a-z_]{1,40}\\.php)",
               [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
                   serveScript(request, response, reader);
               });
    _http.Get("/pictures/([a-z]{1,20})/([a-z0-9]{1,20})\\.png", [this](const auto& request, auto& response) {
        send(response, _gallery.png(request.matches.str(1), request.matches.str(2)), "image/png");
    });
    _http.Get("/[a-z0-9_/.]{0,60}", [](const auto& request, auto& response) {
        send(response, webPage(request.path), "text/html; charset=utf-8");
    });
    _http.set_exception_handler(reportFailure);
    _http.set_payload_max_length(LONGEST_BODY);
    // An idle connection would hold one of the few threads, and hold up the stop.
    _http.set_keep_alive_max_count(1);
    _http.set_read_timeout(60s).set_write_timeout(60s).set_tcp_nodelay(true);

    bind(port);
    _listener = std::jthread([this] { _http.listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!_http.is_running())
        std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    _http.stop();
}

std::string WebServer::baseUrl() const {
    return QStringLiteral("http://%1:%2/").arg(HOST).arg(_port).toStdString();
}

void WebServer::bind(int port) {
    // By default the library would share a port with another server that is already on it.
    _http.set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _socket = socket;
    });
    _port = port == 0 ? _http.bind_to_any_port(HOST) : _http.bind_to_port(HOST, port) ? port : -1;
    if (_port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog of five drops connections when a list asks for all its pictures at once.
    listen(_socket, SOMAXCONN);
}

std::string WebServer::baseUrlFor(const httplib::Request& request) const {
    QUrl url(QStringLiteral("http:///"));
    url.setAuthority(QString::fromStdString(request.get_header_value("Host")), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? url.toEncoded().toStdString() : baseUrl();
}

void WebServer::serveScript(const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
    std::string body;
    const bool complete = !request.is_multipart_form_data() && reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= LONGEST_BODY;
    });
    if (!complete) {
        response.status = 400;
        return;
    }
    // With the charset named, the library does not spend seconds on compressing a long list.
    send(response, _api.answer(request.matches.str(1), body, baseUrlFor(request)), "application/json; charset=utf-8");
}

}  // namespace mirea::server
