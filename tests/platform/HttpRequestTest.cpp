/*
 * Sends real requests to scripted local servers and checks both the event that HttpRequest raises
 * and what the server received. The fixture records the outcome events; post() and get() start a
 * request and hand back its single outcome. The tests cover form encoding, failing servers,
 * replaced and destroyed requests, certificates, redirects and size limits. Where a test calls the
 * request directly, it waits on the server or on a condition instead.
 */
#include <QLocale>
#include <QSslConfiguration>

#include <gmock/gmock.h>

#include "platform/HttpRequest.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/WarningWatch.h"
#include "support/certificates.h"
#include "support/waitUntil.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto COMPLETE = HttpRequest::COMPLETE;
constexpr auto IO_ERROR = HttpRequest::IO_ERROR;
constexpr auto SECURITY_ERROR = HttpRequest::SECURITY_ERROR;

class Http : public QObject, public testing::Test {
protected:
    Http() {
        for (const auto type : {COMPLETE, IO_ERROR, SECURITY_ERROR}) {
            // Registered before a test adds its own listeners, so an event is recorded even if a
            // later handler throws or destroys the request.
            request->addEventListener(type, this, [this, type] { events.push_back(type); });
        }
    }

    // Waits for an event, expects exactly one and empties the record, so that the next request
    // starts from nothing. Gives "" if none came in time.
    std::string_view outcome() {
        EXPECT_TRUE(waitUntil([this] { return !events.empty(); }));
        EXPECT_EQ(events.size(), 1);
        return events.empty() ? "" : std::exchange(events, {}).front();
    }

    std::string_view post(const QUrl& url, const Record& fields = {{"uuid", "ab12"}}) {
        request->post(url, fields, {{"pragma", "no-cache"}});
        // The outcome must arrive later, from the event loop, and not from within the call, even
        // for an address that is refused outright.
        EXPECT_THAT(events, IsEmpty());
        return outcome();
    }

    std::string_view get(const QUrl& url, qint64 maxBytes = 1000) {
        request->get(url, maxBytes);
        EXPECT_THAT(events, IsEmpty());
        return outcome();
    }

    ScriptedServer server;
    std::unique_ptr<HttpRequest> request = std::make_unique<HttpRequest>();
    std::vector<std::string_view> events;
};

