#pragma once

#include "runtime/host/Harness.hpp"
#include "runtime/storage/Files.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace support {

/// Every service of the runtime, with an empty stage and the smallest application folder that will do.
class RuntimeTest : public testing::Test, public runtime::core::Owner {
protected:
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const {
        runtime::storage::writeAtomically(folder / name, bytes);
        return folder / name;
    }

    runtime::host::Options makeOptions() const {
        write("app/application.xml", "<application><id>com.example.test</id></application>");
        write("app/settings.json", R"({"shipped": "yes", "overridden": "no"})");
        return {.home = folder / "home", .appDir = folder / "app", .settings = {{"overridden", "yes"}}};
    }

    TemporaryFolder folder;
    runtime::host::Harness harness{makeOptions()};
};

} // namespace support
