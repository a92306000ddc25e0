// Identity of something the renderers upload to the graphics device (images,
// render targets). Each renderer caches one device texture per identity and
// drops it once the identity's owner is gone, so owners never need to know
// which renderers exist. A copy is a new thing with a new identity.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class GpuIdentity {
  public:
    GpuIdentity() : id_(NextId()), token_(std::make_shared<char>(0)) {}
    GpuIdentity(const GpuIdentity&) : GpuIdentity() {}
    // Assignment keeps this object's own identity, so assigning to itself changes nothing.
    GpuIdentity& operator=(const GpuIdentity&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// Unique for the whole process (never reused, unlike addresses).
    std::uint64_t Id() const { return id_; }
    /// Expires when the owner is destroyed.
    std::weak_ptr<const char> Token() const { return token_; }

  private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::uint64_t id_;
    std::shared_ptr<const char> token_;
};

}  // namespace engine
