#pragma once

namespace fenlark::localbackend::fixture {

// An SQLite VFS over the default one whose writes fail as on a full disk while `setFull(true)`
// holds; reads go on working. A database opened with the VFS named `name` uses it.
class FullDiskVfs
{
public:
    static constexpr const char *name = "fenlark-full-disk";

    // Registers the VFS once; later calls do nothing.
    static void install();
    static void setFull(bool full);
};

} // namespace fenlark::localbackend::fixture
