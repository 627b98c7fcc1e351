/*
 * Measures how far resident memory rises while a 200 MB package goes through the updater. The
 * fixture writes a zip of random files and takes its digest; a server thread in the same process
 * then offers it on loopback, while the calling thread drives the curl client until a callback
 * sets an outcome. The peak is reset only after the fixture is built, so that making the package
 * does not count.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

#include "Net/Config.h"
#include "Net/DownloadFolder.h"
#include "Net/ResourceUpdater.h"
#include "engine/CurlHttp.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/ZipPackage.h"

namespace game {
namespace {

constexpr int kPackageFiles = 200;
constexpr std::size_t kFileBytes = std::size_t{1} << 20;
constexpr std::size_t kServedPiece = std::size_t{64} << 10;
constexpr double kPatienceSeconds = 120;

/// Of this process, from /proc/self/status.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        // Reads word by word until the name with its colon turns up: "VmRSS:" followed by 51200
        // gives 50.
        if (name == field + ':' && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

void forgetThePeak() {
    // Writing 5 makes the kernel lower VmHWM to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Pictures and sounds are compressed already, so the files are random and stored.
void writePackage(const TempFolder& folder, const std::string& name) {
    // The fixed seed gives the same bytes in every run.
    std::mt19937_64 random(17);
    zip_t* archive = zip_open(folder.path(name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    std::vector<std::uint64_t> content(kFileBytes / sizeof(std::uint64_t));
    for (int file = 0; file < kPackageFiles; ++file) {
        std::ranges::generate(content, random);
        const std::string source = "file" + std::to_string(file);
        folder.write(source, std::string(reinterpret_cast<const char*>(content.data()), kFileBytes));
        // Only names the source, from its start to its end (-1); libzip reads the data in
        // zip_close().
        const zip_int64_t index = zip_file_add(archive, ("res/big/" + std::to_string(file) + ".png").c_str(),
                                               zip_source_file(archive, folder.path(source).c_str(), 0, -1), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The source files must stay on disk until this call has returned, so they are removed after
    // it.
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the package");
    for (int file = 0; file < kPackageFiles; ++file)
        std::filesystem::remove(folder.path("file" + std::to_string(file)));
}

std::string sha256OfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Holds the whole package in memory for a moment, which is why it must run before the peak is
    // reset.
    return sha256Of(std::string(std::istreambuf_iterator<char>(file), {}));
}

/// Serves the version file and the package from disk, on loopback.
class PackageServer {
public:
    PackageServer(const std::string& version, const std::string& packagePath) {
        server_.Get("/version", [version](const httplib::Request&, httplib::Response& response) {
            response.set_content(version, "text/plain");
        });
        server_.Get("/package", [packagePath](const httplib::Request&, httplib::Response& response) {
            // Opened at its end so that tellg() gives the size. The provider shares the stream, as
            // it is still called after this handler has returned.
            const auto file = std::make_shared<std::ifstream>(packagePath, std::ios::binary | std::ios::ate);
            const auto size = static_cast<std::size_t>(file->tellg());
            response.set_content_provider(size, "application/zip",
                                          [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // The library calls again with a higher offset until
                                              // the whole size is sent, so pieces of at most 64 KB
                                              // keep the server's own part of the measured memory
                                              // small. With 10 KB left, the piece is 10 KB.
                                              std::string piece(std::min(length, kServedPiece), '\0');
                                              file->seekg(static_cast<std::streamoff>(offset));
                                              file->read(piece.data(), static_cast<std::streamsize>(piece.size()));
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        // The port is bound before the thread starts, so the address is known and holds whichever
        // port was free.
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        // The constructor returns only once the server runs, so that the first request is accepted
        // and stop() has a running server to end.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PackageServer() {
        // Makes listen_after_bind() return, without which the join would wait forever.
        server_.stop();
        serving_.join();
    }

    const std::string& url() const { return url_; }

private:
    httplib::Server server_;
    std::thread serving_;
    std::string url_;
};

/// The updater and the download folder, with the real HTTP client.
class UpdateBench final : public RuntimeFixture {
public:
    UpdateBench() {
        context.provide<engine::Http>(curl);
        writePackage(folder, "package.zip");
        digest_ = sha256OfFile(folder.path("package.zip"));
        get<DownloadFolder>().putFirst();
        get<DownloadFolder>().matchInstalledVersion();
    }

    /// Returns what it ended in.
    std::string update(const std::string& version) {
        // Lives until the outcome is known; its destructor then ends the thread.
        const PackageServer server(version, folder.path("package.zip"));
        std::string outcome;
        get<ResourceUpdater>().start(
            {.updateVersion = server.url() + "/version",
             .updateZip = server.url() + "/package",
             .updateSha256 = digest_},
            {.onProgress = [](Int) {},
             .onSuccess = [&] { outcome = "success"; },
             .onNoNewVersion = [&] { outcome = "no new version"; },
             .onFailure =
                 [&](const UpdateFailure& failure) { outcome = "failure " + std::to_string(failure.code()); }});
        // Waiting moves the bytes but delivers no completion; poll() does that, and a completion
        // may start the next request, which the next round waits for. With nothing in flight no
        // callback can come any more, so the loop ends even without an outcome.
        while (outcome.empty() && curl.inFlight() > 0) {
            curl.awaitNewRequests(kPatienceSeconds);
            curl.poll();
        }
        return outcome + " at " + get<Config>().getCurVersion();
    }

private:
    void TestBody() override {}

    engine::CurlHttp curl;
    std::string digest_;
};

/// The peak growth of the whole process's resident memory, the server's included, while the package is downloaded,
/// checked and unpacked.
void UpdateOf200MB(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        UpdateBench bench;
        forgetThePeak();
        const double before = megabytes("VmRSS");
        const std::string outcome = bench.update("3.0.11");
        // The high-water mark catches a peak that has passed again: 120 MB before and a mark of
        // 150 MB give 30.
        state.counters["peak_growth_MB"] = megabytes("VmHWM") - before;
        // Both the callback and the installed version must agree, so a success that left the old
        // version in place counts as an error.
        if (outcome != "success at 3.0.11") {
            state.SkipWithError(("the update ended in " + outcome).c_str());
        }
    }
}

BENCHMARK(UpdateOf200MB)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
