#include "meta/save/SaveNotice.h"

#include <cerrno>
#include <cstring>

namespace ZUM::Managers {

std::string SaveFailedNotice(std::string_view error) {
    // A failed write's message ends with the system's text for its error number.
    const struct {
        int number;
        const char* reason;
    } reasons[] = {{ENOSPC, "{SaveNoticeFull}"},
                   {EDQUOT, "{SaveNoticeFull}"},
                   {EROFS, "{SaveNoticeReadOnly}"},
                   {EACCES, "{SaveNoticeNotWritable}"},
                   {EPERM, "{SaveNoticeNotWritable}"}};
    for (const auto& r : reasons)
        if (error.find(std::strerror(r.number)) != std::string_view::npos) return r.reason;
    return "{SaveNoticeCantSave}";
}

}  // namespace ZUM::Managers
