/*
 * Checks what ConfigEndpoint puts into its requests and how it reads the replies. The fixture's
 * http holds each request until the test answers it with reply() or fail(), so a test first
 * triggers fetches and then plays the server. Parsed results land in info, and failures arrive as
 * notes that takeNotes() hands over. The last test covers Config alone, where reading the version
 * repairs the stored copy.
 */
#include "Net/Config.h"
#include "Net/ConfigEndpoint.h"
#include "tests/support/RuntimeFixture.h"

namespace game {
namespace {

class ConfigEndpointTest : public RuntimeFixture {
protected:
    // A failed fetch leaves info as it was, so a test that fetches twice still sees the first
    // result until a second one succeeds.
    void fetchInfo() {
        endpoint.fetchServerInfo([this](const ServerInfo& fetched) { info = fetched; }, noting("failure"));
    }

    ConfigEndpoint& endpoint = get<ConfigEndpoint>();
    std::optional<ServerInfo> info;
};

TEST_F(ConfigEndpointTest, BuildsEachRequest) {
    storage.set("server_id", "12");
    fetchInfo();
    // With server_id alone the first request sends recsid 0,0,0; once this is set too, the next
    // one sends 12,0,0.
    storage.set("hasLoginRecent", "1");
    get<Config>().isTest = false;
    // The ampersand shows that values are form-encoded: it must arrive as 4%26x and not start a
    // new parameter. Only ver changes, while installedVersion stays 3.0.10.
    get<Config>().setDownloadedVersion("4&x");
    fetchInfo();
    endpoint.fetchServerInfoAgain({}, {});
    endpoint.fetchServerDetails("1,2", {}, {});
    endpoint.fetchServerNews(3, {});
    endpoint.sendErrorLog(Value::object({{"code", 3}}));

    // Nothing has been answered yet, so http.held still has all six requests in the order they
    // were sent.
    Notes urls;
    for (const auto& request : http.held) urls.push_back(request.url);
    const std::string release = "https://release/k73/serverconfig.php?func=";
    EXPECT_EQ(
        urls,
        (Notes{"http://test/k73/"
               "serverconfig_dev.php?func=serverlist&platform=local&channel=0&ver=3.0.10&installedVersion=3.0.10&"
               "recsid=0%2C0%2C0",
               release + "serverlist&platform=local&channel=0&ver=4%26x&installedVersion=3.0.10&recsid=12%2C0%2C0",
               release + "serverlist&platform=local&channel=0&ver=4%26x&installedVersion=3.0.10",
               release + "serverlistdetail&platform=local&channel=0&ver=4%26x&installedVersion=3.0.10&sids=1%2C2",
               release + "servernews&platform=local&ver=4%26x&installedVersion=3.0.10&sid=3",
               release + "errorLog&platform=local&ver=4%26x&installedVersion=3.0.10"}));
    EXPECT_EQ(http.held.back().body, "msg=%7B%22code%22%3A3%7D");
}

TEST_F(ConfigEndpointTest, ReadsTheBootConfiguration) {
    fetchInfo();
    http.reply(R"({"currentVersion": "3.0.11", "newVersion": {"force": 1}, "gap": 0, "noOpenCDK": false})");
    // A newVersion without a url counts as none, and a gap of 0 falls back to 10.
    EXPECT_FALSE(info.value().newVersion || info->serverlist || info->noOpenCDK);
    EXPECT_EQ(info->gap, 10);

    fetchInfo();
    http.reply(R"({"currentVersion": "3.0.11", "newVersion": {"url": "http://app", "force": "1"}, "gap": "5",
                   "allsid": "1,2,11", "serverlist": [{"index": "11"}], "noOpenCDK": 0})");
    // Numbers sent as strings are converted: force "1", gap "5" and index "11" all come out as
    // integers.
    EXPECT_EQ(info->newVersion.value().force, 1);
    EXPECT_EQ(info->gap, 5);
    EXPECT_EQ(info->allsid, (std::vector<Int>{1, 2, 11}));
    EXPECT_EQ(info->serverlist.value().at(0).index, 11);
    // The number 0 reads as true here, whereas false in the first reply read as false.
    EXPECT_TRUE(info->noOpenCDK);
}

TEST_F(ConfigEndpointTest, AnUnusableReplyIsAFailure) {
    // The last reply is valid JSON but has no currentVersion, which is enough to reject it.
    for (const char* reply : {"<html>", "null", "", R"({"gap": 5})"}) {
        fetchInfo();
        endpoint.fetchServerDetails("1", {}, noting("detail failure"));
        http.reply(reply);
        http.reply(reply);
        EXPECT_EQ(takeNotes(), (Notes{"failure", "detail failure"})) << reply;
    }
    fetchInfo();
    http.fail();
    EXPECT_EQ(takeNotes(), Notes{"failure"});
    EXPECT_FALSE(info);
}

TEST_F(ConfigEndpointTest, AFaultInTheHandlerIsTrappedAndNotBlamedOnTheNetwork) {
    endpoint.fetchServerInfo([](const ServerInfo&) { throw std::runtime_error("broken"); }, noting("failure"));
    http.reply(R"({"currentVersion": "1"})");
    // The exception is logged and goes no further, and the failure callback stays silent because
    // the reply itself was good.
    EXPECT_EQ(takeErrors(), Notes{"Command send  error broken"});
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(ConfigEndpointTest, TheErrorLogShowsNothing) {
    endpoint.sendErrorLog(Value::object());
    wait(5);
    http.fail();
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(ConfigEndpointTest, TheVersionInMemoryIsWrittenBackWhenTheStoredOneIsGone) {
    // Writing the field directly leaves storage untouched, which setDownloadedVersion might not;
    // getCurVersion() then has to fill the gap.
    get<Config>().downloadedVersion = "3.0.12";
    EXPECT_EQ(get<Config>().getCurVersion(), "3.0.12");
    EXPECT_EQ(storage.get("downloadedVersion"), "3.0.12");
}

}  // namespace
}  // namespace game
