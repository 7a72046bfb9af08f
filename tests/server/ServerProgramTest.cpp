/*
 * Checks the server as a program and as a gatekeeper: how it starts, stops and keeps its data, and
 * whom it answers. Most tests talk to the fixture's server through its user, but one starts
 * further processes and one writes raw HTTP to a socket. The restart test depends on the port and
 * the database staying the same, since the user goes on with the identity and address from before.
 */
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

#include "server/ServerTest.h"

namespace mirea {
namespace {

using ServerProgram = ServerTest;
using ServerGate = ServerTest;

TEST_F(ServerProgram, StopsCleanlyAndKeepsEverythingOverARestart) {
    user.post("user_data_regist.php", {{"gyousya_mode_flg", 0}, {"shimei", "春野"}});
    user.post("serach_data_input.php", {{"serach_genre", 2}, {"danchi_id", "73"}});
    const Record token{{"tokun_id", "abc"}, {"model", "ios"}};
    user.post("tokun_id_save.php", token);
    user.apply("2");
    // Has a picture fetched before the stop, so that the clean exit also covers a server that has
    // already drawn something.
    ASSERT_TRUE(ServerUser::fetch(server.baseUrl() + "pictures/plan/1.png"));

    // Checked separately because `restart` ignores how the old process ended.
    EXPECT_TRUE(server.stop());
    server.restart();

    EXPECT_EQ(user.post("user_data_get.php")["shimei"], "春野");
    EXPECT_EQ(user.post("user_serach_data_get.php")["danchi_id"], "73");
    // "token_ok" means that the token was already known. Had it been lost, the answer would be
    // "regist_ok", as for a new one.
    EXPECT_EQ(user.post("push_token_check.php", token)["result"], "token_ok");
    EXPECT_EQ(column(user.list("user_yoyaku_list.php"), "jyuto_id"), QStringList{"2"});
}

TEST_F(ServerProgram, SaysWhyItCannotStart) {
    const QString takenPort = QString::number(QUrl(server.baseUrl()).port());
    // Status 2 stands for arguments that cannot be used, such as a port above 65535, and 1 for a
    // start that fails later on. The taken port is that of the fixture's running server, and the
    // last path treats the database file as a folder.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--port", "0"}, 2, "--db"},
        {{"--port", "70000", "--db", ":memory:"}, 2, "--port"},
        {{"--colour"}, 2, "colour"},
        {{"--port", takenPort, "--db", ":memory:"}, 1, "cannot listen"},
        {{"--db", server.databasePath() + "/below-a-file"}, 1, "database"}};
    for (const auto& [arguments, status, reason] : cases) {
        QProcess process;
        process.start(DevServer::program(), arguments);
        // Fails if a server starts after all, because it would then still be running when the wait
        // of 30 s ends.
        ASSERT_TRUE(process.waitForFinished()) << reason;
        EXPECT_EQ(process.exitCode(), status) << reason;
        EXPECT_THAT(process.readAllStandardError().toStdString(), testing::HasSubstr(reason));
    }
}

TEST_F(ServerProgram, BuildsAddressesFromTheHostHeaderAndRefusesBrokenText) {
    // Written by hand because the Host header has to differ from the address connected to. The
    // wait ends when the server closes the connection, or after 30 s, and the whole answer is then
    // in the buffer.
    const auto rawPost = [&](const QByteArray& body) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(server.baseUrl()).port());
        socket.write("POST /app_module2/news_data_get.php HTTP/1.1\r\nHost: phone.test:81\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket.waitForDisconnected();
        return socket.readAll().toStdString();
    };
    const QByteArray identity = "uuid=" + user.uuid().toUtf8();
    EXPECT_THAT(rawPost(identity), testing::HasSubstr("\"http://phone.test:81/pictures/news/"));
    // The bytes FF FE are not valid UTF-8. They must cause a refusal even in a field that the
    // script has no use for.
    EXPECT_THAT(rawPost(identity + "&note=%FF%FE"), testing::HasSubstr("{\"error\":"));
}

TEST_F(ServerGate, AcceptsOnlyIdentitiesThatItIssued) {
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(user.uuid()).hasMatch());
    EXPECT_NE(ServerUser(server).uuid(), user.uuid());
    EXPECT_TRUE(user.post("uuid_abnormality_check.php", {{"uu_id", user.uuid()}})["OK"].hasValue());

    // An identity the server never issued. Its quotes would make a condition true for every row if
    // it were pasted into the text of a query.
    const ServerUser stranger(server, "' OR '1'='1");
    // Gathers the keys that the scripts below ask for, so that a refusal is not put down to a
    // missing field.
    const Record otherwiseValid{
        {"uu_id", stranger.uuid()}, {"tokun_id", "abc"}, {"model", "android"}, {"get_id", "2"}, {"jyuto_id", "2"},
        {"station_id", "1"},        {"distance", 500},   {"lati", 35},         {"longi", 137},  {"serach_genre", 1},
        {"gyousya_mode_flg", 0}};
    for (const QString script :
         {"uuid_check", "uuid_abnormality_check", "tokun_id_save", "osusume_data_get", "news_data_get",
          "area_search_test", "data_output_test", "station_result", "my_search", "user_jyuto_get", "nairan_date_get",
          "user_data_regist", "gyousya_data_regist", "user_data_get", "serach_data_input", "user_serach_data_get",
          "user_yoyaku_list", "user_yoyaku_cansel"}) {
        const Value answer = stranger.post(script + ".php", otherwiseValid);
        // An error alone is not enough: the answer must not carry an "OK" beside it.
        EXPECT_TRUE(refused(answer) && answer["OK"].isAbsent()) << qPrintable(script);
    }
    EXPECT_TRUE(refused(stranger.apply("2")));
}

TEST_F(ServerGate, PublishesTheAppsVersion) {
    // `ver` can name several versions, separated by commas. Splitting compares whole entries, so
    // "2.0.270" would not pass for "2.0.27".
    EXPECT_TRUE(user.post("app_version_check.php", {{"model", "IOS"}})["ver"].text().split(',').contains("2.0.27"));
}

TEST_F(ServerGate, KnowsEachDevicesLatestToken) {
    const auto token = [](const char* text) { return Record{{"tokun_id", text}, {"model", "android"}}; };
    EXPECT_TRUE(accepted(user.post("tokun_id_save.php", token("old"))));
    EXPECT_TRUE(accepted(user.post("tokun_id_save.php", token("new"))));
    // An empty token is refused and leaves "new" in place, as the next check shows.
    EXPECT_TRUE(refused(user.post("tokun_id_save.php", token(""))));

    EXPECT_EQ(user.post("push_token_check.php", token("new"))["result"], "token_ok");
    // Checking a token other than the latest also registers it, which is why the same call answers
    // "token_ok" the second time.
    EXPECT_EQ(user.post("push_token_check.php", token("old"))["result"], "regist_ok");
    EXPECT_EQ(user.post("push_token_check.php", token("old"))["result"], "token_ok");
}

}  // namespace
}  // namespace mirea
