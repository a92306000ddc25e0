#include "meta/save/SaveNotice.h"

#include <cerrno>
#include <cstring>

namespace ZUM::Managers {

std::string SaveFailedNotice(std::string_view error) {
    // A failed write's message ends with the system's text for its error number.
    const struct {
        int number;
        const char* reason;
    } reasons[] = {{ENOSPC, "storage is full"},
                   {EDQUOT, "storage is full"},
                   {EROFS, "storage is read-only"},
                   {EACCES, "storage is not writable"},
                   {EPERM, "storage is not writable"}};
    for (const auto& r : reasons)
        if (error.find(std::strerror(r.number)) != std::string_view::npos)
            return std::string("Progress can't be saved: ") + r.reason;
    return "Progress can't be saved";
}

}  // namespace ZUM::Managers
