/*
 * Turns the reply into a `ServerInfo`, and keeps the optional members and the group size at their
 * defaults where the reply gives nothing usable.
 */
#include "Net/ServerInfo.h"

namespace game {

ServerInfo ServerInfo::from(const Value& value) {
    ServerInfo info{.payurl = value["payurl"].text(),
                    .currentVersion = value["currentVersion"].text(),
                    .updateVersion = value["updateVersion"].text(),
                    .updateZip = value["updateZip"].text(),
                    .updateSha256 = value["updateSha256"].text(),
                    .news = value["news"],
                    .allsid = splitWholes(value["allsid"].text()),
                    .noOpenCDK = value["noOpenCDK"].isSet()};
    if (const Value& app = value["newVersion"]; !app["url"].text().empty()) {
        info.newVersion = NewVersion{.url = app["url"].text(), .force = app["force"].whole()};
    }
    // Without a list the optional stays unset, which differs from a list that holds no servers.
    if (const Value& servers = value["serverlist"]; servers.isSet()) info.serverlist = servers.records<ServerEntry>();
    // A gap of 0 or -3 leaves the default of 10, which keeps the promise of at least 1.
    if (const Int gap = value["gap"].whole(); gap >= 1) info.gap = gap;
    return info;
}

}  // namespace game
