/*
 * Fills a temporary folder with one whole zipped art set, one cut short and an identity, then
 * points a content server's options at that folder, which goes away with the object.
 */
#include "tools/monkey/Site.hpp"

#include "runtime/host/Installation.hpp"
#include "runtime/storage/Files.hpp"
#include "tests/support/AppFolder.hpp"
#include "tests/support/Archive.hpp"
#include "tools/content/Identity.hpp"

namespace tools::monkey {

using runtime::host::Installation;

Site::Site() {
    const std::string archive =
        support::zipOf(support::smallArtSet(Installation::defaultPackage() / support::AppFolder::shippedSet));
    runtime::storage::writeDurably(folder_ / "vell-art-set-zips/first_snow.zip", archive);
    // A zip keeps its directory at the end, which a cut after 1000 bytes loses.
    runtime::storage::writeDurably(folder_ / "vell-art-set-zips/amber_autumn.zip", archive.substr(0, 1000));
    const content::Identity madeOnce(folder_.path());
}

content::Options Site::serverOptions() const {
    return {folder_.path(), Installation::defaultPackage() / "served", folder_ / "no-baker", 0};
}

} // namespace tools::monkey
