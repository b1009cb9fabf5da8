#pragma once

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>

namespace support {

/// While it exists, this process cannot write a byte to any file beyond its first `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

/// While it exists, nothing in the folder can be made, removed or opened for writing, even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        changeWriting(std::filesystem::perm_options::remove);
        syscall(SYS_capget, &header_, before_.data());
        auto bound = before_;
        bound[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, bound.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, before_.data());
        changeWriting(std::filesystem::perm_options::add);
    }

private:
    void changeWriting(std::filesystem::perm_options change) const {
        permissions(folder_, std::filesystem::perms::owner_write, change);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            permissions(entry, std::filesystem::perms::owner_write, change);
    }

    std::filesystem::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

/// While it exists, the folder is a file system of its own that holds no more than `bytes`, so that a write which
/// goes past them fails with "No space left on device". What was in the folder is hidden meanwhile.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0)
            throw std::system_error(errno, std::generic_category(), "mounting a small disk on " + folder_.string());
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() { umount2(folder_.c_str(), MNT_DETACH); }

    std::uintmax_t freeBytes() const {
        struct statvfs disk {};
        statvfs(folder_.c_str(), &disk);
        return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
    }

private:
    std::filesystem::path folder_;
};

} // namespace support
