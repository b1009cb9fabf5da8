/*
 * Gathers what the application needs from its installed folder and holds the home folder for one
 * running copy. The constructor copies the device's values, works out the paths, reads
 * application.xml and settings.json from the package folder, and takes the lock last. Each step
 * relies on the one before: the paths depend on the system, and both files are found through the
 * paths. Since the lock comes last, a broken package is reported before anything is created in the
 * home.
 */
#include "runtime/host/Installation.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/host/Options.hpp"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace runtime::host {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestTextFile = 1 << 20;

// An empty variable counts as unset. With XDG_DATA_HOME=/data the home is /data/mossvale, and HOME
// is looked at only when that variable gives nothing.
fs::path defaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "mossvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/mossvale";
    throw core::FatalError("HOME is not set; give a folder with --home");
}

// Whatever goes wrong while reading becomes one FatalError that names the file. The original
// reason is dropped.
std::string readShippedFile(const fs::path& file) {
    try {
        return core::readFile(file, largestTextFile);
    } catch (const std::exception&) {
        throw core::FatalError("the application folder is missing or incomplete: cannot read " + file.string());
    }
}

} // namespace

Installation::Installation(const Options& options) {
    capabilities_.system = options.device.system;
    capabilities_.screenWidth = options.device.width;
    capabilities_.screenHeight = options.device.height;
    capabilities_.screenDpi = options.device.dpi;
    capabilities_.manifest = options.manifest;

    // Made absolute once, so the folders built from it and the lock keep meaning the same place if
    // the working directory changes later.
    const fs::path home = fs::absolute(options.home.empty() ? defaultHome() : options.home);
    placeFolders(options, home);
    readDescriptor();
    readSettings(options);
    lock(home);
}

// Closing the descriptor gives up the lock. It is still -1 when the home could not be opened, and
// then there is nothing to close.
Installation::~Installation() {
    if (homeDescriptor_ >= 0)
        close(homeDescriptor_);
}

fs::path Installation::defaultPackage() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program in /opt/game/bin this is /opt/game/app. It is chosen only if it exists and
    // /opt/game/bin/app does not; with neither present, the path beside the program is returned
    // and turns up in the later error.
    const fs::path above = programs.parent_path() / "app";
    return !fs::exists(programs / "app") && fs::exists(above) ? above : programs / "app";
}

// Only works out paths; no folder is created here. It reads capabilities_.system, which must be
// set by then.
void Installation::placeFolders(const Options& options, const fs::path& home) {
    const bool desktop = capabilities_.system == core::Capabilities::System::Desktop;
    folders_.package = fs::absolute(options.appDir.empty() ? defaultPackage() : options.appDir);
    folders_.application = desktop ? folders_.package / "includes" : folders_.package;
    folders_.storage = home / "storage";
    folders_.documents = home / "documents";
    folders_.stores = home / "stores";
    folders_.keys = home / "keys";
    folders_.shared = home / "shared";
}

void Installation::readDescriptor() {
    const fs::path file = folders_.package / "application.xml";
    capabilities_.descriptor = readShippedFile(file);
    pugi::xml_document descriptor;
    descriptor.load_string(capabilities_.descriptor.c_str());
    // A missing element, or a document without a root, yields an empty string here instead of an
    // error. So the id check below also catches a file with no usable XML, while the name and
    // version may stay empty.
    capabilities_.applicationId = descriptor.document_element().child_value("id");
    capabilities_.applicationName = descriptor.document_element().child_value("name");
    capabilities_.applicationVersion = descriptor.document_element().child_value("versionNumber");
    if (capabilities_.applicationId.empty())
        throw core::FatalError(file.string() + " names no application id");
}

void Installation::readSettings(const Options& options) {
    const fs::path file = folders_.package / "settings.json";
    // With exceptions turned off, a syntax error gives a discarded value. That is not an object
    // either, so the check below covers both cases.
    const auto shipped = nlohmann::json::parse(readShippedFile(file), nullptr, false);
    if (!shipped.is_object())
        throw core::FatalError(file.string() + " is not a JSON object");
    // Strings are stored bare, because dump() would put quotes around them. Other values are
    // stored as their JSON text, so true becomes "true" and 1.5 becomes "1.5".
    for (const auto& [key, value] : shipped.items())
        settings_.set(key, value.is_string() ? value.get<std::string>() : value.dump());
    // These come second so that a --set value replaces the shipped one.
    for (const auto& [key, value] : options.settings)
        settings_.set(key, value);
}

// The lock is on the folder itself, which works on a read-only home too and ends with the process.
void Installation::lock(const fs::path& home) {
    std::error_code ignored;
    fs::create_directories(home, ignored);
    // O_CLOEXEC matters for the lock: flock belongs to the open file, so a child program that
    // inherited the descriptor could keep the home locked after this process has ended.
    homeDescriptor_ = open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (homeDescriptor_ < 0) {
        // Only EWOULDBLOCK means that another copy holds the home. After any other failure the
        // application runs on without a lock.
        core::trace("Installation | cannot use " + home.string() + ", so nothing will be saved");
    } else if (flock(homeDescriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor has to be
        // closed here.
        close(homeDescriptor_);
        throw core::FatalError("another copy is already running on " + home.string());
    }
}

} // namespace runtime::host