TEST_F(Http, PostsEveryByteAsTypedAndGivesTheAnswer) {
    // German writes a decimal comma, so this shows that numbers are sent with a point whatever the
    // locale. The default stays changed for the rest of the process.
    QLocale::setDefault(QLocale::German);
    const QString typed = "a+b %41 & c=d\r\n団地🏠";
    // Each character takes three bytes in UTF-8 and nine once percent-encoded, so this field alone
    // makes a body of 900,000 bytes.
    const QString essay(100'000, u'あ');
    server.always("save.php", Reply::with("受付"));

    ASSERT_EQ(post(server.url("app/save.php"), {{"a b&", typed},
                                                {"essay", essay},
                                                {"null", nullptr},
                                                {"absent", {}},
                                                {"rent", 12000000},
                                                {"lati", 34.69372345678912}}),
              COMPLETE);

    EXPECT_EQ(request->text(), "受付");
    const auto sent = server.last("save.php");
    EXPECT_EQ(sent.method + sent.path, "POST/app/save.php");
    EXPECT_EQ(sent.headers["pragma"], "no-cache");
    EXPECT_EQ(sent.headers["content-type"], "application/x-www-form-urlencoded");
    // Null and undefined values arrive as empty fields rather than being left out, and the large
    // rent keeps all its digits instead of turning into an exponent.
    EXPECT_EQ(sent.fields, (Record{{"a b&", typed},
                                   {"essay", essay},
                                   {"null", ""},
                                   {"absent", ""},
                                   {"rent", "12000000"},
                                   {"lati", "34.69372345678912"}}));
    EXPECT_EQ(post(server.url("save.php"), {}), COMPLETE);
}

TEST_F(Http, AMisbehavingServerIsAFailureAndGetsTheFormOnce) {
    // Even an answer with a usable body fails if its status is not a success or its end is
    // missing. The redirects lead to a script that would answer, yet a post does not follow them.
    const std::pair<const char*, Reply> cases[] = {
        {"missing", Reply::with("[]", 404)},
        {"broken", Reply::with("[]", 500)},
        {"unchanged", Reply::with("", 304)},
        {"dropped", Reply::dropped()},
        {"cut", Reply::cut("[]")},
        {"cut-chunks", Reply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n[]\r\n")},
        {"cut-head", Reply::raw("HTTP/1.1 200 OK\r\nContent-Le")},
        {"not-http", Reply::raw("[1, 2, 3]\r\n\r\n")},
        {"moved", Reply::redirect(server.baseUrl() + "fine")},
        {"moved-with-form", Reply::redirect(server.baseUrl() + "fine", 307)},
    };
    server.always("fine", Reply::with("[]"));
    for (const auto& [script, reply] : cases) {
        for (const Record& fields : {Record{{"get_id", "7"}}, Record()}) {
            SCOPED_TRACE(script + std::string(fields.empty() ? ", empty form" : ""));
            // Leaves "[]" as the text of the request, so that the empty text below proves that a
            // failure clears the earlier answer.
            ASSERT_EQ(post(server.url("fine")), COMPLETE);
            server.clearRequests();
            server.always(script, reply);
            EXPECT_EQ(post(server.url(script), fields), IO_ERROR);
            EXPECT_EQ(request->text(), "");
            // One request in total: the form was neither sent again after the failure nor passed
            // on to the target of a redirect.
            EXPECT_EQ(server.requests().size(), 1);
        }
    }
    // The temporary server is gone at the end of this statement, which leaves an address with no
    // listener.
    const QUrl nobodyListens = ScriptedServer().url("fine");
    EXPECT_EQ(post(nobodyListens), IO_ERROR);
}

TEST_F(Http, AReplacedOrDroppedRequestIsAbortedAndReportsNothing) {
    server.always("slow", Reply::with("old").held());
    server.always("quick", Reply::with("new"));
    request->post(server.url("slow"), {});
    ASSERT_TRUE(server.waitFor("slow"));
    EXPECT_EQ(post(server.url("quick")), COMPLETE);
    EXPECT_EQ(request->text(), "new");

    request->post(server.url("slow"), {});
    // Waits for two, as the aborted request from above is still on the server's record.
    ASSERT_TRUE(server.waitFor("slow", 2));
    request.reset();
    // The reply is still held, so the client can only have left because destroying the request
    // closed its connection.
    EXPECT_TRUE(waitUntil([this] { return server.waitingClients() == 0; }));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Http, AHandlerMayStartTheNextRequestDestroyItOrThrow) {
    server.once("step", Reply::with("first"));
    server.once("step", Reply::with("second"));
    request->addEventListener(COMPLETE, this, [this] {
        if (request->text() == "second") return request.reset();
        // The new request starts inside the handler of the old one, and the exception that follows
        // must not stop it. The second answer then destroys the request from within its own event.
        request->post(server.url("step"), {});
        throw std::runtime_error("a failing handler");
    });
    request->post(server.url("step"), {});
    ASSERT_TRUE(waitUntil([this] { return !request; }));
    EXPECT_THAT(events, ElementsAre(COMPLETE, COMPLETE));
}

TEST_F(Http, SendsNothingToAServerWithABadCertificate) {
    const ScriptedServer unknownIssuer(selfSignedFor("127.0.0.1"));
    // Here the issuer is accepted but the certificate names another host, so the name check alone
    // has to refuse it.
    const ScriptedServer otherHost(trusted(selfSignedFor("192.0.2.1")));
    for (const auto* impostor : {&unknownIssuer, &otherHost}) {
        EXPECT_EQ(post(impostor->url("save.php")), IO_ERROR);
        EXPECT_EQ(get(impostor->url("room.png")), IO_ERROR);
        EXPECT_THAT(impostor->requests(), IsEmpty());
    }
}

TEST_F(Http, RefusesARedirectFromHttpsToHttp) {
    ScriptedServer secure(trusted(selfSignedFor("127.0.0.1")));
    // The first post succeeds, which shows that the certificate is accepted and that the later
    // errors come from the redirect.
    secure.once("save.php", Reply::with("[]"));
    secure.always("save.php", Reply::redirect(server.baseUrl() + "save.php", 307));
    EXPECT_EQ(post(secure.url("save.php")), COMPLETE);
    EXPECT_EQ(post(secure.url("save.php")), SECURITY_ERROR);
    EXPECT_EQ(get(secure.url("save.php")), SECURITY_ERROR);
    // The plain server saw no request at all, so the form never travelled unencrypted.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Http, FetchesFilesOfBoundedSizeFromTheWebOnly) {
    // The length is given because the zero byte would otherwise end the data after four bytes.
    const QByteArray picture("\x89PNG\0\xff", 6);
    server.always("room.png", Reply::with(picture));
    server.always("old.png", Reply::redirect("/room.png"));
    // The limit is inclusive: six bytes pass a limit of 6 and fail a limit of 5. Unlike a post, a
    // get follows a redirect.
    EXPECT_EQ(get(server.url("old.png"), 6), COMPLETE);
    EXPECT_EQ(request->bytes(), picture);
    EXPECT_EQ(get(server.url("room.png"), 5), IO_ERROR);
    const WarningWatch quiet;
    for (const char* address : {"file:///etc/hostname", "data:,text", "room.png", ""}) {
        EXPECT_EQ(get(QUrl(address)), IO_ERROR) << address;
        // Dropped at once, as by a row that leaves the view, and replaced: neither reports.
        request->get(QUrl(address));
        request->abort();
        // Replaced in turn by the get at the end of the loop, whose single COMPLETE shows that no
        // late error slipped through.
        request->post(QUrl(address), {});
        auto doomed = std::make_unique<HttpRequest>();
        doomed->addEventListener(IO_ERROR, this, [] { ADD_FAILURE() << "A destroyed request reported"; });
        doomed->get(QUrl(address));
        doomed.reset();
        EXPECT_EQ(get(server.url("room.png"), 6), COMPLETE) << address;
    }
}

TEST_F(Http, TheScriptedServerForwardsWhatIsNotScriptedUnderItsOwnName) {
    ScriptedServer front(server.baseUrl());
    const QByteArray answer(3'000'000, 'x');
    server.always("list.php", Reply::with(answer));
    // Holding the reply also holds back the forwarding: the server behind sees nothing until the
    // release.
    front.once("list.php", Reply::forwarded().held());
    request->post(front.url("list.php"), {{"name", "山田"}});
    ASSERT_TRUE(front.waitFor("list.php"));
    EXPECT_THAT(server.requests(), IsEmpty());

    front.release();
    EXPECT_EQ(outcome(), COMPLETE);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print 3,000,000 bytes.
    EXPECT_TRUE(request->bytes() == answer);
    EXPECT_EQ(server.last("list.php").fields["name"], "山田");
    // The forwarded request keeps the host that the client addressed, not that of the server
    // behind.
    EXPECT_EQ(server.last("list.php").headers["host"], front.url("").authority());
}

}  // namespace
}  // namespace mirea
