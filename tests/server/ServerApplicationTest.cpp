/*
 * Applies for units, cancels and registers personal data through a running server, and reads the
 * outcome back through its other scripts. Each test starts from a fresh database, so an
 * application made in one test never blocks a unit in the next. The steps inside a test do build
 * on each other: what a call is refused for often depends on the applications and the mode left by
 * the calls before it.
 */
#include "server/ServerTest.h"

namespace mirea {
namespace {

using ServerRegistration = ServerTest;

TEST_F(ServerRegistration, KeepsBothHalvesAsTypedAndTheLatestMode) {
    // Taken before anything is registered. The last check compares it with what a second user
    // gets, which shows that registered data stays with its own user.
    const Value blank = user.post("user_data_get.php");
    EXPECT_EQ(blank["gyousya_mode_flg"], "f");
    EXPECT_EQ(blank["kamei_association"], "");

    // Mixes the characters that form encoding and SQL treat specially with one outside the 16-bit
    // range. The 3,000 repeats add 9,000 bytes of UTF-8, so a limit on length would show too.
    const QString awkward = "a+b%41&c=d\n'\"🏠" + QString("長").repeated(3000);
    user.post("user_data_regist.php", {{"gyousya_mode_flg", 0}, {"address", awkward}, {"tel", "--"}});
    user.post("gyousya_data_regist.php", {{"gyousya_mode_flg", 1}, {"license_num", "(3)12345"}, {"tel", "1-2-3"}});
    // The mode is sent as 0 or 1 but read back as "f" or "t". Sending "t" is therefore refused,
    // and "lost" must not replace the address.
    EXPECT_TRUE(refused(user.post("user_data_regist.php", {{"gyousya_mode_flg", "t"}, {"address", "lost"}})));
    const Value agent = user.post("user_data_get.php");
    EXPECT_EQ(agent["gyousya_mode_flg"], "t");
    EXPECT_EQ(agent["address"], awkward);
    // Both halves have a `tel`. The agent's "1-2-3" must not overwrite the person's "--".
    EXPECT_EQ(agent["tel"], "--");

    // An empty text is a value as well: it replaces the long address, while the agent's licence
    // number outlives the change of mode.
    user.post("user_data_regist.php", {{"gyousya_mode_flg", 0}, {"address", ""}});
    const Value person = user.post("user_data_get.php");
    EXPECT_EQ(person["gyousya_mode_flg"], "f");
    EXPECT_EQ(person["address"], "");
    EXPECT_EQ(person["license_num"], "(3)12345");
    EXPECT_EQ(ServerUser(server).post("user_data_get.php"), blank);
}

// Adds a second user on the same server, because the marks of a unit depend on who asks. `rival`
// can be built from `server` since the base class constructs that first.
class ServerApplication : public ServerTest {
protected:
    /// `my_yoyaku`, `other_yoyaku` and `cansel_flg` in a row.
    static QString marks(const ServerUser& viewer, const char* unitId) {
        const Record unit = viewer.list("user_jyuto_get.php", {{"jyuto_id", unitId}}).at(0);
        return unit.text("my_yoyaku") + unit.text("other_yoyaku") + unit.text("cansel_flg");
    }

    QStringList applications(std::string_view key) const { return column(user.list("user_yoyaku_list.php"), key); }

    ServerUser rival{server};
};

TEST_F(ServerApplication, RunsFromViewingDateToCancellation) {
    const Value date = user.post("nairan_date_get.php", {{"get_id", "1"}}).list().at(0);
    EXPECT_EQ(marks(user, "1"), "000");
    // An assertion, because the row read next exists only if this application went through.
    ASSERT_TRUE(
        accepted(user.apply("1", {{"tour", "希望する"}, {"month2", date}, {"times", "11:00〜"}, {"sex", "女"}})));

    const Record row = user.list("user_yoyaku_list.php").at(0);
    EXPECT_EQ(row["dan_name"], "朝凪中央団地");
    EXPECT_EQ(row["nairan_date"], date);
    EXPECT_EQ(row["nairan_time"], "11:00〜");
    EXPECT_EQ(row["nyukyo_date"], "4月1日");
    EXPECT_EQ(row["cansel_flg"], "0");
    // This test never registers personal data, so the value can only have come from the
    // application.
    EXPECT_EQ(user.post("user_data_get.php")["sex"], "女");
    // The same application gives "100" to the one who made it and "010" to everyone else.
    EXPECT_EQ(marks(user, "1"), "100");
    EXPECT_EQ(marks(rival, "1"), "010");
    EXPECT_TRUE(rival.list("user_yoyaku_list.php").empty());

    // A taken unit is closed to others, only its applicant can cancel, and a private person can
    // hold one open application at a time.
    EXPECT_TRUE(refused(rival.apply("1")));
    EXPECT_TRUE(refused(rival.cancel("1")));
    EXPECT_TRUE(refused(user.apply("2")));

    EXPECT_TRUE(accepted(user.cancel("1")));
    // Cancelling keeps the applicant's own mark and adds the third, and others still see the unit
    // as taken. It does free the applicant to try another unit.
    EXPECT_EQ(marks(user, "1"), "101");
    EXPECT_EQ(marks(rival, "1"), "010");
    EXPECT_TRUE(accepted(user.apply("2")));
    EXPECT_EQ(applications("cansel_flg"), (QStringList{"1", "0"}));

    user.cancel("2");
    // Applying again for a cancelled unit clears the cancel mark, from "101" to "100". It would be
    // refused if the cancellation of unit 2 just above had failed.
    EXPECT_TRUE(accepted(user.apply("1")));
    EXPECT_EQ(marks(user, "1"), "100");
}

TEST_F(ServerApplication, AnAgentAppliesForManyUnitsButForEachOnce) {
    // The agent mode lifts two rules for private persons: the mail address may be empty, and
    // several applications may be open at once.
    user.post("gyousya_data_regist.php", {{"gyousya_mode_flg", 1}});
    EXPECT_TRUE(accepted(user.apply("2", {{"mail", ""}})));
    EXPECT_TRUE(accepted(user.apply("3", {{"mail", ""}})));
    EXPECT_TRUE(refused(user.apply("2")));
    EXPECT_EQ(applications("jyuto_id"), (QStringList{"2", "3"}));
}

TEST_F(ServerApplication, ABadOneChangesNothing) {
    // Each entry spoils one aspect of an otherwise valid application, such as a missing unit, a
    // month 13 or a 30 February. Unit 25 exists, but another user has it from the start, as the
    // last check shows.
    const Record flaws[] = {{{"get_id", "9999"}},
                            {{"get_id", "25"}},
                            {{"name", ""}},
                            {{"mail", ""}},
                            {{"tour", ""}},
                            {{"month1", "13"}},
                            {{"month1", "2"}, {"day1", "30"}},
                            {{"tour", "希望する"}, {"month2", "いつでも"}, {"times", "10:00〜"}}};
    for (const Record& flaw : flaws)
        EXPECT_TRUE(refused(user.apply("1", flaw))) << testing::PrintToString(flaw);
    EXPECT_TRUE(applications("jyuto_id").empty());
    EXPECT_EQ(marks(user, "25"), "010");
}

TEST_F(ServerApplication, AUnitWithoutViewingDatesTakesABareWish) {
    const Records units = user.list("data_output_test.php", {{"block_id", "1,2,3"}});
    // Takes the first unit marked "0", so the three areas must hold at least one. For such a unit
    // the list of dates is empty, and a viewing wish needs neither day nor time.
    const QString id = units.at(column(units, "nairankanou").indexOf("0")).text("jyuto_id");
    EXPECT_EQ(user.post("nairan_date_get.php", {{"get_id", id}}), Value::List());
    EXPECT_TRUE(accepted(user.apply(id, {{"tour", "希望する"}, {"month2", ""}, {"times", ""}})));
}

TEST_F(ServerApplication, HistoryKeepsItsOrderAndSkipsUnknownUnits) {
    // The answer follows the order of the request, not of the ids, and drops 9999 silently. An
    // empty request gives no units rather than all of them.
    EXPECT_EQ(column(user.list("user_jyuto_get.php", {{"jyuto_id", "30,9999,7,12"}}), "jyuto_id"),
              (QStringList{"30", "7", "12"}));
    EXPECT_TRUE(user.list("user_jyuto_get.php", {{"jyuto_id", ""}}).empty());
}

}  // namespace
}  // namespace mirea
